#include "numeric/t_f_quantiles.h"

#include <gtest/gtest.h>

#include <cmath>

#include "numeric/normal_distribution.h"

namespace orv {
namespace {

TEST(TQuantile, MatchesPrintedDigits) {
  struct Case {
    float nu;
    double expected;
  };
  // p = 0.025, a typed level of significance of 0.05.
  constexpr Case kCases[] = {
      {10.0f, -2.2287},
      {30.0f, -2.0428},  // the expansion still holds at exactly 30
      {31.0f, -1.9604},
      {1000.0f, -1.9604},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.nu);
    EXPECT_NEAR(t_quantile(0.025, c.nu), c.expected, 0.5e-4);
  }
}

TEST(TQuantile, AboveThirtyIsTheNormalQuantileInSinglePrecision) {
  for (double p : {0.005, 0.025, 0.05, 0.25}) {
    SCOPED_TRACE(p);
    EXPECT_EQ(t_quantile(p, 30.5f), static_cast<float>(normal_quantile(p)));
  }
}

TEST(TQuantile, FractionalDegreesAreUsedUnrounded) {
  const float at_fraction = t_quantile(0.025, 10.4f);
  EXPECT_LT(t_quantile(0.025, 10.0f), at_fraction);
  EXPECT_GT(t_quantile(0.025, 11.0f), at_fraction);
}

TEST(TQuantile, ApproachesKnownQuantilesOfStudentT) {
  struct Case {
    double p;
    float nu;
    double known;  // tabled quantiles of Student's t
  };
  constexpr Case kCases[] = {
      {0.025, 5.0f, -2.5706},
      {0.025, 20.0f, -2.0860},
      {0.05, 10.0f, -1.8125},
      {0.005, 15.0f, -2.9467},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << "p=" << c.p << " nu=" << c.nu);
    EXPECT_NEAR(t_quantile(c.p, c.nu), c.known, 0.02);
  }
}

TEST(FQuantile, MatchesPrintedDigits) {
  struct Case {
    float nu1, nu2;
    double expected;
  };
  constexpr Case kCases[] = {{10, 10, 0.2679}, {5, 20, 0.1517}, {20, 5, 0.3022}};
  const double z = normal_quantile(0.025);
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.nu1 << ", " << c.nu2);
    EXPECT_NEAR(f_quantile(z, c.nu1, c.nu2), c.expected, 0.5e-4);
  }
  EXPECT_NEAR(1.0 / f_quantile(z, 10, 10), 3.7326, 0.5e-4);
}

TEST(FQuantile, UpperPointIsReciprocalOfSwappedLowerPoint) {
  // With -z the approximation gives the upper point; for equal degrees it is the
  // reciprocal of the lower one.
  const double z = normal_quantile(0.025);
  for (float nu : {3.0f, 10.0f, 40.0f}) {
    SCOPED_TRACE(nu);
    EXPECT_NEAR(f_quantile(-z, nu, nu), 1.0 / f_quantile(z, nu, nu), 1e-12);
  }
}

}  // namespace
}  // namespace orv
