// Ending the programs of the family from a dialogue.
#pragma once

#include "console.h"

namespace orv {

/// The EXIT entry of every menu: clears the screen, restores the 80-column text mode and
/// ends the system.
[[noreturn]] void exit_system(Console& console);

}  // namespace orv
