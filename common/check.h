// Contracts that are checked in every build: a broken one is a programming error, so the
// program stops at once with the condition and its place on standard error, rather than
// running on with a value it must not have. The abort goes through the same crash path as
// any other, so a terminal is given back before the process ends.
#pragma once

namespace orv {

/// Writes "check failed: <condition> at <file>:<line>" to standard error and aborts.
[[noreturn]] void check_failed(const char* condition, const char* file, int line);

}  // namespace orv

/// Stops the program when `condition` is false; never compiled out (unlike assert).
#define ORV_CHECK(condition) \
  ((condition) ? static_cast<void>(0) : ::orv::check_failed(#condition, __FILE__, __LINE__))
