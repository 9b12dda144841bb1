#include "numeric/chi_square.h"

#include <gtest/gtest.h>

#include <cmath>

namespace orv {
namespace {

struct TailCase {
  double x, nu, expected;  // expected to five decimals, as the result screens print it
};

// Exact series for both parities, both sides of the switch to the cube-root approximation
// at 50, and the cut-off at 300.
constexpr TailCase kDoubleCases[] = {
    {3, 4, 0.55783},    {3, 3, 0.39163},     {1, 1, 0.31731},        {3.84, 1, 0.05004},
    {12.5, 9, 0.18657}, {7.8, 3, 0.05033},   {50, 19, 0.00013},      {50.0001, 19, 0.00014},
    {299, 19, 0.00000}, {0, 1, 1.00000},     {0, 2, 1.00000},        {0, 7, 1.00000},
    {0, 20, 1.00000},   {96.04, 1, 0.00000}, {13.33333, 4, 0.00976},
};

TEST(ChiSquareUpperTail, MatchesPrintedDigits) {
  for (const TailCase& c : kDoubleCases) {
    SCOPED_TRACE(testing::Message() << "x=" << c.x << " nu=" << c.nu);
    EXPECT_NEAR(chi_square_upper_tail(c.x, c.nu), c.expected, 0.5e-5);
  }
}

TEST(ChiSquareUpperTail, IsExactlyOneAtZeroAndZeroFromCutoff) {
  for (double nu : {1.0, 2.0, 3.0, 4.0, 19.0, 20.0}) {
    SCOPED_TRACE(nu);
    EXPECT_EQ(chi_square_upper_tail(0.0, nu), 1.0);
    EXPECT_EQ(chi_square_upper_tail(300.0, nu), 0.0);
    EXPECT_EQ(chi_square_upper_tail(1e6, nu), 0.0);
  }
}

TEST(ChiSquareUpperTail, ParityUsesRoundedDegrees) {
  // A whole number held a little off still picks the series of its nearest integer.
  EXPECT_DOUBLE_EQ(chi_square_upper_tail(3.0, 3.9999999), chi_square_upper_tail(3.0, 4.0));
  EXPECT_DOUBLE_EQ(chi_square_upper_tail(3.0, 3.0000001), chi_square_upper_tail(3.0, 3.0));
}

TEST(ChiSquareUpperTail, EvenSeriesMatchesClosedForm) {
  // Four degrees of freedom: e^(-x/2) (1 + x/2).
  for (double x : {0.5, 3.0, 13.33333, 49.9}) {
    SCOPED_TRACE(x);
    EXPECT_NEAR(chi_square_upper_tail(x, 4.0), std::exp(-x / 2) * (1 + x / 2), 1e-15);
  }
}

TEST(ChiSquareUpperTail, DegreesOutsideRangeAreNotANumber) {
  for (double nu : {0.0, -3.0, 1e9, std::nan("")}) {
    SCOPED_TRACE(nu);
    EXPECT_TRUE(std::isnan(chi_square_upper_tail(3.0, nu)));
  }
}

TEST(ChiSquareUpperTail, NegativeOrMissingStatisticIsNotANumber) {
  // Both parities: the even series alone would turn a negative x into a "probability" > 1.
  for (double nu : {1.0, 2.0, 4.0, 5.0}) {
    for (double x : {-1.0, -0.001, -400.0, std::nan("")}) {
      SCOPED_TRACE(testing::Message() << "x=" << x << " nu=" << nu);
      EXPECT_TRUE(std::isnan(chi_square_upper_tail(x, nu)));
      EXPECT_TRUE(
          std::isnan(chi_square_upper_tail<float>(static_cast<float>(x), static_cast<float>(nu))));
    }
  }
}

// The contingency test's statistics, rounded to single precision first.
constexpr TailCase kSingleCases[] = {
    {0.44642857142857, 1, 0.50404},
    {13.333333333333, 4, 0.00976},
    {96.04, 1, 0.00000},
    {3, 4, 0.55783},
    {3, 3, 0.39163},
    {12.5, 9, 0.18657},
    {50, 19, 0.00013},
    {0, 25, 1.00000},
};

TEST(ChiSquareUpperTailSingle, MatchesPrintedDigits) {
  for (const TailCase& c : kSingleCases) {
    SCOPED_TRACE(testing::Message() << "x=" << c.x << " nu=" << c.nu);
    const float tail =
        chi_square_upper_tail<float>(static_cast<float>(c.x), static_cast<float>(c.nu));
    EXPECT_NEAR(tail, c.expected, 0.5e-5);
  }
}

TEST(ChiSquareUpperTailSingle, IsComputedInSinglePrecision) {
  // Steps in float leave a difference from the double result larger than its rounding.
  const float single = chi_square_upper_tail<float>(1.0f, 1.0f);
  const float rounded_double = static_cast<float>(chi_square_upper_tail(1.0, 1.0));
  EXPECT_NE(single, rounded_double);
  EXPECT_NEAR(single, rounded_double, 1e-6);
}

TEST(ChiSquareUpperTailSingle, ZeroOnlyAboveCutoff) {
  EXPECT_EQ(chi_square_upper_tail<float>(300.5f, 4.0f), 0.0f);
  EXPECT_FALSE(std::isnan(chi_square_upper_tail<float>(300.0f, 40.0f)));
  EXPECT_TRUE(std::isnan(chi_square_upper_tail<float>(3.0f, 41.0f)));
}

}  // namespace
}  // namespace orv
