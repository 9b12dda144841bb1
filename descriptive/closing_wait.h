// How the result and error screens of the descriptive statistics program end.
#pragma once

#include "common/console.h"

namespace orv {

/// "Press ENTER To Continue" in colour 15 at row 23, column 28 with the cursor hidden, then
/// colour 10 and a wait for any key.
void press_enter_to_continue(Console& console);

}  // namespace orv
