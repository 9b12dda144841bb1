// The probability plotting program PELUDRA: start screen, file directory, probability plot
// directory, the directories of the four distributions, their graphs, estimates and
// fitted lines.
#pragma once

#include "common/console.h"
#include "datastore/data_store.h"

namespace orv {

/// The program's dialogue on the store of the current folder; ends by exception
/// (ChainRequest, ProgramEnd, EndOfInput).
void peludra_main(Console& console);
/// The same dialogue on a given store.
void peludra_main(Console& console, DataStore& store);

}  // namespace orv
