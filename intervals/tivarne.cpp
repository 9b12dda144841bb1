#include "intervals/tivarne.h"

#include "common/numbered_menu.h"
#include "common/program.h"
#include "common/start_screen.h"
#include "datastore/data_store.h"
#include "datastore/file_directory.h"
#include "datastore/file_directory_variants.h"
#include "intervals/analysis_dialogues.h"

namespace orv {
namespace {

// The prompt is printed once, and colour 15 stays after the answer.
constexpr NumberedMenu kDirectoryMenu = {.heading = "CONFIDENCE INTERVALS",
                                         .heading_column = 30,
                                         .entry_column = 26,
                                         .prompt_on_redo = false,
                                         .single_precision = false,
                                         .color_after = 15};

void show_file_directory(Console& console, DataStore& store) {
  // The analyses read their files themselves; nothing is loaded through this directory.
  LoadedData unused;
  run_file_directory(console, kIntervalsFileDirectory, store, unused);
}

}  // namespace

void show_intervals_start(Console& console) {
  static constexpr StartLine kLines[] = {{6, 16, "CONFIDENCE"}, {8, 16, "INTERVALS"}};
  show_start_screen(console, kLines);
}

IntervalsPlace confidence_interval_directory(Console& console) {
  return choose_entry(console, kDirectoryMenu, kIntervalsEntries).place;
}

void tivarne_main(Console& console) {
  DataStore store;
  show_intervals_start(console);
  IntervalsPlace place = IntervalsPlace::kDirectory;
  for (;;) {
    switch (place) {
      case IntervalsPlace::kDirectory:
        place = confidence_interval_directory(console);
        continue;
      case IntervalsPlace::kOneSample:
        one_sample_analysis(console, store);
        break;
      case IntervalsPlace::kIndependent:
        independent_analysis(console, store);
        break;
      case IntervalsPlace::kPaired:
        paired_analysis(console, store);
        break;
      case IntervalsPlace::kFileDirectory:
        show_file_directory(console, store);
        break;
      case IntervalsPlace::kMain:
        // Back here only when MAIN is missing; the message has been shown.
        console.chain_to("MAIN");
        break;
      case IntervalsPlace::kExit:
        exit_system(console);
    }
    place = IntervalsPlace::kDirectory;
  }
}

}  // namespace orv
