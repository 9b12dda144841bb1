// The backend for people at a real terminal: raw keys, ANSI colours, the alternate screen.
#pragma once

#include <memory>
#include <string>

#include "backend.h"
#include "common/result.h"

namespace orv {

/// Takes over the terminal on standard input and output; the terminal is given back as it
/// was by release() and on every way the process can end. kCannotOpen or kSystem, with
/// the reason, when the terminal cannot be taken over.
Result<std::unique_ptr<Backend>> make_terminal_backend();

}  // namespace orv
