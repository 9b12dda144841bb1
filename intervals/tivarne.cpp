#include "intervals/tivarne.h"

#include "common/start_screen.h"
#include "datastore/data_store.h"
#include "datastore/file_directory.h"
#include "datastore/file_directory_variants.h"
#include "intervals/analysis_dialogues.h"

namespace orv {
namespace {

void draw_directory(Console& console) {
  console.cls();
  console.set_text_mode(80);
  console.set_color(15);
  console.print_line();
  console.print_tab(30);
  console.print_line("CONFIDENCE INTERVALS");
  console.print_line();
  console.set_color(10);
  console.print_line();
  for (std::size_t i = 0; i < kIntervalsEntries.size(); ++i) {
    if (i > 0) console.print_line();
    console.print_tab(26);
    console.print_line(kIntervalsEntries[i].text);
  }
  console.set_color(15);
  console.print_line();
  console.print_line();
  console.print("SELECTION");
}

[[noreturn]] void exit_system(Console& console) {
  console.cls();
  console.set_text_mode(80);
  console.end_program();
}

void show_file_directory(Console& console, DataStore& store) {
  // The analyses read their files themselves; nothing is loaded through this directory.
  LoadedData unused;
  run_file_directory(console, kIntervalsFileDirectory, store, unused);
}

}  // namespace

const IntervalsEntry* intervals_entry_for(double selection) {
  for (std::size_t i = 0; i < kIntervalsEntries.size(); ++i) {
    if (selection == static_cast<double>(i + 1)) return &kIntervalsEntries[i];
  }
  return nullptr;
}

void show_intervals_start(Console& console) {
  static constexpr StartLine kLines[] = {{6, 16, "CONFIDENCE"}, {8, 16, "INTERVALS"}};
  show_start_screen(console, kLines);
}

IntervalsPlace confidence_interval_directory(Console& console) {
  for (;;) {
    draw_directory(console);
    double selection = 0;
    console.input_line("", selection);
    if (const IntervalsEntry* entry = intervals_entry_for(selection)) return entry->place;
  }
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
