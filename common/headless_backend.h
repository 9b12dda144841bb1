// The backend for scripts and tests: one line of input per input operation, and a text
// frame of the whole screen written before each.
#pragma once

#include <iostream>
#include <string>

#include "backend.h"

namespace orv {

struct HeadlessOptions {
  bool pixels = false;                 ///< add the 200 pixel rows to graphics frames
  std::ostream* notices = &std::cerr;  ///< where notices go, apart from the frames
};

class HeadlessBackend : public Backend {
 public:
  HeadlessBackend(std::istream& in, std::ostream& out, std::string program,
                  HeadlessOptions options = {});
  std::optional<std::string> read_line(LineEcho& echo) override;
  std::optional<int> read_key(const ScreenModel& screen) override;
  void beep() override { ++beeps_; }
  void plot_sent(std::string_view destination) override;
  void pause(int) override {}
  void end_of_input() override;
  /// A line "<PROGRAM>: <text>" on the notices stream; the frames stay as they are.
  void notice(std::string_view text) override;

 private:
  void write_frame(const ScreenModel& screen, std::string_view what);
  std::optional<std::string> next_line();

  std::istream& in_;
  std::ostream& out_;
  std::string program_;
  HeadlessOptions options_;
  int beeps_ = 0;
  std::string plot_;
};

/// The frame text of `screen` as the headless backend writes it, header line included;
/// `plot` is where a drawing went since the last frame (empty: none).
std::string headless_frame(const ScreenModel& screen, std::string_view program,
                           std::string_view what, int beeps, bool pixels,
                           std::string_view plot = {});

}  // namespace orv
