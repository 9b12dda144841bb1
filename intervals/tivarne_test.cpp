#include "intervals/tivarne.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "intervals/intervals_session.h"

namespace orv {
namespace {

constexpr int kNormal = 10, kTitle = 15;

void run_tivarne(Console& console, DataStore&) { tivarne_main(console); }

class Tivarne : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.add_data_set("ONE", {"1", "2", "3", "4", "5"});
    folder_.add_data_set("TWO", {"2", "4", "6", "8", "10"});
  }
  ScratchFolder folder_;
};

TEST_F(Tivarne, StartScreenWaitsForAKeyOnTheGraphicsScreen) {
  IntervalsSession s("");
  EXPECT_EQ(s.run(run_tivarne), "EOF");
  EXPECT_EQ(s.screen().mode, ScreenMode::kGraphics);
  EXPECT_EQ(s.screen().background_code, 17);
  EXPECT_EQ(s.text_at(6, 16, 10), "CONFIDENCE");
  EXPECT_EQ(s.text_at(8, 16, 9), "INTERVALS");
  ASSERT_EQ(s.frame_headers().size(), 1u);
  EXPECT_EQ(s.frame_headers()[0], "=== TIVARNE graphics 320x200 wait key beep 1");
}

TEST_F(Tivarne, DirectoryScreen) {
  IntervalsSession s("\n");
  EXPECT_EQ(s.run(run_tivarne), "EOF");
  EXPECT_EQ(s.screen().mode, ScreenMode::kText);
  EXPECT_EQ(s.screen().columns, 80);
  expect_placed(s, {
                       {2, 30, kTitle, "CONFIDENCE INTERVALS"},
                       {5, 26, kNormal, "1.  ONE SAMPLE ANALYSIS"},
                       {7, 26, kNormal, "2.  TWO SAMPLE INDEPENDENT ANALYSIS"},
                       {9, 26, kNormal, "3.  TWO SAMPLE DEPENDENT ANALYSIS"},
                       {11, 26, kNormal, "4.  BRANCH TO FILE DIRECTORY"},
                       {13, 26, kNormal, "5.  RETURN TO MAIN DIRECTORY"},
                       {15, 26, kNormal, "6.  EXIT"},
                       {18, 1, kTitle, "SELECTION? "},
                   });
  for (int row : {1, 3, 4, 6, 8, 10, 12, 14, 16, 17}) EXPECT_EQ(s.row_text(row), "") << row;
}

TEST_F(Tivarne, SelectionsOtherThanOneToSixRedrawTheDirectory) {
  IntervalsSession s("\n7\n0\n1.5\n-1\n6.0000001\n\n");
  EXPECT_EQ(s.run(run_tivarne), "EOF");
  EXPECT_EQ(s.times_asked("SELECTION"), 7);
  EXPECT_EQ(s.text_at(2, 30, 20), "CONFIDENCE INTERVALS");
  EXPECT_EQ(s.row_text(18), "SELECTION?");
}

TEST_F(Tivarne, MainAndExit) {
  IntervalsSession main("\n5\n");
  EXPECT_EQ(main.run(run_tivarne), "MAIN");
  IntervalsSession exit("\n6\n");
  EXPECT_EQ(exit.run(run_tivarne), "END");
  EXPECT_EQ(exit.screen().mode, ScreenMode::kText);
  EXPECT_EQ(exit.screen().columns, 80);
  for (int row = 1; row <= kRows; ++row) EXPECT_EQ(exit.row_text(row), "") << row;
}

TEST_F(Tivarne, AMissingMainIsReportedAndTheDirectoryShownAgain) {
  IntervalsSession s("\n5\n\n", /*main_exists=*/false);
  EXPECT_EQ(s.run(run_tivarne), "EOF");
  EXPECT_EQ(s.frames_showing("PROGRAM MAIN IS NOT AVAILABLE"), 1);
  EXPECT_EQ(s.text_at(2, 30, 20), "CONFIDENCE INTERVALS");
  EXPECT_EQ(s.times_asked("SELECTION"), 2);
}

TEST_F(Tivarne, FileDirectoryAndBack) {
  IntervalsSession s("\n4\n4\n");
  EXPECT_EQ(s.run(run_tivarne), "EOF");
  EXPECT_EQ(s.frames_showing("4.  RETURN TO CONFIDENCE INTERVAL DIRECTORY"), 1);
  EXPECT_EQ(s.text_at(2, 30, 20), "CONFIDENCE INTERVALS");
  IntervalsSession exit("\n4\n6\n");
  EXPECT_EQ(exit.run(run_tivarne), "END");
}

TEST_F(Tivarne, ADataSetTypedInTheFileDirectoryIsUsedByAnAnalysis) {
  IntervalsSession s("\n4\n2\nTYPED\n1\n2\n3\n4\n5\n\n4\n1\nTYPED\n.05\n");
  EXPECT_EQ(s.run(run_tivarne), "EOF");
  EXPECT_EQ(s.text_at(16, 22, 26), "       1.0367       4.9633");
  EXPECT_EQ(folder_.read_file("FILES"),
            (std::vector<std::string>{"\"ONE\"", "\"TWO\"", "\"TYPED\""}));
}

TEST_F(Tivarne, LeavingAnAnalysisReturnsToTheDirectory) {
  for (const char* script :
       {"\n1\n0\n", "\n2\n0\n", "\n3\nONE\n0\n", "\n1\nNOPE\nA\n", "\n1\nONE\n.05\n\n"}) {
    SCOPED_TRACE(script);
    IntervalsSession s(script);
    EXPECT_EQ(s.run(run_tivarne), "EOF");
    EXPECT_EQ(s.text_at(2, 30, 20), "CONFIDENCE INTERVALS");
    EXPECT_EQ(s.row_text(18), "SELECTION?");
  }
}

TEST_F(Tivarne, ASecondAnalysisGivesTheSameResultsAsTheFirst) {
  // Independent, paired, one sample, each twice, interleaved.
  const std::string rounds = "2\nONE\nTWO\n.05\n\n3\nONE\nTWO\n.05\n\n1\nTWO\n.05\n\n";
  IntervalsSession s("\n" + rounds + rounds);
  EXPECT_EQ(s.run(run_tivarne), "EOF");
  std::vector<std::vector<std::string>> results;
  for (std::vector<std::string>& frame : s.key_wait_frames()) {
    if (frame[22].find("Press ENTER To Continue") != std::string::npos) {
      results.push_back(std::move(frame));
    }
  }
  ASSERT_EQ(results.size(), 6u);
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(results[i][2]);
    EXPECT_EQ(results[i], results[i + 3]);
  }
  EXPECT_NE(results[0][20].find("       0.0247       2.5340"), std::string::npos);
  EXPECT_NE(results[1][14].find("      -4.9633      -1.0367"), std::string::npos);
  EXPECT_NE(results[2][10].find("STANDARD DEVIATION            3.1623"), std::string::npos);
}

}  // namespace
}  // namespace orv
