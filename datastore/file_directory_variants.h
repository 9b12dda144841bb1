// The file directories of the programs, as data. Each program's table states only how its
// directory differs; the dialogue that reads them is file_directory.cpp.
#pragma once

#include <array>
#include <string_view>

#include "datastore/file_directory.h"

namespace orv {

namespace directory {

inline constexpr std::array<MenuEntry<Place>, 7> kDescriptiveEntries = {{
    {"  1.  VIEW DATA FILES", Place::kView},
    {"  2.  INPUT NEW DATA", Place::kInputNew},
    {"  3.  USE A PERMANENT DATA FILE", Place::kUsePermanent},
    {"  4.  DESTROY DATA FILES", Place::kDestroy},
    {"  5.  BRANCH TO DESCRIPTIVE STATISTICS DIRECTORY", Place::kBranch},
    {"  6.  RETURN TO MAIN DIRECTORY", Place::kToMain},
    {"  7.  EXIT", Place::kExit},
}};

inline constexpr std::array<MenuEntry<Place>, 7> kAttributeEntries = {{
    {"  1.  VIEW DATA FILES", Place::kView},
    {"  2.  INPUT NEW DATA", Place::kInputNew},
    {"  3.  USE A PERMANENT DATA FILE", Place::kUsePermanent},
    {"  4.  DESTROY DATA FILES", Place::kDestroy},
    {"  5.  BRANCH TO ATTRIBUTE CONTROL CHART DIRECTORY", Place::kBranch},
    {"  6.  RETURN TO MAIN DIRECTORY", Place::kToMain},
    {"  7.  EXIT", Place::kExit},
}};

inline constexpr std::array<MenuEntry<Place>, 7> kProbabilityPlotEntries = {{
    {"1.  VIEW DATA FILES", Place::kView},
    {"2.  INPUT NEW DATA", Place::kInputNew},
    {"3.  USE A PERMANENT DATA FILE", Place::kUsePermanent},
    {"4.  DESTROY DATA FILES", Place::kDestroy},
    {"5.  RETURN TO PROBABILITY PLOT DIRECTORY", Place::kBranch},
    {"6.  RETURN TO MAIN DIRECTORY", Place::kToMain},
    {"7.  EXIT", Place::kExit},
}};

inline constexpr std::array<MenuEntry<Place>, 6> kIntervalsEntries = {{
    {"1.  VIEW DATA FILES", Place::kView},
    {"2.  INPUT NEW DATA", Place::kInputNew},
    {"3.  DESTROY DATA FILES", Place::kDestroy},
    {"4.  RETURN TO CONFIDENCE INTERVAL DIRECTORY", Place::kBranch},
    {"5.  RETURN TO MAIN DIRECTORY", Place::kToMain},
    {"6.  EXIT", Place::kExit},
}};

}  // namespace directory

/// "0" and the empty name cannot be saved where the name prompt has another way out.
inline constexpr std::array<std::string_view, 2> kZeroAndEmptyRestricted = {"0", ""};
/// Where the name prompt has no way out at all, these are refused as restricted too.
inline constexpr std::array<std::string_view, 4> kProbabilityPlotRestricted = {"FILE2", "file2",
                                                                               "0", ""};

inline constexpr std::string_view kNoDataFilesText =
    "THERE ARE NO DATA FILES IN MEMORY - YOU MUST INPUT NEW DATA";

/// The name list and not-declared screen of the descriptive and attribute programs.
inline constexpr NameListLook kHeadedNameList = {.blank_lines = 1,
                                                 .heading = "PERMANENT FILES AVAILABLE",
                                                 .name_color = 10,
                                                 .empty_prompt = "Press Enter To Continue"};
inline constexpr EntryLook kAskedSaveEntry = {
    .save_question = "DO YOU WISH TO SAVE THIS IN A PERMENENT FILE (Y OR N)",
    .name_prompt = "ENTER THE NAME OF THE DATA FILE- 0 TO EXIT"};

/// The descriptive statistics program (VELKORI): the full dialogue.
inline constexpr FileDirectoryVariant kDescriptiveFileDirectory{
    .menu = {.entries = directory::kDescriptiveEntries, .entry_column = 24},
    .not_declared = {.check = true,
                     .text_color = 10,
                     .first_line = "YOU HAVE NOT YET DECLARED A DATA FILE.",
                     .first_column = 21,
                     .second_line = "USE A PERMANENT FILE OR INPUT NEW DATA.",
                     .second_column = 20,
                     .blank_between = true},
    .name_list = kHeadedNameList,
    .view = {},
    .use = {.asks_title = true, .min_observations = 6},
    .entry = kAskedSaveEntry,
    .destroy = {},
};

/// The attribute control charts program (YORVANE): no title, no declared-data check of its
/// own (the attribute directory makes it); a file of fewer than two values is declared
/// after the error screen.
inline constexpr FileDirectoryVariant kAttributeFileDirectory{
    .menu = {.entries = directory::kAttributeEntries, .entry_column = 24},
    .not_declared = {.check = false},
    .name_list = kHeadedNameList,
    .view = {},
    .use = {.min_observations = 2, .too_few = TooFew::kDeclaredAnyway},
    .entry = kAskedSaveEntry,
    .destroy = {},
};

/// The probability plotting program (PELUDRA): names listed for viewing only, the typed
/// data read again until saved, no title, no minimum, and prompts with fewer ways out.
inline constexpr FileDirectoryVariant kProbabilityPlotFileDirectory{
    .menu = {.entries = directory::kProbabilityPlotEntries,
             .entry_column = 26,
             .blank_after_last_entry = true,
             .exit_sets_color = false},
    .not_declared = {.check = true,
                     .text_color = 11,
                     .first_line = "YOU HAVE NOT YET DECLARED A DATA FILE",
                     .first_column = 18,
                     .second_line = "USE A PERMANENT DATA FILE OR INPUT NEW DATA",
                     .second_column = 18,
                     .wait = {.text = "PRESS ENTER TO CONTINUE", .row = 22}},
    .name_list = {.blank_lines = 3,
                  .name_color = 15,
                  .empty_asks_until_blank = true,
                  .empty_prompt = "Press ENTER To Continue"},
    .view = {.prompt_color = 10,
             .way_out = WayOut::kZero,
             .end_text = "End of file",
             .wait_column = 29},
    .use = {.lists_names = false,
            .prompt_color = 10,
            .way_out = WayOut::kZero,
            .computing_text = "computing...",
            .computing_blank_lines = 1,
            .rereads_scratch = true},
    .entry = {.save_question =
                  "DO YOU WISH TO SAVE THIS DATA IN A PERMANENT FILE (Y OR N) - 0 TO EXIT",
              .question_way_out = WayOut::kZero,
              .name_row = 6,
              .name_prompt = "ENTER THE NAME OF THE DATA FILE",
              .name_way_out = WayOut::kNone,
              .extra_restricted = kProbabilityPlotRestricted,
              .then = EntryThen::kAnalysisAlways},
    .destroy = {.start_row = 6,
                .way_out = WayOut::kZero,
                .confirms = false,
                .completion_message = false},
    .retry_empty_aborts = false,
};

/// The confidence intervals program (TIVARNE): no loading entry, every data set saved.
inline constexpr FileDirectoryVariant kIntervalsFileDirectory{
    .menu = {.entries = directory::kIntervalsEntries, .entry_column = 26},
    .not_declared = {.check = false},
    .name_list = {.blank_lines = 3,
                  .name_color = 15,
                  .empty_asks_until_blank = true,
                  .empty_prompt = "PRESS 'ENTER' TO CONTINUE"},
    .view = {.way_out = WayOut::kZero},
    .use = {},
    .entry = {.save_question = "",
              .name_prompt = "ENTER THE NAME OF THE DATA FILE - 0 TO EXIT",
              .name_way_out = WayOut::kZero,
              .extra_restricted = kZeroAndEmptyRestricted,
              .then = EntryThen::kFileDirectory},
    .destroy = {.confirms = false},
    .retry_empty_aborts = false,
};

}  // namespace orv
