#include "plotter/preview_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ostream>

#include "common/text_file.h"
#include "plotter/svg_picture.h"

namespace orv::plotter {
namespace {

bool ends_with(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// Writes and closes `fd`; a failure of either is the file's error.
Status finish(int fd, std::string_view content, const std::string& path) {
  Status written = write_all(fd, content) ? Status(Done{}) : errno_error(path);
  if (written && ::fsync(fd) != 0 && errno != EINVAL) written = errno_error(path);
  if (::close(fd) != 0 && written) return errno_error(path);
  return written;
}

}  // namespace

std::string svg_path_for(std::string_view hpgl_path) {
  std::string path(hpgl_path);
  for (std::string_view end : {".hpgl", ".hgl", ".plt", ".HPGL", ".HGL", ".PLT"}) {
    if (ends_with(path, end) && path.size() > end.size() &&
        path[path.size() - end.size() - 1] != '/') {
      path.resize(path.size() - end.size());
      break;
    }
  }
  return path + ".svg";
}

Result<std::string> read_stream(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return errno_error(path, Failure::kCannotOpen);
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return Error{Failure::kNotAFile, path + ": not a plain file"};
  }
  std::string bytes;
  char buffer[65536];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      Error error = errno_error(path);
      ::close(fd);
      return error;
    }
    if (n == 0) break;
    if (bytes.size() + static_cast<std::size_t>(n) > kMaxStreamBytes) {
      ::close(fd);
      return Error{Failure::kBadData, path + ": longer than 64 MiB"};
    }
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return bytes;
}

Status write_new_file(const std::string& path, std::string_view content) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return errno_error(path, Failure::kCannotOpen);
  return finish(fd, content, path);
}

Status replace_file(const std::string& path, std::string_view content) {
  std::size_t slash = path.find_last_of('/');
  std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
  std::string temporary =
      (slash == std::string::npos ? std::string() : folder) + ".orvantis-preview-XXXXXX";
  int fd = ::mkstemp(temporary.data());
  if (fd < 0) return errno_error(folder, Failure::kCannotOpen);
  ::fchmod(fd, 0644);
  if (Status written = finish(fd, content, temporary); !written) {
    ::unlink(temporary.c_str());
    return written;
  }
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    Error error = errno_error(path);
    ::unlink(temporary.c_str());
    return error;
  }
  return Done{};
}

int preview_program(int argc, const char* const* argv, std::ostream& err) {
  if (argc < 2 || argc > 3) {
    err << "usage: orvantis-preview FILE.hpgl [FILE.svg]\n"
           "Writes the picture of an HP-GL stream as an SVG page (A4 landscape).\n";
    return 2;
  }
  const std::string input = argv[1];
  const std::string output = argc == 3 ? argv[2] : svg_path_for(input);
  Result<std::string> stream = read_stream(input);
  if (!stream) {
    err << "orvantis-preview: " << stream.error().message << '\n';
    return 1;
  }
  struct stat in_info {
  }, out_info{};
  if (::stat(input.c_str(), &in_info) == 0 && ::stat(output.c_str(), &out_info) == 0 &&
      in_info.st_dev == out_info.st_dev && in_info.st_ino == out_info.st_ino) {
    err << "orvantis-preview: " << output << ": is the HP-GL file itself\n";
    return 1;
  }
  if (Status written = replace_file(output, svg_preview(stream.value())); !written) {
    err << "orvantis-preview: " << written.error().message << '\n';
    return 1;
  }
  return 0;
}

}  // namespace orv::plotter
