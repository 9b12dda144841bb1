#include "descriptive/summary_statistics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace orv {
namespace {

TEST(SummaryStatistics, TableOfDataSets) {
  const struct {
    std::vector<double> sorted;
    double median, mean, variance, sd, skewness, kurtosis;
  } cases[] = {
      {{1, 2, 3, 4, 5}, 3, 3, 2.5, 1.5811388300841898, 0, -1.64},
      // M2 = 17.5, M4 = 88.375, s^4 = 12.25.
      {{1, 2, 3, 4, 5, 6}, 3.5, 3.5, 3.5, 1.8708286933869707, 0, 88.375 / (12.25 * 5) - 3},
      // Skewed: deviations -1, -1, 2; M2 = 6, M3 = 6, M4 = 18, s = sqrt(3).
      {{0, 0, 3},
       0,
       1,
       3,
       1.7320508075688772,
       6 / (3 * 1.7320508075688772 * 2),
       18.0 / (9 * 2) - 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.sorted));
    SummaryStatistics s = summarise_sorted(c.sorted);
    EXPECT_DOUBLE_EQ(s.data_median, c.median);
    EXPECT_DOUBLE_EQ(s.data_mean, c.mean);
    EXPECT_DOUBLE_EQ(s.variance, c.variance);
    EXPECT_DOUBLE_EQ(s.data_sd, c.sd);
    ASSERT_TRUE(s.data_skewness && s.data_kurtosis);
    EXPECT_NEAR(*s.data_skewness, c.skewness, 1e-15);
    EXPECT_NEAR(*s.data_kurtosis, c.kurtosis, 1e-14);
    EXPECT_EQ(s.minimum, c.sorted.front());
    EXPECT_EQ(s.maximum, c.sorted.back());
    EXPECT_EQ(s.range, c.sorted.back() - c.sorted.front());
    EXPECT_EQ(s.count, static_cast<double>(c.sorted.size()));
  }
}

TEST(SummaryStatistics, SumsAndTheSumOfSquaresVariance) {
  SummaryStatistics s = summarise_sorted(std::vector<double>{1, 2, 3, 4, 5});
  EXPECT_EQ(s.sum_of_values, 15);
  EXPECT_EQ(s.sum_of_squares, 55);
  // (S2 - S1 * mean) / (n - 1) = (55 - 45) / 4, the form shown, not s squared.
  EXPECT_EQ(s.variance, 2.5);
}

TEST(SummaryStatistics, EqualObservationsHaveNoSkewnessOrKurtosis) {
  SummaryStatistics s = summarise_sorted(std::vector<double>{0.1, 0.1, 0.1, 0.1, 0.1, 0.1});
  EXPECT_EQ(s.data_sd, 0);
  EXPECT_GE(s.variance, 0);  // cancellation in S2 - S1 * mean must not show below zero
  EXPECT_FALSE(s.data_skewness);
  EXPECT_FALSE(s.data_kurtosis);
  EXPECT_DOUBLE_EQ(s.data_mean, 0.1);
}

TEST(SummaryStatistics, SumsThatOverflowAreNotShownAsNoSpread) {
  // S2 and S1 * mean both overflow; their difference is no number, never a variance of 0.
  SummaryStatistics s = summarise_sorted(std::vector<double>{-1e200, 5, 7, 1e200, 3e200});
  EXPECT_FALSE(std::isfinite(s.variance));
  EXPECT_FALSE(std::isfinite(s.data_sd));
  EXPECT_EQ(s.data_median, 7);
}

TEST(SummaryStatistics, FewerThanTwoObservationsDivideByNothing) {
  SummaryStatistics none = summarise_sorted({});
  EXPECT_EQ(none.count, 0);
  EXPECT_EQ(none.data_mean, 0);
  EXPECT_FALSE(none.data_skewness);
  SummaryStatistics one = summarise_sorted(std::vector<double>{4});
  EXPECT_EQ(one.data_mean, 4);
  EXPECT_EQ(one.data_median, 4);
  EXPECT_EQ(one.variance, 0);
  EXPECT_EQ(one.data_sd, 0);
  EXPECT_FALSE(one.data_kurtosis);
}

}  // namespace
}  // namespace orv
