// The built program, run headless with a script on its standard input in a folder of its
// own, as a batch user would run it.
#include <gtest/gtest.h>

#include <cstdlib>

#include "common/testing/program_run.h"
#include "common/testing/scratch_folder.h"

namespace orv {
namespace {

TEST(VelkoriProgram, HeadlessRunOfTheBuiltProgram) {
  if (!std::getenv("ORVANTIS_BIN")) GTEST_SKIP() << "ORVANTIS_BIN is set by CTest";
  testing::ScratchFolder folder;
  const testing::ProgramRun run =
      testing::run_program_with("velkori", "\n2\nN\n3\n1\n2\n5\n4\n\n1\n");
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_NE(run.output.find("\n     # OF PTS. =        5.00000          SKEWNESS =        0.00000"),
            std::string::npos);
  EXPECT_TRUE(run.output.ends_with("=== VELKORI end of input\n"));
  EXPECT_EQ(folder.contents("XXXX"), "3\r\n1\r\n2\r\n5\r\n4\r\n");
}

}  // namespace
}  // namespace orv
