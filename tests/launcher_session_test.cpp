// The orvantis command as a user's shell runs it: answers in the shell, data sets brought
// in, and the programs started in the current folder.
#include <gtest/gtest.h>

#include "common/testing/program_run.h"
#include "common/testing/scratch_folder.h"
#include "common/testing/transcript.h"

namespace orv::testing {
namespace {

ProgramRun orvantis(const std::vector<std::string>& args, const std::string& input = "") {
  return run_command_with("orvantis", args, input);
}

TEST(Launcher, HelpAndVersionAnswerInTheShell) {
  ProgramRun version = orvantis({"--version"});
  EXPECT_EQ(version.exit_status, 0);
  EXPECT_EQ(version.output.rfind("orvantis ", 0), 0u) << version.output;
  ProgramRun help = orvantis({"--help"});
  EXPECT_EQ(help.exit_status, 0);
  for (const char* command : {"import", "export", "list", "examples"}) {
    EXPECT_NE(help.output.find(command), std::string::npos) << command;
  }
  EXPECT_EQ(help.output.find("==="), std::string::npos);
  ProgramRun wrong = orvantis({"imprt"});
  EXPECT_EQ(wrong.exit_status, 2);
  EXPECT_NE(wrong.errors.find("imprt"), std::string::npos) << wrong.errors;
}

TEST(Launcher, AnEmptyFolderIsExplainedBeforeTheProgramsStart) {
  ScratchFolder folder;
  ProgramRun run = orvantis({}, "\n16\n");
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_NE(run.errors.find("There are no data sets in this folder."), std::string::npos);
  EXPECT_NE(run.errors.find("orvantis examples"), std::string::npos);
  std::vector<Frame> frames = frames_of(run.output);
  ASSERT_EQ(frames.size(), 2u) << run.output;
  EXPECT_EQ(frames[0].header.rfind("=== TITLE ", 0), 0u);
  EXPECT_EQ(frames[1].header.rfind("=== MAIN ", 0), 0u);

  ASSERT_EQ(orvantis({"examples"}).exit_status, 0);
  ProgramRun with_data = orvantis({}, "\n16\n");
  EXPECT_EQ(with_data.errors, "");
  ProgramRun list = orvantis({"list"});
  EXPECT_NE(list.output.find("FILLWEIGHT  50\n"), std::string::npos) << list.output;
}

// A data set imported from a spreadsheet's CSV loads where the programs read data sets.
TEST(Launcher, AnImportedDataSetLoadsInThePrograms) {
  ScratchFolder folder;
  std::string table = "part;length;defective\r\n";
  for (int part = 1; part <= 12; ++part) {
    table += std::to_string(part) + ";" + std::to_string(part + 10) + ";0." +
             (part < 10 ? "0" : "") + std::to_string(part) + "\r\n";
  }
  folder.write("parts.csv", table);
  // "LENGTHμ" is typed with the Greek mu, which the screen shows (and takes) as its µ.
  const std::pair<const char*, const char*> imports[] = {
      {"PARTS", "length"}, {"FRACTIONS", "defective"}, {"LENGTH\u03bc", "length"}};
  for (const auto& [name, column] : imports) {
    ProgramRun import = orvantis({"import", name, "parts.csv", "--column", column});
    ASSERT_EQ(import.exit_status, 0) << import.errors;
  }
  const struct {
    const char* program;
    const char* script;
    const char* shown;
  } cases[] = {
      {"velkori", "\n3\nPARTS\n\n1\n",
       "MINIMUM =       11.00000              MEAN =       16.50000"},
      {"tivarne", "\n1\nPARTS\n.05\n\n", "MEAN                         16.5000"},
      {"peludra", "\n3\nPARTS\n3\n1\n", "2.363   2.554   2.745   2.936 3.127"},
      {"yorvane", "\n3\nFRACTIONS\n1\n2\n100\n\n", "CENTER LINE :  .065"},
      {"velkori", "\n3\nLENGTH\u00b5\n\n1\n",
       "MINIMUM =       11.00000              MEAN =       16.50000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.program);
    ProgramRun run = run_program_with(c.program, c.script);
    EXPECT_EQ(run.exit_status, 0);
    EXPECT_NE(run.output.find(c.shown), std::string::npos) << run.output;
  }
}

}  // namespace
}  // namespace orv::testing
