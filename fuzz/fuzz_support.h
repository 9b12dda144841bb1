// What the fuzz targets share: a check that stops the run, and a private folder for the
// targets that read files.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace orv::fuzz {

/// Ends the run (libFuzzer then keeps the input) when `condition` does not hold.
inline void require(bool condition) {
  if (!condition) std::abort();
}

/// A folder of this run's own, made at the first call and removed at the end. The path is
/// kept for the whole run (never freed), so the removal at exit can still read it.
inline const std::string& folder() {
  static const std::string* path = [] {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "orvantis-fuzz-XXXXXX").string();
    require(::mkdtemp(pattern.data()) != nullptr);
    auto* kept = new std::string(pattern);
    std::atexit([] { std::filesystem::remove_all(folder()); });
    return kept;
  }();
  return *path;
}

/// Writes the input as the file `name` of the folder; its path.
inline std::string write_input(const std::uint8_t* data, std::size_t size,
                               const std::string& name) {
  std::string path = folder() + "/" + name;
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  return path;
}

}  // namespace orv::fuzz
