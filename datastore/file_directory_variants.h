// The file directories of the programs, as data. Each program's table states only how its
// directory differs; the dialogue that reads them is file_directory.cpp.
#pragma once

#include <array>
#include <string_view>

#include "datastore/file_directory.h"

namespace orv {

inline constexpr std::array<DirectoryEntry, 7> kDescriptiveDirectoryEntries = {{
    {"  1.  VIEW DATA FILES", DirectoryAction::kView},
    {"  2.  INPUT NEW DATA", DirectoryAction::kInputNew},
    {"  3.  USE A PERMANENT DATA FILE", DirectoryAction::kUsePermanent},
    {"  4.  DESTROY DATA FILES", DirectoryAction::kDestroy},
    {"  5.  BRANCH TO DESCRIPTIVE STATISTICS DIRECTORY", DirectoryAction::kToAnalysis},
    {"  6.  RETURN TO MAIN DIRECTORY", DirectoryAction::kToMain},
    {"  7.  EXIT", DirectoryAction::kExit},
}};

inline constexpr std::array<DirectoryEntry, 6> kIntervalsDirectoryEntries = {{
    {"1.  VIEW DATA FILES", DirectoryAction::kView},
    {"2.  INPUT NEW DATA", DirectoryAction::kInputNew},
    {"3.  DESTROY DATA FILES", DirectoryAction::kDestroy},
    {"4.  RETURN TO CONFIDENCE INTERVAL DIRECTORY", DirectoryAction::kToAnalysis},
    {"5.  RETURN TO MAIN DIRECTORY", DirectoryAction::kToMain},
    {"6.  EXIT", DirectoryAction::kExit},
}};

/// "0" and the empty name cannot be saved where the name prompt has another way out.
inline constexpr std::array<std::string_view, 2> kZeroAndEmptyRestricted = {"0", ""};

inline constexpr std::string_view kNoDataFilesText =
    "THERE ARE NO DATA FILES IN MEMORY - YOU MUST INPUT NEW DATA";

/// The descriptive statistics program (VELKORI): the full dialogue.
inline constexpr FileDirectoryVariant kDescriptiveFileDirectory{
    .menu = {.entries = kDescriptiveDirectoryEntries, .entry_column = 24},
    .not_declared = {.check = true,
                     .text_color = 10,
                     .first_line = "YOU HAVE NOT YET DECLARED A DATA FILE.",
                     .first_column = 21,
                     .second_line = "USE A PERMANENT FILE OR INPUT NEW DATA.",
                     .second_column = 20,
                     .blank_between = true,
                     .wait_row = 23,
                     .wait_column = 28,
                     .wait_text = "Press ENTER To Continue"},
    .name_list = {.blank_lines = 1,
                  .heading = "PERMANENT FILES AVAILABLE",
                  .name_color = 10,
                  .empty_prompt = "Press Enter To Continue"},
    .view = {.prompt = "ENTER DATA FILE TO BE VIEWED - 0 TO EXIT", .end_text = "END OF FILE"},
    .use = {.prompt = "ENTER DATA FILE - 0 TO EXIT",
            .asks_title = true,
            .computing_text = " computing...",
            .min_observations = 6},
    .entry = {.save_question = "DO YOU WISH TO SAVE THIS IN A PERMENENT FILE (Y OR N)",
              .name_prompt = "ENTER THE NAME OF THE DATA FILE- 0 TO EXIT"},
    .destroy = {},
    .retry = {.prompt = "Data File Not Found - Retry or Abort (R or A)"},
};

/// The confidence intervals program (TIVARNE): no loading entry, every data set saved.
inline constexpr FileDirectoryVariant kIntervalsFileDirectory{
    .menu = {.entries = kIntervalsDirectoryEntries, .entry_column = 26},
    .not_declared = {.check = false},
    .name_list = {.blank_lines = 3,
                  .name_color = 15,
                  .empty_asks_until_blank = true,
                  .empty_prompt = "PRESS 'ENTER' TO CONTINUE"},
    .view = {.prompt = "ENTER DATA FILE TO BE VIEWED - 0 TO EXIT",
             .empty_leaves = false,
             .end_text = "END OF FILE"},
    .use = {},
    .entry = {.save_question = "",
              .name_prompt = "ENTER THE NAME OF THE DATA FILE - 0 TO EXIT",
              .name_empty_leaves = false,
              .extra_restricted = kZeroAndEmptyRestricted,
              .then = EntryThen::kFileDirectory},
    .destroy = {.confirms = false},
    .retry = {.prompt = "Data File Not Found - Retry or Abort (R or A)", .empty_aborts = false},
};

}  // namespace orv
