// The backend for people at a real terminal: raw keys, ANSI colours, the alternate screen.
#pragma once

#include <memory>
#include <string>

#include "backend.h"

namespace orv {

/// Takes over the terminal on standard input and output; the terminal is given back as it
/// was by release() and on every way the process can end. nullptr with `error` set when
/// the terminal cannot be put into raw mode.
std::unique_ptr<Backend> make_terminal_backend(std::string* error);

}  // namespace orv
