// The contingency table program: a table of counts typed at the keyboard, shown with its
// expected counts, and tested for independence of rows and columns.
#pragma once

#include <optional>

#include "common/closing_wait.h"
#include "common/console.h"
#include "contingency/contingency_table.h"

namespace orv {

/// The places of the program's dialogue; each screen returns the next one.
enum class GistavoPlace {
  kDirectory,
  kTableScreen,
  kStatisticsScreen,
  kTableEntry,
  kMainDirectory,
  kExit,
};

/// What lives from one screen to the next: the last table entered, if any.
struct GistavoState {
  std::optional<ContingencyAnalysis> table;
};

/// The start screen: the subject on the blue graphics screen, a beep, a wait for a key.
GistavoPlace show_contingency_start(Console& console);
/// The contingency table directory; the place of the chosen entry.
GistavoPlace show_directory(Console& console);
/// Dimensions and counts of a new table; `state` is changed only when a table is complete.
GistavoPlace enter_table(Console& console, GistavoState& state);
/// Observed and expected counts with their totals, or an error screen before any table.
GistavoPlace show_table_screen(Console& console, const GistavoState& state);
/// Statistic, degrees of freedom and probability, or an error screen.
GistavoPlace show_statistics_screen(Console& console, const GistavoState& state);

/// How the result and error screens end, at row 24 (the table screen's at row 25); colour 15
/// stays after it.
inline constexpr ClosingWait kGistavoWait = {.row = 24, .then_normal_color = false};

/// The whole program, from the start screen until it chains to MAIN or ends the system.
void gistavo_main(Console& console);

}  // namespace orv
