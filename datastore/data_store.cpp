#include "datastore/data_store.h"

#include <sys/stat.h>

#include <algorithm>

namespace orv {
namespace {

const std::string kIndexPath(kIndexFile);
const std::string kMasterPath(kMasterList);

bool holds_name(const std::vector<std::string>& names, std::string_view name, bool ignore_case) {
  return std::any_of(names.begin(), names.end(), [&](const std::string& listed) {
    return same_file_name(listed, name, ignore_case);
  });
}

Status append_to_list(const std::string& path, std::string_view name) {
  Result<std::vector<std::string>> names = read_name_list(path);
  if (!names) return names.error();
  if (names.value().size() >= kMaxNames) {
    return Error{Failure::kBadData,
                 path + ": already holds " + std::to_string(kMaxNames) + " names"};
  }
  names.value().emplace_back(name);
  return write_name_list(path, names.value());
}

Status remove_from_list(const std::string& path, std::string_view name) {
  Result<std::vector<std::string>> names = read_name_list(path);
  if (!names) return names.error();
  std::erase(names.value(), name);
  return write_name_list(path, names.value());
}

// Cleans up after a failed save: the writer is closed and, when `remove_file`, the new empty
// data file deleted. A clean-up step that fails adds its message to the failure's, so that
// the user learns what was left behind (an empty file then blocks its name).
Error abandon_save(DataFileWriter& writer, const std::string& file, bool remove_file,
                   Error failure) {
  if (Status closed = writer.close(); !closed) failure.message += "; " + closed.error().message;
  if (remove_file) {
    if (Status deleted = delete_data_file(file); !deleted) {
      failure.message += "; " + deleted.error().message;
    }
  }
  return failure;
}

// lstat, not stat: a link of that name is an existing entry even when it leads nowhere.
bool entry_exists(const std::string& name) {
  struct stat info {};
  return ::lstat(name.c_str(), &info) == 0;
}

}  // namespace

DataStore::DataStore()
    : ignore_case_(current_folder_ignores_case()), name_max_(current_folder_name_max()) {}

DataStore::DataStore(bool ignore_case, std::size_t name_max)
    : ignore_case_(ignore_case), name_max_(name_max) {}

void DataStore::step(StoreStep at) const {
  if (step_hook_) step_hook_(at);
}

Result<bool> DataStore::lookup(std::string_view name) const {
  Result<std::vector<std::string>> names = read_name_list(kIndexPath);
  if (!names) return names.error();
  return std::find(names.value().begin(), names.value().end(), name) != names.value().end();
}

Result<bool> DataStore::find_data_set(std::string_view name) const {
  Result<bool> listed = lookup(name);
  if (!listed || !listed.value()) return listed;
  if (!is_data_file_name(name, ignore_case_)) return false;
  // A missing or unreadable file reads as not found; a pipe or device in its place is
  // said so, since no retry would find it.
  FileError error;
  if (TextFileReader::open(std::string(name), &error)) return true;
  if (error.not_plain) return Error{Failure::kNotAFile, error.message};
  return false;
}

Result<bool> DataStore::is_taken(std::string_view name) const {
  for (const std::string* path : {&kMasterPath, &kIndexPath}) {
    Result<std::vector<std::string>> names = read_name_list(*path);
    if (!names) return names.error();
    if (holds_name(names.value(), name, ignore_case_)) return true;
  }
  return false;
}

Result<std::vector<std::string>> DataStore::list_names() const {
  return read_name_list(kIndexPath);
}

Status DataStore::add_name(std::string_view name) {
  Status index = append_to_list(kIndexPath, name);
  if (!index) return index;
  step(StoreStep::kIndexWritten);
  return append_to_list(kMasterPath, name);
}

Status DataStore::remove_name(std::string_view name) {
  Status master = remove_from_list(kMasterPath, name);
  if (!master) return master;
  step(StoreStep::kMasterRewritten);
  Status index = remove_from_list(kIndexPath, name);
  if (!index) return index;
  step(StoreStep::kIndexRewritten);
  return Done{};
}

Result<NewNameCheck> DataStore::check_new_name(
    std::string_view name, std::span<const std::string_view> extra_restricted) const {
  NameRules rules{
      .extra_restricted = extra_restricted, .ignore_case = ignore_case_, .max_length = name_max_};
  NameProblem problem = orv::check_new_name(name, rules);
  if (problem != NameProblem::kNone) return NewNameCheck{NewNameVerdict::kRefused, problem};
  Result<bool> taken = is_taken(name);
  if (!taken) return taken.error();
  if (taken.value()) return NewNameCheck{NewNameVerdict::kTaken};
  if (entry_exists(std::string(name))) return NewNameCheck{NewNameVerdict::kFileExists};
  return NewNameCheck{};
}

Result<DataFileWriter> DataStore::create_data_set(std::string_view name) {
  std::string file(name);
  Result<DataFileWriter> writer = DataFileWriter::open(file, DataFileMode::kCreateNew);
  if (!writer) return writer;
  step(StoreStep::kDataFileCreated);
  Status index = append_to_list(kIndexPath, name);
  if (!index) {
    // Nothing refers to the new empty file yet; leave no trace of the failed save.
    return abandon_save(writer.value(), file, true, index.error());
  }
  step(StoreStep::kIndexWritten);
  Status master = append_to_list(kMasterPath, name);
  if (!master) {
    // Take the name back out of the index; only when that worked is the file unlisted and
    // safe to remove. Otherwise it stays a listed (empty) data set that can be destroyed.
    Status unlisted = remove_from_list(kIndexPath, name);
    Error failure = master.error();
    if (!unlisted) failure.message += "; " + unlisted.error().message;
    return abandon_save(writer.value(), file, unlisted.ok(), std::move(failure));
  }
  return writer;
}

// The data file goes first: a crash or a failed list rewrite then leaves at worst a listed
// name without its file, which reads as not found and is unlisted by destroying it again.
// The other order could leave an unlisted file that blocks its name for good.
Status DataStore::destroy_data_set(std::string_view name) {
  // A hand-edited index could list "FILES" or "../x"; such a name is never a file to delete.
  if (is_data_file_name(name, ignore_case_)) {
    Status deleted = delete_data_file(std::string(name));
    if (!deleted) return deleted;
  }
  step(StoreStep::kDataFileDeleted);
  return remove_name(name);
}

Result<std::vector<std::string>> DataStore::read_items(std::string_view name) const {
  return read_data_items(std::string(name));
}

Result<std::vector<double>> DataStore::read_observations(std::string_view name) const {
  return orv::read_observations(std::string(name));
}

Result<std::vector<float>> DataStore::read_single_observations(std::string_view name) const {
  return orv::read_single_observations(std::string(name));
}

Result<DataFileWriter> DataStore::create_scratch_file() {
  return DataFileWriter::open(std::string(kScratchFile), DataFileMode::kReplace);
}

}  // namespace orv
