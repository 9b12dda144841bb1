// Runs a built program of the family with a script on its standard input, as a user's
// shell pipe would, and collects everything it wrote.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace orv::testing {

struct ProgramRun {
  std::string output;
  int exit_status = -1;
};

/// The folder of the built programs (from ORVANTIS_BIN).
std::string program_folder();

/// Runs `program` from the built programs in the working folder `folder` with `script` as
/// its standard input and `env` added to its environment.
ProgramRun run_program_with(const std::string& program, const std::string& script,
                            const std::string& folder = ".",
                            const std::map<std::string, std::string>& env = {});

/// The frames of a headless transcript, each as its header line and its rows.
struct Frame {
  std::string header;
  std::vector<std::string> rows;
};
std::vector<Frame> frames_of(const std::string& output);

/// A fresh empty folder under the system's temporary folder.
std::string make_temp_folder();

}  // namespace orv::testing
