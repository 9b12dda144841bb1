#include "intervals/sample_summary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace orv {
namespace {

TEST(SummarizeSample, CountSumsMeanAndSpread) {
  struct Case {
    std::vector<float> values;
    double sum, sum_of_squares, mean, standard_deviation;
  };
  const Case kCases[] = {
      {{1, 2, 3, 4, 5}, 15, 55, 3, std::sqrt(2.5)},
      {{2, 4, 6, 8, 10}, 30, 220, 6, std::sqrt(10.0)},
      {{-1, -2, -3, -4, -5}, -15, 55, -3, std::sqrt(2.5)},
      {{0.5f, -0.5f}, 0, 0.5, 0, std::sqrt(0.5)},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(::testing::PrintToString(c.values));
    SampleSummary s = summarize_sample(c.values);
    EXPECT_EQ(s.count, static_cast<float>(c.values.size()));
    EXPECT_DOUBLE_EQ(s.sum, c.sum);
    EXPECT_DOUBLE_EQ(s.sum_of_squares, c.sum_of_squares);
    EXPECT_DOUBLE_EQ(s.mean, c.mean);
    EXPECT_DOUBLE_EQ(s.standard_deviation, c.standard_deviation);
    EXPECT_DOUBLE_EQ(s.variance(), c.standard_deviation * c.standard_deviation);
    EXPECT_TRUE(s.finite());
  }
}

TEST(SummarizeSample, SquaresAreRoundedToSinglePrecisionBeforeSumming) {
  // 4097 squared is 16785409, which single precision holds as 16785408.
  SampleSummary s = summarize_sample(std::vector<float>{4097, 1});
  EXPECT_EQ(s.sum_of_squares, 16785408.0 + 1.0);
}

TEST(SummarizeSample, NoSpreadIsExactlyZeroAndNeverNotANumber) {
  const std::vector<float> kCases[] = {
      {0.1f, 0.1f, 0.1f, 0.1f, 0.1f},  // squares round up, the variance would be above 0
      {-3, -3},
      {1e-30f, 1e-30f, 1e-30f},
      {3000, 3000, 3000.00024f},  // cancellation leaves the variance below 0
  };
  for (const std::vector<float>& values : kCases) {
    SCOPED_TRACE(::testing::PrintToString(values));
    SampleSummary s = summarize_sample(values);
    EXPECT_EQ(s.standard_deviation, 0.0);
    EXPECT_EQ(s.variance(), 0.0);
    EXPECT_TRUE(s.finite());
  }
  EXPECT_NEAR(summarize_sample(std::vector<float>{0.1f, 0.1f}).mean, 0.1, 1e-8);
}

TEST(SummarizeSample, OverflowingSquaresAreReportedNotFinite) {
  EXPECT_FALSE(summarize_sample(std::vector<float>{3e19f, 1}).finite());
  EXPECT_FALSE(summarize_sample(std::vector<float>{-2e19f, -2e19f}).finite());
  EXPECT_TRUE(summarize_sample(std::vector<float>{1e19f, -1e19f}).finite());
}

TEST(PairedDifferences, FirstMinusSecond) {
  std::vector<float> first{1, 2, 3, 4, 5};
  std::vector<float> second{2, 4, 6, 8, 10};
  EXPECT_EQ(paired_differences(first, second), (std::vector<float>{-1, -2, -3, -4, -5}));
  EXPECT_EQ(paired_differences(second, first), (std::vector<float>{1, 2, 3, 4, 5}));
}

// The dialogues never ask for these; a caller that does stops the program at once.
TEST(SampleSummaryDeathTest, CallsOutsideTheContractStopTheProgram) {
  EXPECT_DEATH(summarize_sample(std::vector<float>{1}), "check failed: values.size\\(\\) >= 2");
  EXPECT_DEATH(paired_differences(std::vector<float>{1, 2}, std::vector<float>{1}),
               "check failed: first.size\\(\\) == second.size\\(\\)");
}

}  // namespace
}  // namespace orv
