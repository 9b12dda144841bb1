// The start screen every analysis program opens with: its subject in a few short lines
// on the blue graphics screen, a beep, and a wait for any key.
#pragma once

#include <span>
#include <string_view>

#include "common/console.h"

namespace orv {

/// One line of a start screen, at a text row and column of the 40-column graphics screen.
struct StartLine {
  int row;
  int column;
  std::string_view text;
};

/// Shows `lines` on a cleared graphics screen with background code 17, beeps and waits
/// for a key.
void show_start_screen(Console& console, std::span<const StartLine> lines);

}  // namespace orv
