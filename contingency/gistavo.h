// The contingency table program: a table of counts typed at the keyboard, shown with its
// expected counts, and tested for independence of rows and columns.
#pragma once

#include <optional>

#include "common/closing_wait.h"
#include "common/console.h"
#include "contingency/contingency_table.h"

namespace orv::gistavo {

/// The places of the program's dialogue; each screen returns the next one.
enum class Place {
  kStart,
  kDirectory,
  kTableScreen,
  kStatisticsScreen,
  kTableEntry,
  kMainDirectory,
  kExit,
};

/// What every screen works on; the last table entered, if any, lives from one screen to
/// the next.
struct Session {
  Console& console;
  std::optional<ContingencyAnalysis> table;
};

/// Dimensions and counts of a new table; the session's table is changed only when one is
/// complete.
Place enter_table(Session& s);
/// Observed and expected counts with their totals, or an error screen before any table.
Place show_table_screen(Session& s);
/// Statistic, degrees of freedom and probability, or an error screen.
Place show_statistics_screen(Session& s);

/// How the result and error screens end, at row 24 (the table screen's at row 25); colour 15
/// stays after it.
inline constexpr ClosingWait kGistavoWait = {.row = 24, .then_normal_color = false};

/// The whole program, from the start screen until it chains to MAIN or ends the system.
void run(Console& console);

}  // namespace orv::gistavo
