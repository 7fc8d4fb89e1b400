#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace starwrest {

// The game's two ways of turning a number into text.

// Free format: a blank (or "-" for a negative value), then the value with at
// most seven significant digits of single precision, no trailing zeros, no zero
// before the point (".5"), exponent form ("1.5E+07", "1E-04") outside 1E-03 ..
// 9999999. No trailing blank: this is the form joined with other text.
std::string freeFormat(float value);

// The same followed by one blank: the form of a number printed as an item of
// its own, on the screen and in the saved-game file.
std::string printedNumber(float value);

// A "####" / "##" / "##.#" field: rounded to the decimals the field shows and
// right-aligned in it; a value too wide is written in full after a "%".
std::string formatField(double value, std::string_view field);

// A format of several fields ("#####   ##.#") with the values in order, one per
// field; the text between the fields stands as it is.
std::string formatFields(std::string_view format, std::span<const float> values);

// The start of a text read as a number the way the game's input does: leading
// blanks and tabs, a sign, digits with one decimal point, an exponent (E or D).
// Nothing else: no "inf", "nan" or hexadecimal.
struct NumberPrefix {
  double value = 0;
  std::size_t length = 0;  // characters taken, blanks in front included
  bool hasDigits = false;
};
NumberPrefix readNumberPrefix(std::string_view text);

// The value of a text's leading number; 0 when it begins with none.
double numberValue(std::string_view text);

// The value of a text that holds one number and nothing else but blanks and
// tabs around it; a text of blanks alone (or none) reads as 0. Nothing for any
// other text.
std::optional<double> soleNumber(std::string_view text);

}  // namespace starwrest
