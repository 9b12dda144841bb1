// The main directory: the hub that starts every analysis program.
#pragma once

#include <array>
#include <string_view>

#include "common/console.h"

namespace orv {

/// One entry of the main directory: its number and the program it starts (empty for exit).
struct MainEntry {
  int number;
  std::string_view program;
};

inline constexpr std::array<MainEntry, 16> kMainEntries{{
    {.number = 1, .program = "VELKORI"},
    {.number = 2, .program = "KELVET"},
    {.number = 3, .program = "TIVARNE"},
    {.number = 4, .program = "PELUDRA"},
    {.number = 5, .program = "HARVEN"},
    {.number = 6, .program = "SOLTRIK"},
    {.number = 7, .program = "BRENDAX"},
    {.number = 8, .program = "WOLMERA"},
    {.number = 9, .program = "GISTAVO"},
    {.number = 10, .program = "FEMBRUL"},
    {.number = 11, .program = "YORVANE"},
    {.number = 12, .program = "VARIABLE"},
    {.number = 13, .program = "QUESTRA"},
    {.number = 14, .program = "LIMBRAK"},
    {.number = 15, .program = "FILE"},
    {.number = 16, .program = ""},
}};

/// The entry chosen by `selection`: its integer part when it lies in 1-16, else nullptr.
const MainEntry* main_entry_for(float selection);

/// Draws the main directory menu on a cleared 80-column screen.
void draw_main_menu(Console& console);

/// The main directory program: the menu until a program is started or the system is left.
void main_directory(Console& console);

}  // namespace orv
