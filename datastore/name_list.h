// The index file "FILES" and the master list "MASTER": one data-set name per line between
// double quotes, CR LF, in the order the names were added.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "common/result.h"

namespace orv {

inline constexpr std::string_view kIndexFile = "FILES";
inline constexpr std::string_view kMasterList = "MASTER";
/// Where typed observations go when the user chooses not to save them; never listed.
inline constexpr std::string_view kScratchFile = "XXXX";

/// Most names a list may hold; a longer list is refused rather than cut.
inline constexpr std::size_t kMaxNames = 10000;

/// The line a name is written as: the name between double quotes.
std::string quoted_name(std::string_view name);

/// The names of a list file in order (empty lines skipped), in UTF-8: bytes that are not
/// valid UTF-8 are read as code page 437, the list's form before names were UTF-8. A missing file
/// is an empty list. Fails (kCannotOpen, kBadData) when the file cannot be read or holds more than
/// kMaxNames names.
Result<std::vector<std::string>> read_name_list(const std::string& path);

/// Replaces the list file with `names` atomically (temporary file, flush, rename): after a
/// failure or a crash the old file is still there, whole.
Status write_name_list(const std::string& path, const std::vector<std::string>& names);

}  // namespace orv
