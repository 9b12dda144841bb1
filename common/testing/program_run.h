// Runs a built program of the family with a script on its standard input, as a user's
// shell pipe would, and collects everything it wrote to its standard output.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace orv::testing {

/// What a run of a built program gave.
struct ProgramRun {
  std::string output;    ///< its standard output: the frames of every program chained to
  int exit_status = -1;  ///< 128 + the signal when a signal ended it
  std::string errors;    ///< its standard error (run_command_with only)
};

/// The folder of the built programs (from ORVANTIS_BIN, which CTest sets); throws
/// std::runtime_error when it is not set.
std::string program_folder();

/// Runs `program` from the built programs in the working folder `folder` with `script` as
/// its standard input and `env` added to its environment. A run still going after a
/// minute is ended by SIGALRM (exit status 142).
ProgramRun run_program_with(const std::string& program, const std::string& script,
                            const std::string& folder = ".",
                            const std::map<std::string, std::string>& env = {});

/// As run_program_with, with the command-line arguments `args`, and standard error kept
/// apart in `errors`.
ProgramRun run_command_with(const std::string& program, const std::vector<std::string>& args,
                            const std::string& script, const std::string& folder = ".");

}  // namespace orv::testing
