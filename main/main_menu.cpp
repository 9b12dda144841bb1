#include "main/main_menu.h"

#include <cmath>

#include "common/program.h"

namespace orv {

namespace {

// The menu lines from the first entry down; the right column begins at entry 11.
constexpr std::string_view kMenuLines[] = {
    "1.  DESCRIPTIVE STATISTICS              11.  CONTROL CHARTS FOR ATTRIBUTES",
    "2.  PROBABILITY DISTRIBUTIONS           12.  CONTROL CHARTS FOR VARIABLES",
    "3.  CONFIDENCE INTERVALS                13.  ACCEPTANCE SAMPLING",
    "4.  PROBABILITY PLOTTING                14.  PROCESS CAPABILITY",
    "5.  MULTIPLE BOXPLOTS",
    "6.  SIMPLE REGRESSION",
    "7.  BRENDAX ANALYSIS OF VARIANCE",
    "8.  FACTORIAL DESIGN                    15.  FILE MANIPULATION",
    "9.  CONTINGENCY TABLES                  16.  EXIT",
};

}  // namespace

const MainEntry* main_entry_for(float selection) {
  if (!(selection >= 1.0f && selection <= 16.0f)) return nullptr;
  return &kMainEntries[static_cast<std::size_t>(std::floor(selection)) - 1];
}

void draw_main_menu(Console& console) {
  console.cls();
  console.set_text_mode(80);
  console.print_line();
  console.set_color(15);
  console.print_tab(30);
  console.print_line("MAIN DIRECTORY");
  console.print_line();
  console.print_line();
  console.print_tab(12);
  console.print_line("STATISTICS                               QUALITY CONTROL");
  console.set_color(10);
  console.print_line();
  for (std::string_view line : kMenuLines) {
    console.print_tab(4);
    console.print(line);
    if (line.starts_with("6.")) {
      console.set_color(15);
      console.print_tab(54);
      console.print("FILE CONTROL");
      console.set_color(10);
    }
    console.print_line();
  }
  // One column further left, so that the point lines up with the entries above.
  console.print_tab(3);
  console.print_line("10.  RANDOM NUMBER GENERATOR");
}

void main_directory(Console& console) {
  for (;;) {
    draw_main_menu(console);
    console.print_line();
    console.set_color(15);
    float selection = 0;
    console.input_line("SELECTION", selection);
    console.set_color(10);
    const MainEntry* entry = main_entry_for(selection);
    if (!entry) continue;
    if (entry->program.empty()) {
      exit_system(console);
    }
    console.chain_to(entry->program);
  }
}

}  // namespace orv
