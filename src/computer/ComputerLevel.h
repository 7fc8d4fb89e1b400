#pragma once

namespace starwrest {

// How the computer players play: they differ in how they weigh their moves,
// never in what they see or get.
enum class ComputerLevel { easy, normal, hard };

}  // namespace starwrest
