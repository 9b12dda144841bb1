// A scratch current folder for tests that read and write files: made fresh under the
// system's temporary folder, entered for the life of the object, then left and removed.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace orv::testing {

/// A fresh empty folder, the current folder until the object goes; then the previous
/// current folder comes back and the folder is removed with everything in it.
class ScratchFolder {
 public:
  /// Throws std::runtime_error when no folder can be made.
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  /// The folder's absolute path.
  const std::filesystem::path& path() const { return folder_; }

  /// Writes `text` as the whole content of the file `name` of the folder.
  void write(const std::string& name, std::string_view text) const;
  /// Writes `lines` to the file `name`, each ended by CR LF.
  void write_lines(const std::string& name, const std::vector<std::string>& lines) const;
  /// The whole content of the file `name`; "<missing>" when there is none.
  std::string contents(const std::string& name) const;
  /// The lines of the file `name` (CR LF or LF ends); none when it is missing.
  std::vector<std::string> read_lines(const std::string& name) const;
  /// Whether the folder has an entry `name` of any kind (a dangling link counts).
  bool exists(const std::string& name) const;
  /// The names of the folder's entries, sorted.
  std::vector<std::string> entries() const;

 private:
  std::filesystem::path previous_;
  std::filesystem::path folder_;
};

/// A fixture whose every test runs in a scratch folder of its own.
class ScratchFolderTest : public ::testing::Test {
 protected:
  ScratchFolder folder_;
};

}  // namespace orv::testing
