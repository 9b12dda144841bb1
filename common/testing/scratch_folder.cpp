/*
 * Makes a uniquely named folder, moves the whole process into it, and undoes both when the object
 * goes. The helpers join names to the stored path instead of using bare names. The current folder
 * belongs to the process, so nested objects must end in reverse order of creation for the first
 * folder to come back.
 */
#include "common/testing/scratch_folder.h"

#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace orv::testing {

ScratchFolder::ScratchFolder() : previous_(std::filesystem::current_path()) {
  std::string pattern = (std::filesystem::temp_directory_path() / "orvantis-XXXXXX").string();
  // mkdtemp replaces the X's in place, so the pattern must be a writable string and holds the real
  // name afterwards.
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch folder");
  folder_ = pattern;
  std::filesystem::current_path(folder_);
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  // Going back comes first, so that the process does not stand in the folder being deleted. The
  // error_code forms keep a failure from throwing out of the destructor.
  std::filesystem::current_path(previous_, ignored);
  std::filesystem::remove_all(folder_, ignored);
}

void ScratchFolder::write(const std::string& name, std::string_view text) const {
  std::ofstream(folder_ / name, std::ios::binary) << text;
}

void ScratchFolder::write_lines(const std::string& name,
                                const std::vector<std::string>& lines) const {
  std::ofstream file(folder_ / name, std::ios::binary);
  for (const std::string& line : lines) file << line << "\r\n";
}

std::string ScratchFolder::contents(const std::string& name) const {
  std::ifstream in(folder_ / name, std::ios::binary);
  if (!in) return "<missing>";
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> ScratchFolder::read_lines(const std::string& name) const {
  std::ifstream file(folder_ / name, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) {
    // Only one CR is dropped, so "a\r\n" gives "a".
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

bool ScratchFolder::exists(const std::string& name) const {
  std::error_code ignored;
  // symlink_status looks at the link itself; following it would report a dangling link as absent.
  return std::filesystem::symlink_status(folder_ / name, ignored).type() !=
         std::filesystem::file_type::not_found;
}

std::vector<std::string> ScratchFolder::entries() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace orv::testing
