#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace starwrest {

// The three credit lines; the first names the author. Stops the program if the
// author line has been tampered with.
std::array<std::string, 3> decodeCreditLines();
std::uint32_t creditChecksum(std::string_view text);

}  // namespace starwrest
