// The built questra program run as a user's shell pipe would run it.
#include <gtest/gtest.h>

#include <string>

#include "common/testing/program_run.h"
#include "common/testing/transcript.h"

namespace orv {
namespace {

TEST(QuestraProgram, HeadlessPixelsShowTheCurveThroughTwoOverE) {
  const testing::ProgramRun run =
      testing::run_program_with("questra", "\n1\n50\n1\n", ".", {{"ORVANTIS_PIXELS", "1"}});
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_TRUE(run.output.ends_with("=== QUESTRA end of input\n"));
  const std::vector<testing::Frame> frames = testing::frames_of(run.output);
  ASSERT_GE(frames.size(), 5u);
  const testing::Frame& graph = frames[4];
  EXPECT_EQ(graph.header, "=== QUESTRA graphics 320x200 wait key beep 1");
  ASSERT_EQ(graph.rows.size(), 25u);
  ASSERT_EQ(graph.pixels.size(), 200u);
  EXPECT_EQ(graph.rows[3].substr(23, 11), "N= 50  C= 1");
  // p = 0.02 is x = 73; the acceptance 2/e is y = 180 - 160 x 2/e = 62.28, pixel 62.
  EXPECT_EQ(graph.pixels[62][73], '1');
  EXPECT_EQ(graph.pixels[100][25], '2');
}

TEST(QuestraProgram, ReturnsToTheMainDirectory) {
  const testing::ProgramRun run = testing::run_program_with("questra", "\n5\n");
  // MAIN is a sibling program: the session goes on there until the script runs out.
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_NE(run.output.find("=== MAIN"), std::string::npos);
}

}  // namespace
}  // namespace orv
