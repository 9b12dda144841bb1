// QUESTRA, the acceptance sampling program.
#pragma once

#include "common/console.h"

namespace orv {

/// The program's dialogue from its title to the return to the main directory or the exit.
void questra_main(Console& console);

}  // namespace orv
