// YORVANE, the attribute control charts program.
#pragma once

#include "common/console.h"
#include "datastore/data_store.h"

namespace orv {

/// The program's dialogue on the store of the current folder, from its title to the
/// return to the main directory or the exit; ends by exception (ChainRequest, ProgramEnd,
/// EndOfInput).
void yorvane_main(Console& console);
/// The same dialogue on a given store.
void yorvane_main(Console& console, DataStore& store);

}  // namespace orv
