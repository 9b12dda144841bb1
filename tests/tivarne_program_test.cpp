// The built program, run headless with a script on its standard input in a folder of its
// own, as a batch user would run it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/testing/program_run.h"
#include "common/testing/scratch_folder.h"
#include "common/testing/transcript.h"

namespace orv {
namespace {

using ::orv::testing::Frame;

class TivarneProgram : public ::testing::Test {
 protected:
  // The program runs in the scratch folder, the current one.
  void SetUp() override {
    folder_.write_lines("FILES", {"\"ONE\"", "\"TWO\""});
    folder_.write_lines("MASTER", {"\"ONE\"", "\"TWO\""});
    folder_.write_lines("ONE", {"1", "2", "3", "4", "5"});
    folder_.write_lines("TWO", {"2", "4", "6", "8", "10"});
  }

  // The text rows of the result screens (frames that wait on "Press ENTER To Continue").
  static std::vector<Frame> result_screens(const std::string& output) {
    std::vector<Frame> screens;
    for (Frame& frame : ::orv::testing::key_waits(::orv::testing::frames_of(output))) {
      if (frame.rows.size() < 25) continue;
      if (frame.rows[22].find("Press ENTER To Continue") == std::string::npos) continue;
      screens.push_back(std::move(frame));
    }
    return screens;
  }

  ::orv::testing::ScratchFolder folder_;
};

TEST_F(TivarneProgram, TheThreeAnalysesAtNinetyFivePercent) {
  const std::string script =
      "\n"
      "1\nONE\n.05\n\n"
      "3\nONE\nNOPE\nr\nTWO\n0.05\n\n"
      "2\nONE\nTWO\n.05\n\n"
      "6\n";
  ::orv::testing::ProgramRun run = ::orv::testing::run_program_with("tivarne", script);
  EXPECT_EQ(run.exit_status, 0);
  std::vector<Frame> screens = result_screens(run.output);
  ASSERT_EQ(screens.size(), 3u);
  const struct {
    std::size_t screen;
    int row;
    std::string text;
  } kRows[] = {
      {0, 14, "                95  PERCENT CONFIDENCE INTERVAL FOR THE MEAN"},
      {0, 16, "                            1.0367       4.9633"},
      {1, 13, "        95  PERCENT CONFIDENCE INTERVAL FOR THE DIFFERENCE IN MEANS"},
      {1, 15, "                           -4.9633      -1.0367"},
      {2, 14, "        95 PERCENT CONFIDENCE INTERVAL FOR THE DIFFERENCE IN MEANS"},
      {2, 16, "           EQUAL VAR.      -6.6471       0.6471"},
      {2, 17, "         UNEQUAL VAR.      -6.8887       0.8887"},
      {2, 19, "       95 PERCENT CONFIDENCE INTERVAL FOR THE RATIO OF THE VARIANCES"},
      {2, 21, "                            0.0247       2.5340"},
  };
  for (const auto& r : kRows) {
    SCOPED_TRACE(r.text);
    EXPECT_EQ(screens[r.screen].row(r.row), r.text);
  }
  EXPECT_NE(run.output.find("Data file not found - Retry or Abort (R Or A)? r"), std::string::npos);
}

TEST_F(TivarneProgram, EndOfInputEndsTheProgramAtAnyPrompt) {
  for (const char* script : {"", "\n", "\n1\n", "\n1\nNOPE\n", "\n2\nONE\nTWO\n"}) {
    SCOPED_TRACE(script);
    ::orv::testing::ProgramRun run = ::orv::testing::run_program_with("tivarne", script);
    EXPECT_EQ(run.exit_status, 0);
    EXPECT_TRUE(run.output.ends_with("=== TIVARNE end of input\n"));
  }
}

}  // namespace
}  // namespace orv
