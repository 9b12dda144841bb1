#include "common/testing/program_run.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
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

namespace {

// Standard error goes to `errors_fd` when it is not -1.
ProgramRun run(const std::string& program, const std::vector<std::string>& args,
               const std::string& script, const std::string& folder,
               const std::map<std::string, std::string>& env, int errors_fd) {
  std::string path = program_folder() + "/" + program;
  std::vector<char*> argv{path.data()};
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  int to_child[2], from_child[2];
  if (pipe(to_child) != 0 || pipe(from_child) != 0) throw std::runtime_error("pipe");
  pid_t pid = fork();
  if (pid == 0) {
    dup2(to_child[0], 0);
    dup2(from_child[1], 1);
    if (errors_fd != -1) dup2(errors_fd, 2);
    close(to_child[1]);
    close(from_child[0]);
    if (chdir(folder.c_str()) != 0) _exit(126);
    for (const auto& [name, value] : env) setenv(name.c_str(), value.c_str(), 1);
    // A pending alarm survives exec: a program that hangs ends by SIGALRM, not the test.
    alarm(kRunSeconds);
    execv(path.c_str(), argv.data());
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
  ProgramRun result;
  char buffer[65536];
  for (ssize_t n; (n = read(from_child[0], buffer, sizeof buffer)) > 0;)
    result.output.append(buffer, n);
  close(from_child[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  result.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return result;
}

}  // namespace

ProgramRun run_program_with(const std::string& program, const std::string& script,
                            const std::string& folder,
                            const std::map<std::string, std::string>& env) {
  return run(program, {}, script, folder, env, -1);
}

ProgramRun run_command_with(const std::string& program, const std::vector<std::string>& args,
                            const std::string& script, const std::string& folder) {
  // A file, not a pipe: read after the end, it cannot fill up while standard output is read.
  FILE* errors = std::tmpfile();
  if (!errors) throw std::runtime_error("tmpfile");
  ProgramRun result = run(program, args, script, folder, {}, fileno(errors));
  std::rewind(errors);
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, errors)) > 0;)
    result.errors.append(buffer, n);
  std::fclose(errors);
  return result;
}

}  // namespace orv::testing
