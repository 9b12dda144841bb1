#include "contingency/gistavo.h"

#include <string_view>

#include "common/numbered_menu.h"
#include "common/program.h"
#include "common/start_screen.h"

namespace orv {

namespace {

/// One entry of the directory; entry i is chosen by typing i.
struct DirectoryEntry {
  std::string_view text;
  GistavoPlace place;
};

constexpr DirectoryEntry kDirectoryEntries[] = {
    {.text = "  1.  CONTINGENCY TABLE", .place = GistavoPlace::kTableScreen},
    {.text = "  2.  GOODNESS OF FIT STATISTICS", .place = GistavoPlace::kStatisticsScreen},
    {.text = "  3.  INPUT NEW DATA", .place = GistavoPlace::kTableEntry},
    {.text = "  4.  RETURN TO MAIN DIRECTORY", .place = GistavoPlace::kMainDirectory},
    {.text = "  5.  EXIT", .place = GistavoPlace::kExit},
};

// The heading is placed by locate, and colour 15 stays after the answer.
constexpr NumberedMenu kDirectoryMenu = {.heading = "CONTINGENCY TABLE DIRECTORY",
                                         .heading_column = 25,
                                         .heading_located = true,
                                         .entry_column = 26,
                                         .color_after = 15};

}  // namespace

GistavoPlace show_contingency_start(Console& console) {
  static constexpr StartLine kLines[] = {{6, 16, "CONTINGENCY"}, {8, 18, "TABLES"}};
  show_start_screen(console, kLines);
  return GistavoPlace::kDirectory;
}

GistavoPlace show_directory(Console& console) {
  return choose_entry(console, kDirectoryMenu, kDirectoryEntries).place;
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
        exit_system(console);
    }
  }
}

}  // namespace orv
