/*
 * Checks the exact text, blanks included, that number_text and print_using return for chosen
 * values. Tables of cases go to a helper that formats each value and compares it with the text
 * beside it. A failing case is named by its trace and the rest of the table still runs. The
 * argument's type picks the overload, and with it 7 digits and E or 16 digits and D, so floats and
 * doubles have separate tables. The picture table holds doubles, so float pictures are checked by
 * direct calls.
 */
#include "common/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace orv {
namespace {

struct FloatCase {
  float value;
  const char* text;
};

struct DoubleCase {
  double value;
  const char* text;
};

// The value is a double, so a float put in this table would be widened and rounded on its double
// digits.
struct PictureCase {
  const char* picture;
  double value;
  const char* text;
};

void expect_float_forms(std::initializer_list<FloatCase> cases) {
  for (const FloatCase& c : cases) {
    // The trace lasts for one pass of the loop, so a failure names its own case only.
    SCOPED_TRACE(c.text);
    EXPECT_EQ(number_text(c.value), c.text);
  }
}

void expect_double_forms(std::initializer_list<DoubleCase> cases) {
  for (const DoubleCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(number_text(c.value), c.text);
  }
}

void expect_pictures(std::initializer_list<PictureCase> cases) {
  for (const PictureCase& c : cases) {
    SCOPED_TRACE(std::string(c.picture) + " " + c.text);
    EXPECT_EQ(print_using(c.picture, c.value), c.text);
  }
}

TEST(NumberText, ZeroAndSigns) {
  // -0.0f loses its sign because trimming its only digit leaves none, and trim_trailing_zeros then
  // clears the sign.
  expect_float_forms({
      {0.0f, " 0 "},
      {-0.0f, " 0 "},
      {1.0f, " 1 "},
      {-1.0f, "-1 "},
      {0.5f, " .5 "},
      {-0.25f, "-.25 "},
      {123456.0f, " 123456 "},
      {-12.75f, "-12.75 "},
  });
  expect_double_forms({{0.0, " 0 "}, {-0.0, " 0 "}, {-3.5, "-3.5 "}, {0.5, " .5 "}});
}

TEST(NumberText, RoundsToTheDigitsOfTheType) {
  expect_float_forms({
      {1.0f / 3.0f, " .3333333 "},
      {2.0f / 3.0f, " .6666667 "},
      {3.14159265f, " 3.141593 "},
      {0.1f, " .1 "},
      {123456.789f, " 123456.8 "},
      // 1234567.5 carries through the seventh digit.
      {1234567.5f, " 1234568 "},
  });
  // 2.0 / 3.0 ends in 6 because its shortest form has just 16 digits, so there is nothing to
  // round.
  expect_double_forms({
      {1.0 / 3.0, " .3333333333333333 "},
      {2.0 / 3.0, " .6666666666666666 "},
      {0.1, " .1 "},
      // 0.30000000000000004 has 17 digits; the 16 shown are .3
      {0.1 + 0.2, " .3 "},
      {3.141592653589793, " 3.141592653589793 "},
  });
}

TEST(NumberText, FloatSwitchesToExponentFormAboveSevenDigits) {
  // 9999999 has its point after 7 digits and stays fixed; 10000000 is the single digit 1 with the
  // point after 8 places, one too many.
  expect_float_forms({
      {9999999.0f, " 9999999 "},
      {10000000.0f, " 1E+07 "},
      {-10000000.0f, "-1E+07 "},
      {12345678.0f, " 1.234568E+07 "},
      // Rounding to 7 digits can itself reach the next power of ten.
      {99999999.0f, " 1E+08 "},
      {3.0e38f, " 3E+38 "},
      // Its shortest digits are 3.4028235E+38, a half in the eighth digit.
      {std::numeric_limits<float>::max(), " 3.402824E+38 "},
  });
}

TEST(NumberText, DoubleSwitchesToExponentFormAboveSixteenDigits) {
  expect_double_forms({
      {1e15, " 1000000000000000 "},
      {9999999999999998.0, " 9999999999999998 "},
      {1e16, " 1D+16 "},
      {1e17, " 1D+17 "},
      {-1.5e20, "-1.5D+20 "},
      {1e300, " 1D+300 "},
      {1.7976931348623157e308, " 1.797693134862316D+308 "},
  });
}

TEST(NumberText, SmallValuesFixedWhileTheyNeedAtMostThePrecisionInPlaces) {
  // .0000015 has 5 leading zeros and 2 digits, 7 places in all. 1E-07 would also fill 7 places,
  // but its 6 leading zeros exceed the limit of 5.
  expect_float_forms({
      {0.01f, " .01 "},
      {0.0001f, " .0001 "},
      {0.000001f, " .000001 "},
      {0.0000015f, " .0000015 "},   // seven places
      {0.00000125f, " 1.25E-06 "},  // would need eight
      {0.0000001f, " 1E-07 "},
      {0.01234567f, " 1.234567E-02 "},
      {0.001234f, " .001234 "},
      {-0.0000001f, "-1E-07 "},
      {1e-38f, " 1E-38 "},
      // The smallest denormal reads back from the single digit 1E-45.
      {1e-45f, " 1E-45 "},
  });
  expect_double_forms({
      {1e-15, " .000000000000001 "},
      {1e-16, " 1D-16 "},
      {0.0001, " .0001 "},
      {1.0 / 3000.0, " 3.333333333333333D-04 "},
      {5e-324, " 5D-324 "},
  });
}

TEST(NumberText, SameValueShowsTheDigitsOfItsOwnType) {
  // A float holding 0.1 is 0.100000001490116...; its own shortest form is .1
  EXPECT_EQ(number_text(0.1f), " .1 ");
  // Widened to double, the value needs the 17 digits .10000000149011612 to read back, and the last
  // one is rounded off.
  EXPECT_EQ(number_text(static_cast<double>(0.1f)), " .1000000014901161 ");
}

TEST(NumberText, NonFiniteValuesDoNotCrash) {
  EXPECT_EQ(number_text(std::numeric_limits<double>::quiet_NaN()), " NAN ");
  EXPECT_EQ(number_text(std::numeric_limits<float>::infinity()), " INF ");
  EXPECT_EQ(number_text(-std::numeric_limits<double>::infinity()), "-INF ");
}

TEST(PrintUsing, RoundsHalfAwayFromZeroOnTheDecimalDigits) {
  // For 0.05 in "#.#" no digit is kept and the dropped 5 carries into a new leading 1, giving 0.1.
  // For 9.995 the carry turns 999 into 1 and moves the point, so the result needs two places
  // before it.
  expect_pictures({
      {"#.##", 2.675, "2.68"},  // binary 2.67499999... but written 2.675
      {"###.###", 0.8125, "  0.813"},
      {"#.##", 0.125, "0.13"},
      {"##", -2.5, "-3"},
      {"##", 2.5, " 3"},
      {"##", 2.4999, " 2"},
      {"#.#", 0.05, "0.1"},
      {"#.#", 0.04999, "0.0"},
      {"###.##", -1.005, " -1.01"},
      {"#.##", 9.995, "%10.00"},
      {"##.##", 9.995, "10.00"},
  });
}

TEST(PrintUsing, FloatRoundsOnItsOwnShortestDigits) {
  // Passing these floats as doubles would change the result: 1.005f would round to 1.00.
  EXPECT_EQ(print_using("#.##", 2.675f), "2.68");
  EXPECT_EQ(print_using("###.###", 0.8125f), "  0.813");
  // The float nearest 1.005 is written 1.005 in its own digits, though it is 1.00499999523
  EXPECT_EQ(print_using("#.##", 1.005f), "1.01");
  EXPECT_EQ(print_using("#####.#", 1234.56f), " 1234.6");
}

TEST(PrintUsing, AlignsRightInThePicture) {
  // The width counts the point too: "########.#####" is 14 wide, so 3.25000 gets 7 blanks before
  // it.
  expect_pictures({
      {"########.#####", 3.25, "       3.25000"},
      {"########.#####", -1234.5, "   -1234.50000"},
      {"#####", 42.0, "   42"},
      {"#####", 42.4, "   42"},
      {"###.##", 123.456, "123.46"},
      {"#.###", 1.0, "1.000"},
  });
}

TEST(PrintUsing, ZeroBeforeThePointOnlyWhereThereIsAPlace) {
  expect_pictures({
      {"#.###", 0.5, "0.500"},
      {".##", 0.5, ".50"},
      {"##.##", -0.5, "-0.50"},
      // The sign takes the only place, so the zero gives way rather than overflow.
      {"#.##", -0.5, "-.50"},
      {"#.##", 0.0, "0.00"},
      {"###", 0.0, "  0"},
      {".###", 0.0004, ".000"},
      {".####", 0.0, ".0000"},
  });
}

TEST(PrintUsing, ValueRoundedToZeroHasNoSign) {
  // The sign is dropped during rounding, before the width is checked, so it takes no place in the
  // picture.
  expect_pictures({
      {"#.##", -0.001, "0.00"},
      {"##", -0.4, " 0"},
      {"#.#", -0.0, "0.0"},
  });
}

TEST(PrintUsing, TooWideShowsOverflowMarkAndTheNumber) {
  // The width is checked after rounding: 99.5 fits "##" as typed but becomes 100. With no place
  // before the point, even the sign of -0.5 overflows, and the 0 is then written out.
  expect_pictures({
      {"##.#", 1234.5, "%1234.5"},
      {"##", 100.0, "%100"},
      {"##", -10.0, "%-10"},
      {"#", -1.0, "%-1"},
      {".##", -0.5, "%-0.50"},
      {"##", 99.5, "%100"},
      {"##", 1234567890123456.0, "%1234567890123456"},
      // More integer digits than a double holds: the default form, not 200 digits.
      {"#.#", 1e20, "%1D+20"},
      {"########.#####", -4e200, "%-4D+200"},
  });
  // A float's limit is 7 integer digits: 1234567 is still written in full, while 123456789 has 9
  // and takes the exponent form.
  EXPECT_EQ(print_using("###", 1234567.0f), "%1234567");
  EXPECT_EQ(print_using("###", 123456789.0f), "%1.234568E+08");
}

TEST(PrintUsing, NonFiniteValuesShowTheMark) {
  // The mark is returned before the picture is read, so its width plays no part.
  EXPECT_EQ(print_using("###.##", std::numeric_limits<double>::quiet_NaN()), "%NAN");
  EXPECT_EQ(print_using("###.##", std::numeric_limits<float>::infinity()), "%INF");
  EXPECT_EQ(print_using("#", -std::numeric_limits<double>::infinity()), "%-INF");
}

}  // namespace
}  // namespace orv
