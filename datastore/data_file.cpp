#include "datastore/data_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>

#include "common/input_parse.h"

namespace orv {
namespace {

StoreError os_error(StoreFailure failure, const std::string& name) {
  return {failure, name + ": " + std::strerror(errno)};
}

StoreError too_many(const std::string& name) {
  return {StoreFailure::kBadData,
          name + ": more than " + std::to_string(kMaxObservations) + " observations"};
}

Result<TextFileReader> open_data_file(const std::string& name) {
  FileError error;
  std::optional<TextFileReader> reader = TextFileReader::open(name, &error);
  if (!reader) return StoreError{StoreFailure::kCannotOpen, error.message};
  return std::move(*reader);
}

StoreError not_a_number(const std::string& name, int line) {
  return {StoreFailure::kBadData, name + " line " + std::to_string(line) + ": not a number"};
}

bool is_blank(const std::string& item) {
  return item.find_first_not_of(" \t") == std::string::npos;
}

// Reads every item through `parse` (parse_double or parse_float); the first item that is
// no number stops the reading with the file and line named. Blank lines at the very end,
// as a text editor may leave them, hold nothing and are passed over; a blank item before
// another value is an error, since it cannot say which number it stood for.
template <class T, class Parse>
Result<std::vector<T>> read_numbers(const std::string& name, Parse parse) {
  Result<TextFileReader> reader = open_data_file(name);
  if (!reader) return reader.error();
  std::vector<T> values;
  int first_blank_line = 0;
  while (std::optional<std::string> item = reader.value().read_item()) {
    if (is_blank(*item)) {
      if (first_blank_line == 0) first_blank_line = reader.value().line_number();
      continue;
    }
    if (first_blank_line != 0) return not_a_number(name, first_blank_line);
    std::optional<T> value = parse(*item);
    if (!value) return not_a_number(name, reader.value().line_number());
    if (values.size() == kMaxObservations) return too_many(name);
    values.push_back(*value);
  }
  return values;
}

}  // namespace

std::string observation_text(double value) {
  char buffer[400];
  double magnitude = std::fabs(value);
  // Fixed notation reads best where it stays short; beyond, the exponent keeps it short.
  bool fixed = magnitude == 0.0 || (magnitude >= 1e-5 && magnitude < 1e16);
  std::to_chars_result out =
      std::to_chars(buffer, buffer + sizeof buffer, value,
                    fixed ? std::chars_format::fixed : std::chars_format::scientific);
  std::string text(buffer, out.ptr);
  for (char& c : text) {
    if (c == 'e') c = 'E';
  }
  return text;
}

Result<std::vector<std::string>> read_data_items(const std::string& name) {
  Result<TextFileReader> reader = open_data_file(name);
  if (!reader) return reader.error();
  std::vector<std::string> items;
  while (std::optional<std::string> item = reader.value().read_item()) {
    if (items.size() == kMaxObservations) return too_many(name);
    items.push_back(std::move(*item));
  }
  return items;
}

Result<std::vector<double>> read_observations(const std::string& name) {
  return read_numbers<double>(name, [](std::string_view item) { return parse_double(item); });
}

Result<std::vector<float>> read_single_observations(const std::string& name) {
  return read_numbers<float>(name, [](std::string_view item) { return parse_float(item); });
}

Result<DataFileWriter> DataFileWriter::open(const std::string& name, DataFileMode mode) {
  if (mode == DataFileMode::kCreateNew) {
    // O_EXCL refuses any existing entry, a dangling link included, with no window in which
    // another file could appear and be overwritten.
    int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
    if (fd < 0) return os_error(StoreFailure::kSystem, name);
    ::close(fd);
    return DataFileWriter(name);
  }
  FileError error;
  std::optional<TextFileWriter> writer = TextFileWriter::open(name, WriteMode::kTruncate, &error);
  if (!writer || !writer->close(&error)) return StoreError{StoreFailure::kSystem, error.message};
  return DataFileWriter(name);
}

// Each observation is appended and the file closed again at once, so that what was typed
// is on disk even if the program is stopped before the entry ends, and a full disk is
// reported at the point that did not fit.
Status DataFileWriter::write(double value) {
  const std::string line = observation_text(value);
  FileError error;
  std::optional<TextFileWriter> writer = TextFileWriter::open(name_, WriteMode::kAppend, &error);
  if (!writer || !writer->write_line(line, &error) || !writer->close(&error)) {
    // A part of the line may have reached the file ("12" of "123.5"), which would read
    // back as a value never typed: cut the file back to the lines written whole.
    if (writer) ::truncate(name_.c_str(), static_cast<off_t>(size_));
    return StoreError{StoreFailure::kSystem, error.message};
  }
  size_ += line.size() + 2;
  ++count_;
  return Done{};
}

Status delete_data_file(const std::string& name) {
  FileError error;
  if (!file_delete(name, &error)) return StoreError{StoreFailure::kSystem, error.message};
  return Done{};
}

}  // namespace orv
