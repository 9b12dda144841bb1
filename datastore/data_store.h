// The data store of the current folder: the index file, the master list and one data
// file per data set. Every rewrite of a list is atomic; the order of the steps of a save
// and of a destroy is chosen so that a crash between any two steps never loses a listed
// data set's data and never leaves a list unreadable:
//   save:    data file created (new, never over another file), then FILES, then MASTER;
//   destroy: the data file deleted, then MASTER, then FILES.
// A crash between the two list rewrites leaves the name in FILES only: it can still be
// viewed, used and destroyed, and it is still taken for a new name. A crash during a
// destroy leaves at worst a listed name without its data file, which reads as not found
// and is unlisted by destroying it again; no data file is ever left unlisted.
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/result.h"
#include "datastore/data_file.h"
#include "datastore/data_set_name.h"
#include "datastore/name_list.h"

namespace orv {

/// The points between the steps of a save and of a destroy, reported to a step hook
/// (tests end the process there to see what a crash would leave).
enum class StoreStep {
  kDataFileCreated,  ///< save: the empty data file exists, no list changed yet
  kIndexWritten,     ///< save: FILES holds the name, MASTER not yet
  kDataFileDeleted,  ///< destroy: the data file is gone, both lists still hold the name
  kMasterRewritten,  ///< destroy: MASTER no longer holds the name, FILES still does
  kIndexRewritten,   ///< destroy: neither list holds the name
};

/// What a typed name for a new data set runs into.
enum class NewNameVerdict {
  kFree,        ///< may be saved under this name
  kRefused,     ///< breaks a name rule (see `problem`)
  kTaken,       ///< already in the master list or the index
  kFileExists,  ///< a file of that name exists that is not a listed data set
};

struct NewNameCheck {
  NewNameVerdict verdict = NewNameVerdict::kFree;
  NameProblem problem = NameProblem::kNone;  ///< for kRefused
};

/// The message for a file of the typed name that is not a listed data set.
inline constexpr std::string_view kFileExistsMessage =
    "A FILE WITH THIS NAME EXISTS AND IS NOT A DATA FILE : RENAME YOUR FILE";

class DataStore {
 public:
  /// The store of the current folder; its case rule and name length limit are probed here.
  DataStore();
  /// A store with the given folder facts (tests).
  DataStore(bool ignore_case, std::size_t name_max);

  bool ignores_case() const { return ignore_case_; }
  /// Called between the steps of save and destroy; the default does nothing.
  void set_step_hook(std::function<void(StoreStep)> hook) { step_hook_ = std::move(hook); }

  /// Whether `name` is listed in the index (its first exact match; case included).
  Result<bool> lookup(std::string_view name) const;
  /// Whether `name` is a data set the dialogues can use: listed in the index, a plain data
  /// file name (is_data_file_name), and its data file can be opened. Otherwise it reads
  /// as not found.
  Result<bool> find_data_set(std::string_view name) const;
  /// Whether `name` is taken: in the master list or the index (in any case where the
  /// folder ignores case).
  Result<bool> is_taken(std::string_view name) const;
  /// The index's names in order (at most kMaxNames).
  Result<std::vector<std::string>> list_names() const;
  /// Appends `name` to the index, then to the master list (each rewritten atomically).
  Status add_name(std::string_view name);
  /// Removes every exact `name` from the master list, then from the index, keeping the
  /// other names in order; a list that ends empty stays as an empty file.
  Status remove_name(std::string_view name);

  /// Whether a typed name may become a new data set, checked in this order: name rules
  /// (with `extra_restricted`), taken, a file already there.
  Result<NewNameCheck> check_new_name(std::string_view name,
                                      std::span<const std::string_view> extra_restricted) const;
  /// Saves a new data set under `name` (checked free): creates its empty data file, then
  /// lists it. The returned writer takes its observations.
  Result<DataFileWriter> create_data_set(std::string_view name);
  /// Destroys a listed data set: deletes its data file (one already gone is no error), then
  /// unlists it from MASTER and FILES. A failed delete unlists nothing; a name that is not
  /// a plain data file name (is_data_file_name) is only unlisted.
  Status destroy_data_set(std::string_view name);

  /// The data file operations, on the current folder.
  Result<std::vector<std::string>> read_items(std::string_view name) const;
  Result<std::vector<double>> read_observations(std::string_view name) const;
  Result<std::vector<float>> read_single_observations(std::string_view name) const;
  /// The scratch file created anew, for observations the user chose not to save.
  Result<DataFileWriter> create_scratch_file();

 private:
  void step(StoreStep at) const;

  bool ignore_case_;
  std::size_t name_max_;
  std::function<void(StoreStep)> step_hook_;
};

}  // namespace orv
