#include "common/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace orv {

namespace {

FileError os_error(const std::string& path) { return {path + ": " + std::strerror(errno)}; }

}  // namespace

std::optional<TextFileReader> TextFileReader::open(const std::string& path, FileError* error) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) {
    if (error) *error = os_error(path);
    return std::nullopt;
  }
  struct stat info {};
  if (fstat(fileno(file), &info) == 0 && S_ISDIR(info.st_mode)) {
    std::fclose(file);
    if (error) *error = {path + ": is a folder, not a file"};
    return std::nullopt;
  }
  return TextFileReader(file);
}

// Reads the next physical line into line_; a CR before the LF and a missing last line end
// are both accepted. Only the first kMaxLineLength bytes of a line are kept, so a file
// with no line ends cannot exhaust memory.
bool TextFileReader::fill_line() {
  line_.clear();
  pos_ = 0;
  int ch;
  bool any = false;
  while ((ch = std::fgetc(file_.get())) != EOF) {
    any = true;
    if (ch == '\n') break;
    if (line_.size() < kMaxLineLength) line_ += static_cast<char>(ch);
  }
  if (!any) {
    eof_ = true;
    have_line_ = false;
    return false;
  }
  if (!line_.empty() && line_.back() == '\r') line_.pop_back();
  ++line_number_;
  have_line_ = true;
  return true;
}

bool TextFileReader::at_end() {
  if (have_line_) return false;
  if (eof_) return true;
  return !fill_line();
}

std::optional<std::string> TextFileReader::read_item() {
  if (at_end()) return std::nullopt;
  while (pos_ < line_.size() && line_[pos_] == ' ') ++pos_;
  std::string item;
  if (pos_ < line_.size() && line_[pos_] == '"') {
    std::size_t close = line_.find('"', pos_ + 1);
    if (close == std::string::npos) close = line_.size();
    item = line_.substr(pos_ + 1, close - pos_ - 1);
    pos_ = close + 1;
    std::size_t comma = line_.find(',', std::min(pos_, line_.size()));
    pos_ = comma == std::string::npos ? line_.size() : comma + 1;
    if (comma == std::string::npos) have_line_ = false;
    return item;
  }
  std::size_t comma = line_.find(',', pos_);
  if (comma == std::string::npos) {
    item = line_.substr(pos_);
    have_line_ = false;
  } else {
    item = line_.substr(pos_, comma - pos_);
    pos_ = comma + 1;
  }
  return item;
}

std::optional<TextFileWriter> TextFileWriter::open(const std::string& path, WriteMode mode,
                                                   FileError* error) {
  std::FILE* file = std::fopen(path.c_str(), mode == WriteMode::kAppend ? "ab" : "wb");
  if (!file) {
    if (error) *error = os_error(path);
    return std::nullopt;
  }
  return TextFileWriter(file, path);
}

bool TextFileWriter::write_line(std::string_view text, FileError* error) {
  if (std::fwrite(text.data(), 1, text.size(), file_.get()) != text.size() ||
      std::fputs("\r\n", file_.get()) == EOF) {
    if (error) *error = os_error(path_);
    return false;
  }
  return true;
}

bool TextFileWriter::close(FileError* error) {
  std::FILE* file = file_.release();
  if (!file) return true;
  bool ok = std::fflush(file) == 0;
  if (!ok && error) *error = os_error(path_);
  if (std::fclose(file) != 0 && ok) {
    ok = false;
    if (error) *error = os_error(path_);
  }
  return ok;
}

bool write_file_atomically(const std::string& path, const std::vector<std::string>& lines,
                           FileError* error) {
  std::string temp = path + ".tmp-XXXXXX";
  int fd = mkstemp(temp.data());
  if (fd < 0) {
    if (error) *error = os_error(path);
    return false;
  }
  std::string text;
  for (const auto& line : lines) text += line + "\r\n";
  bool ok = true;
  for (std::size_t done = 0; ok && done < text.size();) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    ok = n > 0;
    if (ok) done += static_cast<std::size_t>(n);
  }
  // mkstemp makes the file private; give it the mode a newly created file would have.
  mode_t mask = ::umask(0);
  ::umask(mask);
  ok = ok && fchmod(fd, 0666 & ~mask) == 0 && fsync(fd) == 0;
  if (!ok && error) *error = os_error(path);
  if (::close(fd) != 0 && ok) {
    ok = false;
    if (error) *error = os_error(path);
  }
  if (ok && std::rename(temp.c_str(), path.c_str()) != 0) {
    ok = false;
    if (error) *error = os_error(path);
  }
  if (!ok) ::unlink(temp.c_str());
  return ok;
}

bool file_delete(const std::string& path, FileError* error) {
  if (::unlink(path.c_str()) == 0 || errno == ENOENT) return true;
  if (error) *error = os_error(path);
  return false;
}

bool file_exists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0;
}

}  // namespace orv
