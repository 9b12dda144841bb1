#include "contingency/gistavo.h"

#include <string_view>

#include "common/start_screen.h"

namespace orv {

namespace {

struct DirectoryEntry {
  std::string_view text;
  float number;
  GistavoPlace place;
};

constexpr DirectoryEntry kDirectoryEntries[] = {
    {.text = "  1.  CONTINGENCY TABLE", .number = 1, .place = GistavoPlace::kTableScreen},
    {.text = "  2.  GOODNESS OF FIT STATISTICS",
     .number = 2,
     .place = GistavoPlace::kStatisticsScreen},
    {.text = "  3.  INPUT NEW DATA", .number = 3, .place = GistavoPlace::kTableEntry},
    {.text = "  4.  RETURN TO MAIN DIRECTORY", .number = 4, .place = GistavoPlace::kMainDirectory},
    {.text = "  5.  EXIT", .number = 5, .place = GistavoPlace::kExit},
};

void draw_directory(Console& console) {
  console.cls();
  console.set_text_mode(80);
  console.set_color(15);
  console.locate(2, 25);
  console.print_line("CONTINGENCY TABLE DIRECTORY");
  console.set_color(10);
  console.print_line();
  console.print_line();
  for (const DirectoryEntry& entry : kDirectoryEntries) {
    console.print_tab(26);
    console.print_line(entry.text);
    console.print_line();
  }
  console.set_color(15);
  console.print_line();
}

}  // namespace

GistavoPlace show_contingency_start(Console& console) {
  static constexpr StartLine kLines[] = {{6, 16, "CONTINGENCY"}, {8, 18, "TABLES"}};
  show_start_screen(console, kLines);
  return GistavoPlace::kDirectory;
}

GistavoPlace show_directory(Console& console) {
  for (;;) {
    draw_directory(console);
    float selection = 0;
    console.input_line("SELECTION", selection);
    // Only an exact entry number counts; anything else shows the directory again.
    for (const DirectoryEntry& entry : kDirectoryEntries) {
      if (selection == entry.number) return entry.place;
    }
  }
}

void gistavo_main(Console& console) {
  GistavoState state;
  GistavoPlace place = show_contingency_start(console);
  for (;;) {
    switch (place) {
      case GistavoPlace::kDirectory:
        place = show_directory(console);
        break;
      case GistavoPlace::kTableScreen:
        place = show_table_screen(console, state);
        break;
      case GistavoPlace::kStatisticsScreen:
        place = show_statistics_screen(console, state);
        break;
      case GistavoPlace::kTableEntry:
        place = enter_table(console, state);
        break;
      case GistavoPlace::kMainDirectory:
        console.chain_to("MAIN");
        place = GistavoPlace::kDirectory;
        break;
      case GistavoPlace::kExit:
        console.cls();
        console.set_text_mode(80);
        console.end_program();
    }
  }
}

}  // namespace orv
