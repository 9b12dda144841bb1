// The built program, run headless with a script on its standard input in a folder of its
// own, as a batch user would run it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "common/testing/program_run.h"
#include "common/testing/scratch_folder.h"
#include "common/testing/transcript.h"

namespace orv {
namespace {

using ::orv::testing::Frame;

class GistavoProgram : public ::testing::Test {
 protected:
  // The program runs in a scratch folder of its own, the current one.
  ::orv::testing::ProgramRun run(const std::string& script) const {
    return ::orv::testing::run_program_with("gistavo", script);
  }

  ::orv::testing::ScratchFolder folder_;
};

TEST_F(GistavoProgram, WorkedTablesToTheExit) {
  const std::string script =
      "\n"
      "3\n2,2\n10\n20\n30\n40\n\n"
      "2\n\n"
      "3\n3,3\n10\n10\n10\n10\n10\n10\n10\n10\n40\n\n"
      "2\n\n"
      "5\n";
  ::orv::testing::ProgramRun result = run(script);
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_EQ(result.output.find("end of input"), std::string::npos);  // it ended by the exit
  std::vector<Frame> waits = ::orv::testing::key_waits(::orv::testing::frames_of(result.output));
  ASSERT_EQ(waits.size(), 5u);  // start screen, then table and statistics screens twice
  const struct {
    std::size_t wait;
    int row;
    std::string text;
  } kRows[] = {
      {1, 5, "                         1 OBS   10.00   20.00    30.00"},
      {1, 6, "                           EXP   12.00   18.00"},
      {1, 11, "                        TOTAL    40.00   60.00   100.00"},
      {2, 9, "                     CHI SQUARE STATISTIC =   0.44643"},
      {2, 11, "                     DEGRESS OF FREEDOM =  1"},
      {2, 13, "                     PROBABILITY OF A LARGER VALUE = 0.50404"},
      {2, 15, "                     USING YATES CORRECTION FACTOR FOR A 2 BY 2 TABLE"},
      {3, 14, "                    TOTAL    30.00   30.00   60.00   120.00"},
      {4, 9, "                     CHI SQUARE STATISTIC =  13.33333"},
      {4, 11, "                     DEGRESS OF FREEDOM =  4"},
      {4, 13, "                     PROBABILITY OF A LARGER VALUE = 0.00976"},
      {4, 15, ""},
  };
  for (const auto& r : kRows) {
    SCOPED_TRACE(::testing::Message() << "wait " << r.wait << " row " << r.row);
    EXPECT_EQ(waits[r.wait].row(r.row), r.text);
  }
}

TEST_F(GistavoProgram, EndOfInputEndsTheProgramAtAnyPrompt) {
  for (const char* script : {"", "\n", "\n3\n", "\n3\n2,2\n1\n", "\n3\n9,9\n", "\n1\n"}) {
    SCOPED_TRACE(script);
    ::orv::testing::ProgramRun result = run(script);
    EXPECT_EQ(result.exit_status, 0);
    EXPECT_TRUE(result.output.ends_with("=== GISTAVO end of input\n"));
  }
}

TEST_F(GistavoProgram, OddAnswersEverywhereNeverShowANumberThatIsNot) {
  // Every kind of answer at every prompt the dialogue reaches: the program keeps asking,
  // never crashes, and no screen shows an infinite or undefined value.
  const std::vector<std::string> answers = {
      "",      "nan", "inf", "-inf", "1e30", "-1e30", "1e31", "1e400", "-0",     ",",
      "2,2,2", "abc", "2.5", "6",    "r",    "2,2",   "0",    "-5",    "1E-320", "3",
      "2",     "1",   "A",   "3",    "2,3",  "-1",    "1",    "0",     "0",      "4",
      "2",     "1",   "3",   "6,6",  "1e30", "-1e30", "1e-30"};
  std::string script = "\n";
  for (int round = 0; round < 4; ++round) {
    for (const std::string& answer : answers) script += answer + "\n";
  }
  ::orv::testing::ProgramRun result = run(script);
  EXPECT_EQ(result.exit_status, 0);
  int tables = 0;
  int statistics = 0;
  for (const Frame& frame : ::orv::testing::frames_of(result.output)) {
    for (std::string row : frame.rows) {
      tables += row.find("CLASS") != std::string::npos;
      statistics += row.find("CHI-SQUARED GOODNESS OF FIT TEST") != std::string::npos;
      // Typed answers are echoed after a question mark; only what the program printed counts.
      if (row.find('?') != std::string::npos) continue;
      std::transform(row.begin(), row.end(), row.begin(),
                     [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
      SCOPED_TRACE(row);
      EXPECT_EQ(row.find("nan"), std::string::npos);
      EXPECT_EQ(row.find("inf"), std::string::npos);
    }
  }
  EXPECT_GT(tables, 0);
  EXPECT_GT(statistics, 0);
}

}  // namespace
}  // namespace orv
