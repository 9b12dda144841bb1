#include "intervals/analysis_dialogues.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "intervals/intervals_session.h"
#include "intervals/sample_prompt.h"
#include "intervals/significance_prompt.h"

namespace orv {
namespace {

constexpr int kNormal = 10, kError = 11, kTitle = 15;

void run_one_sample(Console& console, DataStore& store) { one_sample_analysis(console, store); }
void run_paired(Console& console, DataStore& store) { paired_analysis(console, store); }
void run_independent(Console& console, DataStore& store) { independent_analysis(console, store); }

class AnalysisDialogue : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.add_data_set("ONE", {"1", "2", "3", "4", "5"});
    folder_.add_data_set("TWO", {"2", "4", "6", "8", "10"});
    folder_.add_data_set("SIX", {"1", "2", "3", "4", "5", "6"});
    folder_.add_data_set("PAIR", {"1", "2"});
    folder_.add_data_set("SINGLE", {"7"});
    folder_.add_data_set("FLAT", {"4", "4", "4"});
    folder_.add_data_set("FLAT2", {".5", ".5", ".5", ".5"});
  }
  ScratchFolder folder_;
};

TEST_F(AnalysisDialogue, OneSampleResultScreen) {
  IntervalsSession s("ONE\n.05\n");
  EXPECT_EQ(s.run(run_one_sample), "EOF");
  expect_placed(s, {
                       {4, 30, kTitle, "ONE SAMPLE ANALYSIS"},
                       {7, 30, kTitle, "SUMMARY STATISTICS"},
                       {9, 22, kNormal, "NUMBER OF OBSERVATIONS        5.0000"},
                       {10, 22, kNormal, "MEAN                          3.0000"},
                       {11, 22, kNormal, "STANDARD DEVIATION            1.5811"},
                       {12, 22, kNormal, "VARIANCE                      2.5000"},
                       {14, 16, kTitle, " 95  PERCENT CONFIDENCE INTERVAL FOR THE MEAN"},
                       {16, 22, kNormal, "       1.0367       4.9633"},
                       {23, 27, kTitle, "Press ENTER To Continue"},
                   });
  EXPECT_EQ(s.row_text(13), "");
  EXPECT_EQ(s.row_text(17), "");
  EXPECT_FALSE(s.screen().cursor_visible);
}

TEST_F(AnalysisDialogue, PairedResultScreen) {
  IntervalsSession s("ONE\nTWO\n0.05\n");
  EXPECT_EQ(s.run(run_paired), "EOF");
  expect_placed(s,
                {
                    {3, 25, kTitle, "TWO SAMPLE DEPENDENT ANALYSIS"},
                    {6, 27, kTitle, "SUMMARY STATISTICS (X1-X2)"},
                    {8, 22, kNormal, "NUMBER OF OBSERVATIONS        5.0000"},
                    {9, 22, kNormal, "MEAN                         -3.0000"},
                    {10, 22, kNormal, "STANDARD DEVIATION            1.5811"},
                    {11, 22, kNormal, "VARIANCE                      2.5000"},
                    {13, 8, kTitle, " 95  PERCENT CONFIDENCE INTERVAL FOR THE DIFFERENCE IN MEANS"},
                    {15, 22, kNormal, "      -4.9633      -1.0367"},
                    {23, 27, kTitle, "Press ENTER To Continue"},
                });
}

TEST_F(AnalysisDialogue, IndependentResultScreen) {
  IntervalsSession s("ONE\nTWO\n0.05\n");
  EXPECT_EQ(s.run(run_independent), "EOF");
  expect_placed(
      s, {
             {3, 25, kTitle, "TWO SAMPLE INDEPENDENT ANALYSIS"},
             {6, 30, kTitle, "SUMMARY STATISTICS"},
             {8, 38, kTitle, "SAMPLE 1    SAMPLE 2      POOLED"},
             {9, 10, kNormal, "NUMBER OF OBSERVATIONS        5.0000      5.0000     10.0000"},
             {10, 10, kNormal, "MEAN                          3.0000      6.0000      4.5000"},
             {11, 10, kNormal, "STANDARD DEVIATION            1.5811      3.1623      2.5000"},
             {12, 10, kNormal, "VARIANCE                      2.5000     10.0000      6.2500"},
             {14, 8, kTitle, " 95 PERCENT CONFIDENCE INTERVAL FOR THE DIFFERENCE IN MEANS"},
             {16, 10, kNormal, "  EQUAL VAR.      -6.6471       0.6471"},
             {17, 10, kNormal, "UNEQUAL VAR.      -6.8887       0.8887"},
             {19, 7, kTitle, " 95 PERCENT CONFIDENCE INTERVAL FOR THE RATIO OF THE VARIANCES"},
             {21, 22, kNormal, "       0.0247       2.5340"},
             {23, 27, kTitle, "Press ENTER To Continue"},
         });
}

TEST_F(AnalysisDialogue, LevelOfSignificancePromptAndItsRefusals) {
  IntervalsSession s("ONE\n1\n0\n-.5\n1E-300\n");
  EXPECT_EQ(s.run(run_one_sample), "EOF");
  EXPECT_EQ(s.times_asked("ENTER THE LEVEL OF SIGNIFICANCE α"), 5);
  int row = s.find_row(std::string(kAlphaTooSmallError));
  ASSERT_GT(row, 0);
  EXPECT_EQ(s.color_at(row, 1), kError);
  // Each refusal follows an empty line; the prompt comes again after two empty lines and
  // one more, in colour 10 with the alpha in colour 15.
  EXPECT_EQ(s.row_text(row - 1), "");
  EXPECT_EQ(s.row_text(row + 1), "");
  EXPECT_EQ(s.row_text(row + 3), "");
  EXPECT_EQ(s.row_text(row + 4), "ENTER THE LEVEL OF SIGNIFICANCE \xE0?");
  EXPECT_EQ(s.color_at(row + 4, 1), kNormal);
  EXPECT_EQ(s.color_at(row + 4, 33), kTitle);
  EXPECT_EQ(s.color_at(row + 4, 34), kNormal);
  int range_row = s.find_row(std::string(kAlphaRangeError));
  ASSERT_GT(range_row, 0);
  EXPECT_EQ(s.text_at(range_row, 1, kAlphaRangeError.size()), kAlphaRangeError);
  EXPECT_EQ(s.color_at(range_row, 1), kError);
}

TEST_F(AnalysisDialogue, ConfidenceLevelShowsSevenDigits) {
  IntervalsSession s("ONE\n.001\n");
  EXPECT_EQ(s.run(run_one_sample), "EOF");
  EXPECT_EQ(s.text_at(14, 16, 47), " 99.9  PERCENT CONFIDENCE INTERVAL FOR THE MEAN");
}

}  // namespace
}  // namespace orv
