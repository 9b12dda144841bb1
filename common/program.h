// Starting and ending the programs of the family.
#pragma once

#include <string>
#include <string_view>

#include "console.h"

namespace orv {

/// Runs one program: chooses the backend (terminal when standard input is one, headless
/// otherwise), runs `body`, then carries out how it ended: exec of the program it chained
/// to, end of input, or the end of the system. Returns the process exit status.
int run_program(std::string_view name, int argc, char** argv, void (*body)(Console&));

/// The EXIT entry of every menu: clears the screen, restores the 80-column text mode and
/// ends the system.
[[noreturn]] void exit_system(Console& console);

/// The file of sibling `program` in `folder`, its name matched without regard to case;
/// empty when there is none.
std::string find_program(const std::string& folder, std::string_view program);

}  // namespace orv
