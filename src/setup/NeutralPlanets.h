#pragma once

namespace starwrest {

// A starting figure of a neutral planet: randomInt(count) + offset, so one
// of offset + 1 .. offset + count, all alike.
struct StartingRange {
  int offset = 0;
  int count = 1;
  constexpr int lowest() const { return offset + 1; }
  constexpr int highest() const { return offset + count; }
  constexpr double mean() const { return offset + (count + 1) / 2.0; }
};

// What the setup gives every neutral planet, drawn in this order.
constexpr StartingRange kNeutralKill{.offset = 19, .count = 30};
constexpr StartingRange kNeutralShips{.offset = 0, .count = 10};
constexpr StartingRange kNeutralProduction{.offset = -1, .count = 11};

}  // namespace starwrest
