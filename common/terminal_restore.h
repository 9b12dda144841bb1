// The terminal's settings as found, and giving them back on every way out of the process:
// exit, std::terminate, the ending and crashing signals, and a stop with ^Z. The state
// is process-wide because signal handlers must reach it.
#pragma once

#include <string>

#include "common/result.h"

namespace orv {

/// Events the signal handlers report to the drawing code.
inline constexpr unsigned kTerminalResized = 1;    ///< SIGWINCH
inline constexpr unsigned kTerminalContinued = 2;  ///< SIGCONT after a stop

/// Remembers the settings of the terminal on `in_fd` as found and installs the handlers
/// that give the terminal back; the restore text goes to `out_fd`. Once per process;
/// kSystem with errno text when the settings cannot be read.
Status take_terminal(int in_fd, int out_fd);

/// Raw keyboard (no echo, no line editing, CR not turned into LF, no ^S/^Q flow control;
/// Ctrl-C, Ctrl-Z and Ctrl-backslash still send their signals) or the settings as found.
void set_raw_keyboard(bool raw);

/// Switches to the alternate screen, or notes that the program before this one left it
/// switched on; the screen is left again only when the process ends.
void enter_alternate_screen(bool already_there);
bool alternate_screen_active();

/// Marks the time a frame is being written, so that a signal meanwhile ends the sequence
/// it may have cut short (a string terminator, the end of a synchronized update) before
/// the restore text. Async-signal-safe.
void set_frame_going_out(bool going_out);

/// Gives everything back: the settings as found, colours reset, cursor shown, line wrap
/// on, and the main screen again when `leave_alternate`. Async-signal-safe.
void restore_terminal(bool leave_alternate);

/// A file descriptor that becomes readable when an event arrives; drained by
/// take_terminal_events().
int terminal_wake_fd();

/// The events (kTerminalResized, kTerminalContinued) since the last call.
unsigned take_terminal_events();

}  // namespace orv
