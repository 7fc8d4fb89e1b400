#pragma once

#include <cstddef>
#include <deque>
#include <optional>

#include "platform/Frontend.h"

namespace starwrest {

// The PC's keyboard buffer: the keys typed and not yet read, 15 at most. A key
// typed into a full buffer is lost, and the PC beeped for it.
class KeyBuffer {
 public:
  static constexpr std::size_t kCapacity = 15;

  // False when the buffer was full and the key is lost.
  bool add(Key key);
  std::optional<Key> take();
  bool empty() const { return keys_.empty(); }
  void clear() { keys_.clear(); }

 private:
  std::deque<Key> keys_;
};

}  // namespace starwrest
