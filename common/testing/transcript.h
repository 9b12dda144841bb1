// The frames of a headless transcript. Before every input operation the headless backend
// writes a header line, the 25 text rows, then the 25 colour rows of a text screen or, when
// asked for, the 200 pixel rows of a graphics screen. Rows and columns count from 1.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace orv::testing {

/// One screen as the headless backend wrote it before an input operation.
struct Frame {
  std::string header;               ///< e.g. "=== VELKORI text 80x25 cursor 23,28 hidden wait key"
  std::vector<std::string> rows;    ///< the text rows (UTF-8), padded to the full width
  std::vector<std::string> colors;  ///< text screens: one hex digit per cell and row
  std::vector<std::string> pixels;  ///< graphics screens, when asked for: digits 0-3

  /// `length` bytes of row `row` from `column`; fewer at the end of the row.
  std::string text(int row, int column, std::size_t length) const;
  /// Row `row` without its trailing blanks.
  std::string row(int row) const;
  /// The colour (0-15) of a cell of a text screen.
  int color(int row, int column) const;
  /// The first row that holds `text` anywhere; 0 when none does.
  int find_row(std::string_view text) const;
  /// The cursor row the header names; 0 when it names none (graphics screens).
  int cursor_row() const;
  /// Whether the frame was written before a wait for a key.
  bool waits_for_key() const;
  /// Whether the frame was written before a line was read.
  bool asks_for_line() const;
};

/// The frames of `transcript`, in order; the closing "end of input" line is not a frame.
std::vector<Frame> frames_of(std::string_view transcript);

/// How many of `frames` show `text` on some row.
int frames_showing(const std::vector<Frame>& frames, std::string_view text);

/// How often `prompt` was asked for: the frames that ask for a line whose cursor row begins
/// with the prompt and its "? ".
int times_asked(const std::vector<Frame>& frames, std::string_view prompt);

/// The frames that wait for a key, in order.
std::vector<Frame> key_waits(const std::vector<Frame>& frames);

}  // namespace orv::testing
