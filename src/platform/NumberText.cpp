/*
 * Formats numbers as text and reads them back. Free format splits a value with significantDigits
 * into digits and an exponent, which plainForm or exponentForm lays out; fixed-width output goes
 * through formatField, which formatFields calls for each field it finds. Input rests on
 * readNumberPrefix: numberValue takes its value as it is, and soleNumber also checks what is left
 * of the text. Conversions that involve a decimal point run while a PointNumbers guard is alive.
 */
#include "platform/NumberText.h"

#include <locale.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace starwrest {

namespace {

// While it lives, the C library writes and reads numbers with a point,
// whatever locale the program runs in (the terminal takes the player's for
// its characters, and a German one would give commas).
class PointNumbers {
 public:
  // uselocale affects the calling thread alone and returns the locale it replaces, which the
  // destructor puts back.
  PointNumbers() : previous_(::uselocale(classic())) {}
  ~PointNumbers() { ::uselocale(previous_); }
  PointNumbers(const PointNumbers&) = delete;
  PointNumbers& operator=(const PointNumbers&) = delete;

 private:
  static locale_t classic() {
    // Created on first use and kept for the life of the process; if creation fails, uselocale gets
    // a null locale and changes nothing.
    static const locale_t locale = ::newlocale(LC_ALL_MASK, "C", nullptr);
    return locale;
  }

  locale_t previous_;
};

// Seven significant digits of the value (trailing zeros removed) and the
// decimal exponent of the first of them.
struct Digits {
  std::string digits;
  int exponent = 0;
};

Digits significantDigits(double magnitude) {
  char buffer[32];
  const PointNumbers withPoint;
  // The fixed layout is what the offsets below rely on: 1234.56 gives 1.234560e+03, with the first
  // digit at 0, six more from 2 and the signed exponent at 9.
  std::snprintf(buffer, sizeof buffer, "%.6e", magnitude);
  Digits result;
  result.digits.push_back(buffer[0]);
  result.digits.append(buffer + 2, 6);
  result.exponent = std::atoi(buffer + 9);
  while (result.digits.size() > 1 && result.digits.back() == '0') result.digits.pop_back();
  return result;
}

std::string plainForm(const Digits& d) {
  // With digits 5 and exponent -2 one zero goes in between, giving .05.
  if (d.exponent < 0) return "." + std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + d.digits;
  const auto wholeDigits = static_cast<std::size_t>(d.exponent + 1);
  // Puts back the zeros that significantDigits stripped: digits 12 with exponent 3 become 1200.
  if (d.digits.size() <= wholeDigits) return d.digits + std::string(wholeDigits - d.digits.size(), '0');
  return d.digits.substr(0, wholeDigits) + "." + d.digits.substr(wholeDigits);
}

std::string exponentForm(const Digits& d) {
  std::string text = d.digits.substr(0, 1);
  if (d.digits.size() > 1) text += "." + d.digits.substr(1);
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "E%c%02d", d.exponent < 0 ? '-' : '+', std::abs(d.exponent));
  return text + buffer;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::string freeFormat(float value) {
  const std::string sign = value < 0 ? "-" : " ";
  // Infinity and NaN must stop here, because snprintf spells them as words that significantDigits
  // would cut up as digits.
  if (value == 0 || !std::isfinite(value)) return sign + "0";
  const Digits d = significantDigits(std::fabs(static_cast<double>(value)));
  // The exponent is taken after rounding to seven digits: 0.00123 has -3 and prints as .00123,
  // 0.0005 has -4 and prints as 5E-04.
  const bool plain = d.exponent >= -3 && d.exponent <= 6;
  return sign + (plain ? plainForm(d) : exponentForm(d));
}

std::string printedNumber(float value) { return freeFormat(value) + " "; }

std::string formatField(double value, std::string_view field) {
  const auto point = field.find('.');
  const std::size_t decimals = point == std::string_view::npos ? 0 : field.size() - point - 1;
  const double scale = std::pow(10.0, static_cast<double>(decimals));
  // std::round takes halves away from zero, so 2.25 in a ##.# field becomes 2.3; "%.1f" alone
  // would round that exact tie to 2.2.
  double rounded = std::round(value * scale) / scale;
  if (rounded == 0) rounded = 0;  // no "-0"
  char buffer[64];
  const PointNumbers withPoint;
  std::snprintf(buffer, sizeof buffer, "%.*f", static_cast<int>(decimals), rounded);
  std::string text = buffer;
  if (text.size() > field.size()) return "%" + text;
  return std::string(field.size() - text.size(), ' ') + text;
}

std::string formatFields(std::string_view format, std::span<const float> values) {
  std::string text;
  std::size_t next = 0;
  for (std::size_t i = 0; i < format.size();) {
    if (format[i] != '#') {
      text.push_back(format[i++]);
      continue;
    }
    const std::size_t end = format.find_first_not_of("#.", i);
    const std::size_t length = (end == std::string_view::npos ? format.size() : end) - i;
    // Each run of # and points uses up the next value, so values must hold at least one entry per
    // field.
    text += formatField(values[next++], format.substr(i, length));
    i += length;
  }
  return text;
}

NumberPrefix readNumberPrefix(std::string_view text) {
  NumberPrefix result;
  std::size_t i = 0;
  while (i < text.size() && isBlank(text[i])) ++i;
  std::string literal;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) literal.push_back(text[i++]);
  bool point = false;
  while (i < text.size() && (isDigit(text[i]) || (text[i] == '.' && !point))) {
    if (text[i] == '.') point = true; else result.hasDigits = true;
    literal.push_back(text[i++]);
  }
  // The length still counts the blanks, sign or lone point passed over, though the value is 0.
  if (!result.hasDigits) return NumberPrefix{0, i, false};
  std::size_t end = i;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
    std::size_t j = i + 1;
    // strtod knows no D exponent, so the letter is always rewritten as e: 1.5D3 is read as 1.5e3,
    // or 1500.
    std::string exponent = "e";
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) exponent.push_back(text[j++]);
    if (j < text.size() && isDigit(text[j])) {
      while (j < text.size() && isDigit(text[j])) exponent.push_back(text[j++]);
      literal += exponent;
      end = j;
    } else {
      end = j;  // a bare "E" (with or without sign) is taken and means nothing
    }
  }
  const PointNumbers withPoint;
  result.value = std::strtod(literal.c_str(), nullptr);
  result.length = end;
  return result;
}

double numberValue(std::string_view text) { return readNumberPrefix(text).value; }

std::optional<double> soleNumber(std::string_view text) {
  const NumberPrefix prefix = readNumberPrefix(text);
  std::string_view rest = text.substr(prefix.length);
  while (!rest.empty() && isBlank(rest.front())) rest.remove_prefix(1);
  if (!rest.empty()) return std::nullopt;
  // A lone sign or point leaves no rest either, so this check tells it from a blank text, which
  // may read as 0.
  const bool blankText = text.find_first_not_of(" \t") == std::string_view::npos;
  if (!prefix.hasDigits && !blankText) return std::nullopt;
  return prefix.value;
}

}  // namespace starwrest
