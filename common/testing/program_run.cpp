#include "common/testing/program_run.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace orv::testing {

namespace {
constexpr unsigned kRunSeconds = 60;
// Taken before any test changes into a scratch folder, to resolve a relative ORVANTIS_BIN.
const std::filesystem::path kStartFolder = std::filesystem::current_path();
}  // namespace

std::string program_folder() {
  const char* bin = std::getenv("ORVANTIS_BIN");
  if (!bin) throw std::runtime_error("ORVANTIS_BIN is not set: run the tests through ctest");
  // Absolute, since a run changes into its own working folder before the exec.
  return (kStartFolder / bin).lexically_normal().string();
}

ProgramRun run_program_with(const std::string& program, const std::string& script,
                            const std::string& folder,
                            const std::map<std::string, std::string>& env) {
  std::string path = program_folder() + "/" + program;
  int to_child[2], from_child[2];
  if (pipe(to_child) != 0 || pipe(from_child) != 0) throw std::runtime_error("pipe");
  pid_t pid = fork();
  if (pid == 0) {
    dup2(to_child[0], 0);
    dup2(from_child[1], 1);
    close(to_child[1]);
    close(from_child[0]);
    if (chdir(folder.c_str()) != 0) _exit(126);
    for (const auto& [name, value] : env) setenv(name.c_str(), value.c_str(), 1);
    // A pending alarm survives exec: a program that hangs ends by SIGALRM, not the test.
    alarm(kRunSeconds);
    execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(to_child[0]);
  close(from_child[1]);
  // A program may end before it has read the whole script; that is no failure of ours.
  signal(SIGPIPE, SIG_IGN);
  // The script is small; write it whole, then read until the last program closes its output.
  for (std::size_t done = 0; done < script.size();) {
    ssize_t n = write(to_child[1], script.data() + done, script.size() - done);
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  close(to_child[1]);
  ProgramRun run;
  char buffer[65536];
  for (ssize_t n; (n = read(from_child[0], buffer, sizeof buffer)) > 0;)
    run.output.append(buffer, n);
  close(from_child[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  run.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return run;
}

}  // namespace orv::testing
