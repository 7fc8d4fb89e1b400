#pragma once

#include "platform/headless/HeadlessFrontend.h"

namespace starwrest::testing {

// A headless front end that keeps the screen as the game last showed it.
class ShowingFrontend : public HeadlessFrontend {
 public:
  void present(const TextScreen& screen) override {
    HeadlessFrontend::present(screen);
    shown_ = screen;
  }
  const TextScreen& shown() const { return shown_; }

 private:
  TextScreen shown_;
};

}  // namespace starwrest::testing
