// The file directory: the menu through which a user views the saved data sets, types a
// new one, loads one for analysis and destroys one. One dialogue serves every program;
// what differs between programs is a FileDirectoryVariant (file_directory_variants.h).
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/console.h"
#include "datastore/data_store.h"

namespace orv {

/// What a file directory entry does.
enum class DirectoryAction {
  kView,
  kInputNew,
  kUsePermanent,
  kDestroy,
  kToAnalysis,
  kToMain,
  kExit
};

/// One menu entry: its text as shown (from the entry column) and what it does.
struct DirectoryEntry {
  std::string_view text{};
  DirectoryAction action;
};

/// The menu: heading at column 30, entries at `entry_column`, then "SELECTION".
struct DirectoryMenuLook {
  std::span<const DirectoryEntry> entries{};  ///< entry i is selected by typing i (from 1)
  int entry_column = 24;
  bool blank_after_last_entry = false;  ///< an empty line after the last entry as well
  bool exit_sets_color = true;          ///< the exit sets colour 10 before it ends
};

/// The screen shown when the analysis menu is asked for before a data set was declared.
struct NotDeclaredLook {
  bool check = false;  ///< false: the analysis menu is entered without a check
  int text_color = 10;
  std::string_view first_line{};
  int first_column = 0;
  std::string_view second_line{};
  int second_column = 0;
  bool blank_between = false;
  int wait_row = 23;
  int wait_column = 28;
  std::string_view wait_text{};
};

/// The list of names shown before viewing (and, where listed, before loading).
struct NameListLook {
  int blank_lines = 1;         ///< empty lines after cls
  std::string_view heading{};  ///< at column 26 in colour 15; empty: none
  int name_color = 10;
  /// Empty index: true asks `empty_prompt` (input_line) until the answer is empty, after
  /// 13 empty lines; false is a closing wait with `empty_prompt`.
  bool empty_asks_until_blank = false;
  std::string_view empty_prompt{};
  int empty_prompt_color = 15;
};

/// How the not-found question is asked and answered.
struct RetryStyle {
  std::string_view prompt{};  ///< e.g. "Data File Not Found - Retry or Abort (R or A)"
  bool empty_aborts = true;   ///< false: an empty answer asks again
};

/// How a data file is asked for and listed (entry "VIEW DATA FILES").
struct ViewLook {
  std::string_view prompt{};
  int prompt_color = 15;
  bool empty_leaves = true;     ///< an empty name leaves (false: it is looked up)
  std::string_view end_text{};  ///< "END OF FILE"
  int wait_row = 23;
  int wait_column = 28;
};

/// Where the dialogue goes after a loaded data set has too few observations.
enum class TooFewThen { kFileDirectory, kAnalysis };

/// How a data set is loaded for analysis (entry "USE A PERMANENT DATA FILE").
struct UseLook {
  bool lists_names = true;  ///< false: cls and the prompt from `start_row`, column 1
  int start_row = 5;
  std::string_view prompt{};
  int prompt_color = 15;
  bool empty_leaves = true;
  bool asks_title = false;  ///< the data title (at most 20 characters) is asked
  std::string_view computing_text{};
  int computing_blank_lines = 2;
  /// Fewer observations than this show the not-enough-points error screen; 0: no minimum.
  std::size_t min_observations = 0;
  TooFewThen too_few_then = TooFewThen::kFileDirectory;
  /// A refused data set replaces the loaded one (true), or the loaded one stays (false).
  bool too_few_replaces = false;
  /// After observations were typed and not saved, loading reads the scratch file again
  /// without asking for a name, until a typed data set is saved.
  bool rereads_scratch = false;
};

/// Where the dialogue goes after the points of a new data set are typed.
enum class EntryThen {
  kAnalysisWhenAny,  ///< with at least one point the analysis follows, else the directory
  kAnalysisAlways,   ///< the analysis follows, even with no point
  kFileDirectory,    ///< the file directory is shown again; no data set is declared
};

/// How a new data set is typed, saved or not (entry "INPUT NEW DATA").
struct EntryLook {
  std::string_view save_question{};  ///< empty: no question, every data set is saved
  int question_row = 6;
  bool question_zero_leaves = false;
  bool question_empty_leaves = true;
  int name_row = 5;
  std::string_view name_prompt{};
  bool name_zero_leaves = true;
  bool name_empty_leaves = true;
  std::span<const std::string_view> extra_restricted{};  ///< beyond kRestrictedNames
  EntryThen then = EntryThen::kAnalysisWhenAny;
};

/// How a data set is destroyed (entry "DESTROY DATA FILES").
struct DestroyLook {
  int start_row = 5;
  bool empty_leaves = true;
  bool confirms = true;            ///< asks "PLEASE CONFIRM (Y OR N)" before the lookup
  bool completion_message = true;  ///< "File Destruction Complete" and a closing wait
};

/// Everything in which one program's file directory differs from another's.
struct FileDirectoryVariant {
  DirectoryMenuLook menu;
  NotDeclaredLook not_declared;
  NameListLook name_list;
  ViewLook view;
  UseLook use;
  EntryLook entry;
  DestroyLook destroy;
  RetryStyle retry;
};

/// The data set a program works on; nothing of it survives chain_to.
struct LoadedData {
  std::vector<double> observations;  ///< observation k is observations[k - 1]
  std::string title;                 ///< data_title, at most 20 characters
  bool declared = false;             ///< data_declared
  bool scratch_is_current = false;   ///< typed and not saved (see UseLook::rereads_scratch)
};

/// How the file directory was left (chain_to and the exit leave by exception).
enum class DirectoryExit {
  kNewData,       ///< a data set was loaded or typed: the analysis starts from it
  kAnalysisMenu,  ///< back to the analysis menu, nothing recomputed
};

/// Runs the file directory until it leaves to the analysis. The menu's "RETURN TO MAIN
/// DIRECTORY" chains to MAIN (shown again when MAIN is missing); its exit ends the program.
DirectoryExit run_file_directory(Console& console, const FileDirectoryVariant& variant,
                                 DataStore& store, LoadedData& data);

enum class RetryAnswer { kRetry, kAbort };

/// The not-found question: colour 11, an empty line, the prompt; asked again until the
/// answer is R, r, A, a (or empty, where that aborts). The colour stays 11.
RetryAnswer retry_or_abort(Console& console, const RetryStyle& style);

}  // namespace orv
