/*
 * A first-in, first-out queue: add appends at the back and refuses a sixteenth key, take removes
 * the oldest.
 */
#include "platform/KeyBuffer.h"

#include <utility>

namespace starwrest {

bool KeyBuffer::add(Key key) {
  if (keys_.size() >= kCapacity) return false;
  keys_.push_back(std::move(key));
  return true;
}

std::optional<Key> KeyBuffer::take() {
  if (keys_.empty()) return std::nullopt;
  Key key = std::move(keys_.front());
  keys_.pop_front();
  return key;
}

}  // namespace starwrest
