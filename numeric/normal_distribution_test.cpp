#include "numeric/normal_distribution.h"

#include <gtest/gtest.h>

#include <cmath>

namespace orv {
namespace {

double exact_normal_cdf(double z) { return 0.5 * std::erfc(-z / std::sqrt(2.0)); }

TEST(NormalCdf, MatchesPrintedDigits) {
  struct Case {
    double z, expected;
  };
  constexpr Case kCases[] = {
      {0.0, 0.5}, {1.0, 0.8413447}, {-1.0, 0.1586553}, {1.96, 0.9750020}, {-1.96, 0.0249980},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.z);
    EXPECT_NEAR(normal_cdf(c.z), c.expected, 0.5e-7);
  }
}

TEST(NormalCdf, IsExactlyHalfAtZero) { EXPECT_EQ(normal_cdf(0.0), 0.5); }

TEST(NormalCdf, ErrorAgainstExactFunctionStaysBelowBound) {
  double worst = 0;
  double worst_at = 0;
  for (int i = -800000; i <= 800000; ++i) {
    const double z = i * 1e-5;
    const double error = std::fabs(normal_cdf(z) - exact_normal_cdf(z));
    if (error > worst) {
      worst = error;
      worst_at = z;
    }
  }
  RecordProperty("max_error", (testing::Message() << worst).GetString());
  SCOPED_TRACE(worst_at);
  EXPECT_LT(worst, 1.5e-7);
  // The approximation is not the exact function: a worst error near zero would mean the
  // exact function crept in.
  EXPECT_GT(worst, 1e-7);
}

TEST(NormalCdf, IsSymmetric) {
  // The sign is taken afresh on every call, so a negative argument after a positive one
  // gives the complement.
  for (double z : {0.3, 1.0, 2.5, 7.9}) {
    SCOPED_TRACE(z);
    const double upper = normal_cdf(z);
    EXPECT_DOUBLE_EQ(normal_cdf(-z), 1.0 - upper);
  }
}

TEST(NormalCdf, SinglePrecisionStaysWithinFloatRounding) {
  for (double z : {-3.0, -1.0, 0.0, 0.668, 1.96, 4.0}) {
    SCOPED_TRACE(z);
    EXPECT_NEAR(normal_cdf<float>(static_cast<float>(z)), exact_normal_cdf(z), 2e-6);
  }
}

TEST(NormalQuantile, MatchesPrintedDigits) {
  struct Case {
    double p, expected;
  };
  constexpr Case kCases[] = {
      {0.05, -1.645211}, {0.25, -0.674189}, {0.9, 1.281729}, {0.95, 1.645211}, {0.025, -1.960395},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.p);
    EXPECT_NEAR(normal_quantile(c.p), c.expected, 0.5e-6);
  }
}

TEST(NormalQuantile, IsWithinAMillionthOfZeroAtOneHalf) {
  EXPECT_NEAR(normal_quantile(0.5), 0.0, 1e-6);
}

TEST(NormalQuantile, IsNotANumberOutsideTheOpenUnitInterval) {
  // 1.5 and -0.5 would otherwise pass through the formula as finite values.
  for (double p : {0.0, 1.0, -0.5, 1.5, -1e-300, 1.0 + 1e-15, std::nan("")}) {
    SCOPED_TRACE(p);
    EXPECT_TRUE(std::isnan(normal_quantile(p)));
  }
}

TEST(NormalQuantile, InvertsNormalCdfWithinApproximationError) {
  for (int step = 0; step < 73; ++step) {
    const double p = 0.001 + 0.0137 * step;
    SCOPED_TRACE(p);
    EXPECT_NEAR(normal_cdf(normal_quantile(p)), p, 4.5e-4);
  }
}

}  // namespace
}  // namespace orv
