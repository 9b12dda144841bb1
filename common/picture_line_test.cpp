#include "common/picture_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orv {
namespace {

TEST(PictureLine, FillsEachFieldAndKeepsTheLiteralText) {
  struct Case {
    std::string picture;
    std::vector<float> values;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"desired ratio of P2/P1 is ####.####", {5.0f}, "desired ratio of P2/P1 is    5.0000"},
      {"                  ###      ###.###    ###.###    #####.####",
       {3.0f, 1.3672f, 6.6875f, 4.8914f},
       "                    3        1.367      6.688        4.8914"},
      {"   1       ####   ###   #.###   #.###",
       {107.0f, 2.0f, 0.0936f, 0.1f},
       "   1        107     2   0.094   0.100"},
      {"   4      ###   ##   ##   ###   #.###   #.###",
       {76.0f, 1.0f, 3.0f, 76.0f, 0.05f, 0.1293f},
       "   4       76    1    3    76   0.050   0.129"},
      {"##.##", {2.0f}, " 2.00"},
      {"a. ## .b", {7.0f}, "a.  7 .b"},  // a point next to no place is text
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.picture);
    EXPECT_EQ(picture_line(t.picture, t.values), t.expected);
  }
}

TEST(PictureLine, TooWideValuesOverflowAndMissingValuesLeaveBlanks) {
  EXPECT_EQ(picture_line("[###]", {12345.0f}), "[%12345]");
  EXPECT_EQ(picture_line("[##] [##]", {4.0f}), "[ 4] [  ]");
}

}  // namespace
}  // namespace orv
