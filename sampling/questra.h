// QUESTRA, the acceptance sampling program.
#pragma once

#include "common/console.h"

namespace orv::questra {

/// The program's dialogue from its title to the return to the main directory or the exit.
void run(Console& console);

}  // namespace orv::questra
