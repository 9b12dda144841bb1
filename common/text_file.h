// Sequential text files in the current directory: CR LF line ends on writing; LF-only
// lines and a missing last line end accepted on reading.
#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

/// A failure with its context, e.g. "SALES: No such file or directory".
struct FileError {
  std::string message;
};

/// Longest line a reader keeps; the rest of a longer line is dropped.
inline constexpr std::size_t kMaxLineLength = 65536;

/// Reads items: leading blanks skipped, an item ends at a comma or the line end, and a
/// pair of surrounding double quotes is removed.
class TextFileReader {
 public:
  /// nullopt with `error` set when the file cannot be opened.
  static std::optional<TextFileReader> open(const std::string& path, FileError* error);
  /// True when no item is left.
  bool at_end();
  /// The next item; nullopt at the end of the file.
  std::optional<std::string> read_item();
  /// The line (1-based) the last item came from.
  int line_number() const { return line_number_; }

 private:
  struct Closer {
    void operator()(std::FILE* f) const { std::fclose(f); }
  };
  explicit TextFileReader(std::FILE* file) : file_(file) {}
  bool fill_line();

  std::unique_ptr<std::FILE, Closer> file_;
  std::string line_;
  std::size_t pos_ = 0;
  bool have_line_ = false;
  bool eof_ = false;
  int line_number_ = 0;
};

enum class WriteMode { kTruncate, kAppend };

/// Writes lines ended by CR LF.
class TextFileWriter {
 public:
  static std::optional<TextFileWriter> open(const std::string& path, WriteMode mode,
                                            FileError* error);
  /// False with `error` set when the system refuses the write.
  bool write_line(std::string_view text, FileError* error);
  /// Flushes and closes; false with `error` set when data could not be written.
  bool close(FileError* error);

 private:
  struct Closer {
    void operator()(std::FILE* f) const { std::fclose(f); }
  };
  TextFileWriter(std::FILE* file, std::string path) : file_(file), path_(std::move(path)) {}
  std::unique_ptr<std::FILE, Closer> file_;
  std::string path_;
};

/// Replaces the file with `lines` so that a crash or a full disk leaves either the old file
/// or the new one whole: a temporary file in the same folder, flushed to disk, renamed.
bool write_file_atomically(const std::string& path, const std::vector<std::string>& lines,
                           FileError* error);

/// Removes a file; a file that is already gone is not an error.
bool file_delete(const std::string& path, FileError* error);

/// True when `path` names an existing file of any kind.
bool file_exists(const std::string& path);

}  // namespace orv
