// Print zones: a comma in a print list moves on to the next zone of 14 columns. Zones
// start at columns 1, 15, 29, 43, ... counted from the start of the line: the screen line
// for the console, the physical line (however long) for the plotter.
#pragma once

namespace orv {

inline constexpr int kZoneWidth = 14;

/// The column (from 1) where the zone after the one holding `column` begins; at least one
/// column further, so a zone separator always writes a blank. `column` is from 1.
constexpr int next_zone_start(int column) {
  return ((column - 1) / kZoneWidth + 1) * kZoneWidth + 1;
}

}  // namespace orv
