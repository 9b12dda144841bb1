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
  Result<TextFileReader> reader = TextFileReader::open(path);
  if (!reader) return reader.error();
  while (std::optional<std::string_view> item = reader.value().read_item()) {
    if (item->empty()) continue;
    if (names.size() == kMaxNames) {
      return Error{Failure::kBadData, path + ": more than " + std::to_string(kMaxNames) + " names"};
    }
    // Names are UTF-8; a list written in the old code page reads as the same names.
    names.push_back(utf8_from_text(*item));
  }
  if (reader.value().failure()) {
    return Error{Failure::kBadData, reader.value().failure()->message};
  }
  return names;
}

Status write_name_list(const std::string& path, const std::vector<std::string>& names) {
  std::vector<std::string> lines;
  lines.reserve(names.size());
  for (const std::string& name : names) lines.push_back(quoted_name(name));
  return write_file_atomically(path, lines);
}

}  // namespace orv
