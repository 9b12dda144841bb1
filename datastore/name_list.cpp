#include "datastore/name_list.h"

#include "common/cp437.h"
#include "common/text_file.h"

namespace orv {

std::string quoted_name(std::string_view name) {
  std::string line;
  line.reserve(name.size() + 2);
  line += '"';
  line += name;
  line += '"';
  return line;
}

Result<std::vector<std::string>> read_name_list(const std::string& path) {
  std::vector<std::string> names;
  // A list that was never written holds no names; appending would create it.
  if (!file_exists(path)) return names;
  FileError open_error;
  std::optional<TextFileReader> reader = TextFileReader::open(path, &open_error);
  if (!reader) {
    return Error{open_error.not_plain ? Failure::kNotAFile : Failure::kCannotOpen,
                 open_error.message};
  }
  while (std::optional<std::string_view> item = reader->read_item()) {
    if (item->empty()) continue;
    if (names.size() == kMaxNames) {
      return Error{Failure::kBadData, path + ": more than " + std::to_string(kMaxNames) + " names"};
    }
    // Names are UTF-8; a list written in the old code page reads as the same names.
    names.push_back(utf8_from_text(*item));
  }
  if (reader->failure()) return Error{Failure::kBadData, reader->failure()->message};
  return names;
}

Status write_name_list(const std::string& path, const std::vector<std::string>& names) {
  std::vector<std::string> lines;
  lines.reserve(names.size());
  for (const std::string& name : names) lines.push_back(quoted_name(name));
  FileError error;
  if (!write_file_atomically(path, lines, &error)) {
    return Error{Failure::kSystem, error.message};
  }
  return Done{};
}

}  // namespace orv
