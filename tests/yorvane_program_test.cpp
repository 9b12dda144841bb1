// The built yorvane program run as a user's shell pipe would run it, on the example data
// sets of fractions defective and defect counts.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/testing/program_run.h"
#include "common/testing/scratch_folder.h"
#include "common/testing/transcript.h"

namespace orv::yorvane {
namespace {

using testing::Frame;

class YorvaneProgramTest : public testing::ScratchFolderTest {
 protected:
  void SetUp() override {
    for (const char* name : {"FILES", "MASTER", "FRACDEF", "DEFECTS"}) {
      std::filesystem::copy(std::filesystem::path(ORVANTIS_EXAMPLES) / name, name);
    }
  }
  // The summary report after the chart of `script`: its centre line and limit rows.
  std::vector<std::string> report(const std::string& script) {
    const testing::ProgramRun run = testing::run_program_with("yorvane", script);
    EXPECT_EQ(run.exit_status, 0);
    const std::vector<Frame> frames = testing::frames_of(run.output);
    for (const Frame& frame : frames) {
      if (frame.find_row("SUMMARY REPORT")) return {frame.row(8), frame.row(10), frame.row(12)};
    }
    ADD_FAILURE() << "no report";
    return {};
  }
};

TEST_F(YorvaneProgramTest, FractionsDefectiveChartAsAPChartOfSubgroupsOfAHundred) {
  const std::string load = "\n3\nFRACDEF\n";
  const std::string indent(28, ' ');
  // Every fraction (at most 0.1) lies inside the limits, given the process fraction or not.
  EXPECT_EQ(
      report(load + "1\n1\n100\n.04\n\n"),
      (std::vector<std::string>{indent + "CENTER LINE :  .04", indent + "UPPER LIMIT :  .0987",
                                indent + "LOWER LIMIT :  0"}));
  EXPECT_EQ(
      report(load + "1\n2\n100\n\n"),
      (std::vector<std::string>{indent + "CENTER LINE :  .0468", indent + "UPPER LIMIT :  .1101",
                                indent + "LOWER LIMIT :  0"}));
}

TEST_F(YorvaneProgramTest, DefectCountsChartAsACChart) {
  const std::string load = "\n3\nDEFECTS\n";
  const std::string indent(28, ' ');
  EXPECT_EQ(report(load + "4\n1\n6\n\n"),
            (std::vector<std::string>{indent + "CENTER LINE :  6", indent + "UPPER LIMIT :  13.34",
                                      indent + "LOWER LIMIT :  0"}));
  EXPECT_EQ(report(load + "4\n2\n\n"), (std::vector<std::string>{indent + "CENTER LINE :  6.16",
                                                                 indent + "UPPER LIMIT :  13.60",
                                                                 indent + "LOWER LIMIT :  0"}));
}

TEST_F(YorvaneProgramTest, HeadlessPixelsShowTheChartAndMainStartsTheProgram) {
  const testing::ProgramRun run = testing::run_program_with("main", "11\n\n3\nDEFECTS\n4\n2\n", ".",
                                                            {{"ORVANTIS_PIXELS", "1"}});
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_TRUE(run.output.ends_with("=== YORVANE end of input\n"));
  const std::vector<Frame> frames = testing::frames_of(run.output);
  ASSERT_FALSE(frames.empty());
  const Frame& chart = frames.back();
  EXPECT_EQ(chart.header, "=== YORVANE graphics 320x200 wait key beep 1");
  ASSERT_EQ(chart.pixels.size(), 200u);
  EXPECT_EQ(chart.text(1, 20, 7), "C-CHART");
  // Subgroup 25 of 25 at x = 300; its 10 defects on a range of 0 to 13.6058: y = 60.
  EXPECT_EQ(chart.pixels[60][299], '3');
  EXPECT_EQ(chart.pixels[174][200], '2');
}

}  // namespace
}  // namespace orv::yorvane
