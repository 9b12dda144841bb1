#include "contingency/gistavo.h"

#include <string_view>

namespace orv {

namespace {

struct DirectoryEntry {
  float number;
  std::string_view text;
  GistavoPlace place;
};

constexpr DirectoryEntry kDirectoryEntries[] = {
    {.number = 1, .text = "  1.  CONTINGENCY TABLE", .place = GistavoPlace::kTableScreen},
    {.number = 2,
     .text = "  2.  GOODNESS OF FIT STATISTICS",
     .place = GistavoPlace::kStatisticsScreen},
    {.number = 3, .text = "  3.  INPUT NEW DATA", .place = GistavoPlace::kTableEntry},
    {.number = 4, .text = "  4.  RETURN TO MAIN DIRECTORY", .place = GistavoPlace::kMainDirectory},
    {.number = 5, .text = "  5.  EXIT", .place = GistavoPlace::kExit},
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

GistavoPlace show_start_screen(Console& console) {
  console.set_graphics_mode();
  console.set_graphics_color(17);
  console.locate(6, 16);
  console.print("CONTINGENCY");
  console.locate(8, 18);
  console.print("TABLES");
  console.beep();
  console.wait_key();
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

void press_enter_to_continue(Console& console, int row) {
  console.set_color(15);
  console.locate(row, 28, false);
  // No line break: on the bottom lines it would scroll the screen.
  console.print("Press ENTER To Continue");
  console.wait_key();
}

void gistavo_main(Console& console) {
  GistavoState state;
  GistavoPlace place = show_start_screen(console);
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
