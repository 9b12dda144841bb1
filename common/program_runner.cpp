#include "common/program_runner.h"

#include <dirent.h>
#include <signal.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <streambuf>

#include "common/headless_backend.h"
#include "common/snapshot_backend.h"
#include "common/terminal_backend.h"

namespace orv {

namespace {

constexpr char kStartFolderVariable[] = "ORVANTIS_START_FOLDER";

// Standard input read one byte at a time: a program hands the rest of a script to the
// next one by exec, so it must never have read ahead past the line it used.
class UnbufferedInput : public std::streambuf {
 protected:
  int_type underflow() override {
    for (;;) {
      ssize_t n = ::read(STDIN_FILENO, &byte_, 1);
      if (n == 1) {
        setg(&byte_, &byte_, &byte_ + 1);
        return traits_type::to_int_type(byte_);
      }
      if (n < 0 && errno == EINTR) continue;
      return traits_type::eof();
    }
  }

 private:
  char byte_ = 0;
};

std::string executable_folder() {
  std::string path(4096, '\0');
  ssize_t n = ::readlink("/proc/self/exe", path.data(), path.size() - 1);
  if (n <= 0) return ".";
  path.resize(static_cast<std::size_t>(n));
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

bool env_flag(const char* name) {
  const char* value = std::getenv(name);
  return value && std::strcmp(value, "1") == 0;
}

// Returns only when the exec failed, with its errno text.
std::string exec_program(const std::string& path) {
  std::cout.flush();
  char* args[] = {const_cast<char*>(path.c_str()), nullptr};
  ::execv(path.c_str(), args);
  return std::strerror(errno);
}

// The folder the system was started in: set by the launcher, which may change into the
// data folder before starting the first program, or else the first program's own folder.
// It is passed on, so every program of the chain resolves against the same folder.
std::string start_folder() {
  if (const char* start = std::getenv(kStartFolderVariable); start && *start == '/') return start;
  std::error_code error;
  std::string here = std::filesystem::current_path(error).string();
  if (!error) ::setenv(kStartFolderVariable, here.c_str(), 1);
  return here;
}

// The snapshot folder, resolved once and passed on as an absolute path; empty when unset.
std::string snapshot_folder() {
  const char* setting = std::getenv(kSnapshotVariable);
  std::string folder = resolve_snapshot_folder(setting ? setting : "", start_folder());
  if (!folder.empty()) ::setenv(kSnapshotVariable, folder.c_str(), 1);
  return folder;
}

// The device the screens are shown on: the terminal when standard input is one, a
// transcript on standard output otherwise; wrapped to keep pictures when a snapshot
// folder is set. Fails when the terminal cannot be taken over.
Result<std::unique_ptr<Backend>> choose_backend(std::string_view name, std::istream& input) {
  std::unique_ptr<Backend> backend;
  if (::isatty(STDIN_FILENO)) {
    Result<std::unique_ptr<Backend>> terminal = make_terminal_backend();
    if (!terminal) return terminal;
    backend = std::move(terminal.value());
  } else {
    backend = std::make_unique<HeadlessBackend>(input, std::cout, std::string(name),
                                                HeadlessOptions{env_flag("ORVANTIS_PIXELS")});
  }
  if (std::string folder = snapshot_folder(); !folder.empty()) {
    backend = std::make_unique<SnapshotBackend>(std::move(backend), folder, std::string(name));
  }
  return backend;
}

void set_up_console(Console& console, const std::string& folder) {
  console.set_program_finder(
      [folder](std::string_view program) { return !find_program(folder, program).empty(); });
}

// Runs the program's dialogue; the program it chained to, or nullopt when the system or
// the input ended.
std::optional<std::string> run_dialogue(Console& console, void (*body)(Console&)) {
  try {
    body(console);
  } catch (const ChainRequest& request) {
    return request.program;
  } catch (const ProgramEnd&) {
  } catch (const EndOfInput&) {
  }
  return std::nullopt;
}

// Gives the device back and, after a chain, starts the next program in this process.
// Returns the exit status when this process is still there to end.
int carry_out_chain(const std::optional<std::string>& next, std::unique_ptr<Backend> backend,
                    const std::string& folder) {
  if (!next) {
    backend->release();
    return 0;
  }
  std::string path = find_program(folder, *next);
  std::string error = "no such program";
  if (!path.empty()) {
    backend->release();
    error = exec_program(path);
  }
  // The terminal is given back whole first, so the message stays on the shell's screen.
  backend.reset();
  std::cerr << "cannot start " << *next << ": " << error << '\n';
  return 1;
}

}  // namespace

std::string find_program(const std::string& folder, std::string_view program) {
  if (program.empty() || program.find('/') != std::string_view::npos) return {};
  std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), ::closedir);
  if (!dir) return {};
  std::string wanted(program);
  while (dirent* entry = ::readdir(dir.get())) {
    if (::strcasecmp(entry->d_name, wanted.c_str()) != 0) continue;
    std::string path = folder + "/" + entry->d_name;
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
        ::access(path.c_str(), X_OK) == 0) {
      return path;
    }
  }
  return {};
}

int run_program(std::string_view name, int argc, char** argv, void (*body)(Console&)) {
  (void)argc;
  (void)argv;
  // A file-size limit then fails the write (EFBIG) instead of killing the program without
  // a word: the store reports it as a full disk and cuts the file back to whole lines.
  ::signal(SIGXFSZ, SIG_IGN);
  UnbufferedInput input_buffer;
  std::istream input(&input_buffer);
  Result<std::unique_ptr<Backend>> chosen = choose_backend(name, input);
  if (!chosen) {
    std::cerr << name << ": " << chosen.error().message << '\n';
    return 1;
  }
  std::unique_ptr<Backend> backend = std::move(chosen.value());
  const std::string folder = executable_folder();
  Console console(*backend, std::string(name));
  set_up_console(console, folder);
  return carry_out_chain(run_dialogue(console, body), std::move(backend), folder);
}

}  // namespace orv
