// The confidence intervals program TIVARNE: its start screen, its directory and the places
// the directory leads to.
#pragma once

#include "common/console.h"

namespace orv::tivarne {

/// The program's dialogue from its start screen until it chains to another program or
/// ends the system.
void run(Console& console);

}  // namespace orv::tivarne
