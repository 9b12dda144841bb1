#include "common/headless_backend.h"

#include <istream>
#include <ostream>

#include "common/cp437.h"

namespace orv {

namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

void append_text_rows(std::string& out, const ScreenModel& screen) {
  for (int r = 0; r < kRows; ++r) {
    for (int c = 0; c < screen.columns; ++c) out += cp437_to_utf8(screen.cell(r + 1, c + 1).ch);
    out += '\n';
  }
}

void append_color_rows(std::string& out, const ScreenModel& screen) {
  for (int r = 0; r < kRows; ++r) {
    for (int c = 0; c < screen.columns; ++c)
      out += kHexDigits[screen.cell(r + 1, c + 1).color & 15];
    out += '\n';
  }
}

void append_pixel_rows(std::string& out, const ScreenModel& screen) {
  for (int y = 0; y < kPixelHeight; ++y) {
    for (int x = 0; x < kPixelWidth; ++x) out += static_cast<char>('0' + (screen.pixel(x, y) & 3));
    out += '\n';
  }
}

}  // namespace

std::string headless_frame(const ScreenModel& screen, std::string_view program,
                           std::string_view what, int beeps, bool pixels, std::string_view plot) {
  std::string out = "=== ";
  out += program;
  if (screen.mode == ScreenMode::kText) {
    out += " text " + std::to_string(screen.columns) + "x25 cursor " +
           std::to_string(screen.cursor_row) + "," +
           std::to_string(std::min(screen.cursor_column, screen.columns)) +
           (screen.cursor_visible ? " shown " : " hidden ");
  } else {
    out += " graphics 320x200 ";
  }
  out += what;
  if (beeps > 0) out += " beep " + std::to_string(beeps);
  if (!plot.empty()) out += " plot " + std::string(plot);
  out += '\n';
  append_text_rows(out, screen);
  if (screen.mode == ScreenMode::kText) {
    append_color_rows(out, screen);
  } else if (pixels) {
    append_pixel_rows(out, screen);
  }
  return out;
}

HeadlessBackend::HeadlessBackend(std::istream& in, std::ostream& out, std::string program,
                                 HeadlessOptions options)
    : in_(in), out_(out), program_(std::move(program)), options_(options) {}

void HeadlessBackend::write_frame(const ScreenModel& screen, std::string_view what) {
  out_ << headless_frame(screen, program_, what, beeps_, options_.pixels, plot_);
  out_.flush();
  beeps_ = 0;
  plot_.clear();
}

// One line of input for each input operation: LF ends it and a CR before it is dropped.
// Only the first kMaxKeptLength bytes of a line are kept; the rest is read and dropped, so
// no line can exhaust memory.
std::optional<std::string> HeadlessBackend::next_line() {
  constexpr std::size_t kMaxKeptLength = 4096;
  std::string line;
  bool any = false;
  for (int ch; (ch = in_.get()) != std::char_traits<char>::eof();) {
    any = true;
    if (ch == '\n') break;
    if (line.size() < kMaxKeptLength) line += static_cast<char>(ch);
  }
  if (!any) return std::nullopt;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

std::optional<std::string> HeadlessBackend::read_line(LineEcho& echo) {
  write_frame(echo.screen(), "input line");
  std::optional<std::string> line = next_line();
  if (!line) return std::nullopt;
  // Lines are read as UTF-8, as the frames are written; a byte that is not UTF-8 is taken
  // as a character of the screen's code page.
  for (char ch : cp437_from_text(*line)) {
    if (!echo.type_char(ch)) break;
  }
  return line;
}

std::optional<int> HeadlessBackend::read_key(const ScreenModel& screen) {
  write_frame(screen, "wait key");
  std::optional<std::string> line = next_line();
  if (!line) return std::nullopt;
  std::string key = cp437_from_text(*line);
  return key.empty() ? '\r' : static_cast<unsigned char>(key[0]);
}

void HeadlessBackend::notice(std::string_view text) {
  *options_.notices << program_ << ": " << text << std::endl;
}

// A path may hold any byte but the header is one line: control characters become '?'.
void HeadlessBackend::plot_sent(std::string_view destination) {
  plot_ = destination;
  for (char& c : plot_) {
    if (static_cast<unsigned char>(c) < 32 || c == 127) c = '?';
  }
}

void HeadlessBackend::end_of_input() {
  out_ << "=== " << program_ << " end of input\n";
  out_.flush();
}

}  // namespace orv
