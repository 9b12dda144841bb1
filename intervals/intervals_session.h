// Test support: a scripted in-process session of the confidence intervals dialogues in a
// scratch folder of its own, with the screen model and the frames to inspect.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "common/console.h"
#include "common/headless_backend.h"
#include "datastore/data_store.h"

namespace orv {

/// A temporary folder made the current one for the life of the object; the data files of
/// a session are written there.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  /// Writes a data file of `lines` (CR LF) and lists `name` in the index and master list.
  void add_data_set(const std::string& name, const std::vector<std::string>& lines);
  /// Writes a file of `lines` without listing it.
  void write_file(const std::string& name, const std::vector<std::string>& lines);
  /// The lines of a file of the folder (CR LF or LF), empty when it is missing.
  std::vector<std::string> read_file(const std::string& name) const;

 private:
  std::filesystem::path previous_;
  std::filesystem::path folder_;
};

/// One run of a dialogue over a script of input lines (one line per input operation).
class IntervalsSession {
 public:
  /// `main_exists` false: chain_to finds no MAIN program beside this one.
  explicit IntervalsSession(std::string script, bool main_exists = true);

  /// Runs `dialogue`; how it ended: the program chained to, "END" for the exit, "EOF" when
  /// the script ran out, "returned" when the dialogue returned.
  std::string run(const std::function<void(Console&, DataStore&)>& dialogue);

  const ScreenModel& screen() const { return console_.screen(); }
  /// `length` characters from `row`, `column` (1-based).
  std::string text_at(int row, int column, std::size_t length) const;
  /// A row without its trailing blanks.
  std::string row_text(int row) const;
  int color_at(int row, int column) const;
  /// The row at which `text` begins a search from the top; 0 when it is not on the screen.
  int find_row(const std::string& text) const;
  /// The header line of every frame, in order.
  std::vector<std::string> frame_headers() const;
  /// How many frames show `text` (UTF-8) on some row.
  int frames_showing(const std::string& text) const;
  /// The text rows of every frame written before a wait for a key, in order.
  std::vector<std::vector<std::string>> key_wait_frames() const;
  /// How often `prompt` (UTF-8, as frames show it) was asked for: frames of input lines
  /// whose cursor row begins with it.
  int times_asked(const std::string& prompt) const;

 private:
  std::istringstream in_;
  std::ostringstream out_;
  HeadlessBackend backend_;
  Console console_;
  DataStore store_{false, 255};
};

/// A text expected at a place of the screen, in one colour (blanks not checked for colour).
struct Placed {
  int row;
  int column;
  int color;
  std::string text;
};

/// Checks every placed text against the session's screen.
void expect_placed(const IntervalsSession& session, const std::vector<Placed>& expected);

}  // namespace orv
