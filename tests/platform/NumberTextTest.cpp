/*
 * Checks by tables how numbers become text and how text is read back as numbers. Each table loop
 * streams its row's input into the assertion, so a failure names the case. The last test repeats
 * some conversions both ways while CommaLocale holds the process in a locale with a decimal comma.
 * The whole process shares that setting, so the object must undo it before other tests run.
 */
#include "platform/NumberText.h"

#include <gtest/gtest.h>

#include <array>
#include <clocale>
#include <cstdlib>
#include <optional>
#include <string>

#include "support/ScratchDirectory.h"

namespace starwrest {
namespace {

// The first place is the sign's, blank or minus, and no zero stands before the point. Seven
// significant digits are kept: 9999999 prints whole, but 12345678 is rounded to 1.234568E+07.
TEST(NumberText, FreeFormat) {
  const struct {
    float value;
    const char* text;
  } cases[] = {
      {0, " 0"},          {12, " 12"},           {-12, "-12"},          {0.5f, " .5"},
      {45.5f, " 45.5"},   {95.5f, " 95.5"},      {-0.25f, "-.25"},      {1.1f * 5, " 5.5"},
      {0.707f, " .707"},  {1234567, " 1234567"}, {9999999, " 9999999"}, {12345678, " 1.234568E+07"},
      {1e7f, " 1E+07"},   {0.001f, " .001"},     {0.0001f, " 1E-04"},   {1.0f / 3, " .3333333"},
      {123.456f, " 123.456"}, {2.5f, " 2.5"},    {-1e-5f, "-1E-05"},    {3e20f, " 3E+20"},
  };
  for (const auto& c : cases) EXPECT_EQ(freeFormat(c.value), c.text) << c.value;
  EXPECT_EQ(printedNumber(45), " 45 ");
}

// Rounding comes before the check of the width: 99.96 in ##.# becomes 100.0, five characters for
// four places, so it is printed whole behind a %. The tie 2.5 goes up to 3, and -0.04 loses its
// sign once it rounds to zero.
TEST(NumberText, Fields) {
  const struct {
    double value;
    const char* field;
    const char* text;
  } cases[] = {
      {10, "####", "  10"},     {10000, "####", "%10000"}, {9999, "####", "9999"},  {2.5, "##", " 3"},
      {140, "#####", "  140"},  {0, "##.#", " 0.0"},       {3.3333, "##.#", " 3.3"}, {0.05, "##.#", " 0.1"},
      {-5, "####", "  -5"},     {-0.04, "##.#", " 0.0"},   {123.45, "##.#", "%123.5"}, {99.96, "##.#", "%100.0"},
      {45.5, "######", "    46"}, {0, "##", " 0"},
  };
  for (const auto& c : cases) EXPECT_EQ(formatField(c.value, c.field), c.text) << c.value << " " << c.field;
}

TEST(NumberText, FieldsOfAFormat) {
  const std::array<float, 3> values = {302, 3.25f, 10000};
  EXPECT_EQ(formatFields("#####   ##.# :####", values), "  302    3.3 :%10000");
  EXPECT_EQ(formatFields("no fields", {}), "no fields");
}

// The length counts leading blanks and the sign but not trailing blanks, so "\t 2.5 " gives 5. A
// lone "-" has length 1 but no digits, so hasDigits, not the length, tells whether a number was
// read.
TEST(NumberText, Reader) {
  const struct {
    const char* text;
    double value;
    std::size_t length;
    bool digits;
  } cases[] = {
      {"12", 12, 2, true},        {"  -12", -12, 5, true},  {"+3.5", 3.5, 4, true},   {".5", 0.5, 2, true},
      {"1E3", 1000, 3, true},     {"1.5d-2", 0.015, 6, true}, {"7x", 7, 1, true},     {"1E", 1, 2, true},
      {"inf", 0, 0, false},       {"nan", 0, 0, false},     {"0x10", 0, 1, true},     {"", 0, 0, false},
      {"\t 2.5 ", 2.5, 5, true},  {"-", 0, 1, false},       {"1.2.3", 1.2, 3, true},  {"abc", 0, 0, false},
  };
  for (const auto& c : cases) {
    const NumberPrefix n = readNumberPrefix(c.text);
    EXPECT_DOUBLE_EQ(n.value, c.value) << c.text;
    EXPECT_EQ(n.length, c.length) << c.text;
    EXPECT_EQ(n.hasDigits, c.digits) << c.text;
  }
}

// Unlike the prefix reader, this refuses anything but blanks after the number. Blank text counts
// as 0, not as nothing.
TEST(NumberText, SoleNumber) {
  const struct {
    const char* text;
    std::optional<double> value;
  } cases[] = {
      {"12", 12},      {" \t-2.5\t ", -2.5}, {"1E3 ", 1000},       {"", 0},            {"  ", 0},
      {"12abc", {}},   {"1,2", {}},          {"+", {}},            {".", {}},          {"\"4\"", {}},
      {"1 2", {}},     {"1E", 1},            {"inf", {}},          {"x", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(soleNumber(c.text), c.value) << c.text;
}

// A locale whose decimal separator is a comma (German), made for the test
// with the system's locale compiler; the program's own locale comes back at
// the end. Nothing when the system cannot make it.
class CommaLocale {
 public:
  CommaLocale() {
    const std::string made = (directory_.path() / "de_DE.UTF-8").string();
    // A failure here returns before LOCPATH or the locale is touched, and active_ stays false.
    if (std::system(("localedef -i de_DE -f UTF-8 " + made + " >/dev/null 2>&1").c_str()) != 0) return;
    ::setenv("LOCPATH", directory_.path().c_str(), 1);
    active_ = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
  }
  // The body runs before directory_ is destroyed, so the locale made there is given up first.
  ~CommaLocale() {
    std::setlocale(LC_ALL, "C");
    ::unsetenv("LOCPATH");
  }
  // A copy's destructor would reset the locale while the other object still counted on it.
  CommaLocale(const CommaLocale&) = delete;
  CommaLocale& operator=(const CommaLocale&) = delete;

  bool active() const { return active_; }

 private:
  testing::ScratchDirectory directory_;
  bool active_ = false;
};

// The terminal takes the player's locale for its characters; numbers on the
// screen and in saved games keep the point wherever the locale has a comma.
TEST(NumberText, TheLocaleChangesNoNumber) {
  const CommaLocale comma;
  if (!comma.active()) GTEST_SKIP() << "no German locale can be made here (the package locales)";
  EXPECT_EQ(freeFormat(12.04149f), " 12.04149");
  EXPECT_EQ(freeFormat(3e20f), " 3E+20");
  EXPECT_EQ(formatField(3.3333, "##.#"), " 3.3");
  EXPECT_EQ(formatFields("#####   ##.#", std::array<float, 2>{302, 10}), "  302   10.0");
  EXPECT_DOUBLE_EQ(numberValue(" 12.04149 "), 12.04149);
  EXPECT_DOUBLE_EQ(numberValue("2.5E-3"), 0.0025);
  EXPECT_EQ(soleNumber("-.5"), -0.5);
  // A reader that followed the locale would take this as two and a half.
  EXPECT_EQ(soleNumber("2,5"), std::nullopt);
}

}  // namespace
}  // namespace starwrest
