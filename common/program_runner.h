// Starting a program of the family as a process: the backend chosen for the device it
// runs on, the console set up, and the chain to the next program carried out by exec.
#pragma once

#include <string>
#include <string_view>

#include "common/console.h"

namespace orv {

/// Runs one program: chooses the backend (terminal when standard input is one, headless
/// otherwise), runs `body`, then carries out how it ended: exec of the program it chained
/// to, end of input, or the end of the system. Returns the process exit status.
int run_program(std::string_view name, int argc, char** argv, void (*body)(Console&));

/// The file of sibling `program` in `folder`, its name matched without regard to case;
/// empty when there is none.
std::string find_program(const std::string& folder, std::string_view program);

}  // namespace orv
