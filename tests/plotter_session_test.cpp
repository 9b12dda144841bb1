// The plotter setting as a user meets it: the built program reads ORVANTIS_COM1 at each
// drawing, so where "P" sends a histogram is chosen outside the program.
#include <gtest/gtest.h>

#include <string>

#include "common/testing/program_run.h"
#include "common/testing/scratch_folder.h"
#include "common/testing/transcript.h"

namespace orv::testing {
namespace {

// Loads TEN, draws its histogram, presses "P", then one more key.
const std::string kScript = "\n3\nTEN\n\n2\n0,10,5\nP\nx\n";

void write_ten(const ScratchFolder& folder) {
  folder.write_lines("FILES", {"\"TEN\""});
  folder.write_lines("MASTER", {"\"TEN\""});
  folder.write_lines("TEN", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"});
}

// The index of the histogram's frame that took the key "P"; the next frame follows the
// drawing. frames.size() when there is none.
std::size_t histogram_frame(const std::vector<Frame>& frames) {
  for (std::size_t i = 0; i + 1 < frames.size(); ++i) {
    if (frames[i].header.find("graphics") != std::string::npos && frames[i].waits_for_key() &&
        frames[i].find_row("FREQUENCY HISTOGRAM") != 0) {
      return i;
    }
  }
  return frames.size();
}

TEST(PlotterSession, SettingChoosesWhereTheDrawingGoes) {
  struct Case {
    const char* com1;  // nullptr: unset
    std::string header_end;
    std::string bottom_row;
    const char* file;
  };
  // An empty bottom row: the graph's own, as before the drawing.
  const Case cases[] = {
      {nullptr, "wait key plot plots/plot-0001.hpgl", "", "plots/plot-0001.hpgl"},
      {"", "wait key plot plots/plot-0001.hpgl", "", "plots/plot-0001.hpgl"},
      {"capture.hpgl", "wait key plot capture.hpgl", "", "capture.hpgl"},
      {"FILES", "wait key", "ORVANTIS_COM1 NAMES DATA FILE FILES", nullptr},
      {"TEN", "wait key", "ORVANTIS_COM1 NAMES DATA FILE TEN", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.com1 ? c.com1 : "unset");
    ScratchFolder folder;
    write_ten(folder);
    std::map<std::string, std::string> env;
    if (c.com1) env["ORVANTIS_COM1"] = c.com1;
    ProgramRun run = run_program_with("velkori", kScript, ".", env);
    EXPECT_EQ(run.exit_status, 0);
    std::vector<Frame> frames = frames_of(run.output);
    std::size_t graph = histogram_frame(frames);
    ASSERT_LT(graph, frames.size()) << run.output;
    const Frame& after = frames[graph + 1];
    const std::string& header = after.header;
    EXPECT_EQ(header.substr(header.size() - std::min(header.size(), c.header_end.size())),
              c.header_end);
    EXPECT_EQ(after.row(25), c.bottom_row.empty() ? frames[graph].row(25) : c.bottom_row);
    if (c.file) {
      EXPECT_NE(folder.contents(c.file).find("SP0;DF"), std::string::npos);
    } else {
      EXPECT_FALSE(folder.exists("plots"));
    }
    // The data files are as they were, whatever the setting.
    EXPECT_EQ(folder.contents("FILES"), "\"TEN\"\r\n");
    EXPECT_EQ(folder.contents("TEN"), "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n");
  }
}

}  // namespace
}  // namespace orv::testing
