#pragma once

namespace starwrest {

// While it lives, what is written to the standard error goes nowhere. The sound
// and display libraries write their own diagnostics there as they probe for
// devices; the program says in one line of its own what it found instead.
class QuietStandardError {
 public:
  QuietStandardError();
  ~QuietStandardError();
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int saved_ = -1;
};

}  // namespace starwrest
