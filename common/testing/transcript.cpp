/*
 * Cuts a transcript into frames by walking its lines with one index, then answers questions about
 * those frames. A frame takes its header, up to 25 text rows, and the remaining lines up to the
 * next header. Its kind, cursor and awaited input are read from phrases in the header, so these
 * functions depend on the backend's exact wording. Row lookups go through at(), so a row the frame
 * does not hold throws std::out_of_range.
 */
#include "common/testing/transcript.h"

#include <sstream>

namespace orv::testing {

namespace {

constexpr int kTextRows = 25;

bool is_header(std::string_view line) { return line.starts_with("=== "); }

std::vector<std::string> lines_of(std::string_view transcript) {
  std::vector<std::string> lines;
  std::istringstream in{std::string(transcript)};
  for (std::string line; std::getline(in, line);) lines.push_back(std::move(line));
  return lines;
}

}  // namespace

std::string Frame::text(int row, int column, std::size_t length) const {
  const std::string& line = rows.at(static_cast<std::size_t>(row - 1));
  const auto from = static_cast<std::size_t>(column - 1);
  // A start past the end gives an empty string; substr alone throws once the start exceeds the
  // size.
  return from < line.size() ? line.substr(from, length) : std::string();
}

std::string Frame::row(int row) const {
  std::string line = rows.at(static_cast<std::size_t>(row - 1));
  // For a blank row npos + 1 wraps to 0 and the whole line is erased.
  line.erase(line.find_last_not_of(' ') + 1);
  return line;
}

int Frame::color(int row, int column) const {
  const char digit =
      colors.at(static_cast<std::size_t>(row - 1)).at(static_cast<std::size_t>(column - 1));
  // Digits above 9 are expected in lower case: 'e' gives 'e' - 'a' + 10 = 14.
  return digit <= '9' ? digit - '0' : digit - 'a' + 10;
}

int Frame::find_row(std::string_view text) const {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].find(text) != std::string::npos) return static_cast<int>(i) + 1;
  }
  return 0;
}

int Frame::cursor_row() const {
  const std::size_t at = header.find(" cursor ");
  // " cursor " is 8 characters long and stoi stops at the comma, so " cursor 23,28" gives 23.
  return at == std::string::npos ? 0 : std::stoi(header.substr(at + 8));
}

bool Frame::waits_for_key() const { return header.find(" wait key") != std::string::npos; }

bool Frame::asks_for_line() const { return header.find(" input line") != std::string::npos; }

// The text rows are taken by count, so a row that happens to begin like a header stays a
// row; the colour or pixel rows run to the next header.
std::vector<Frame> frames_of(std::string_view transcript) {
  const std::vector<std::string> lines = lines_of(transcript);
  std::vector<Frame> frames;
  for (std::size_t i = 0; i < lines.size();) {
    // The closing line also begins like a header, so it is excluded by its ending; stray lines
    // between frames are skipped too.
    if (!is_header(lines[i]) || lines[i].ends_with(" end of input")) {
      ++i;
      continue;
    }
    Frame frame{lines[i++], {}, {}, {}};
    for (int row = 0; row < kTextRows && i < lines.size(); ++row) frame.rows.push_back(lines[i++]);
    // This reference points into the frame, so the rows must be added before the frame is moved
    // into the list. It stays empty for a graphics screen written without pixels.
    std::vector<std::string>& rest =
        frame.header.find(" text ") != std::string::npos ? frame.colors : frame.pixels;
    while (i < lines.size() && !is_header(lines[i])) rest.push_back(lines[i++]);
    frames.push_back(std::move(frame));
  }
  return frames;
}

int frames_showing(const std::vector<Frame>& frames, std::string_view text) {
  int count = 0;
  // The comparison adds 0 or 1, so a frame counts once however many rows hold the text.
  for (const Frame& frame : frames) count += frame.find_row(text) != 0;
  return count;
}

int times_asked(const std::vector<Frame>& frames, std::string_view prompt) {
  // The "? " makes the match whole at its end: "SELECT" does not match a row reading "SELECTION?
  // 3".
  const std::string asked = std::string(prompt) + "? ";
  int count = 0;
  for (const Frame& frame : frames) {
    const int row = frame.cursor_row();
    // A header without a cursor gives row 0, and a cut-off transcript may hold too few rows; both
    // are passed over before indexing.
    if (!frame.asks_for_line() || row < 1 || row > static_cast<int>(frame.rows.size())) continue;
    count += frame.rows[static_cast<std::size_t>(row - 1)].starts_with(asked);
  }
  return count;
}

std::vector<Frame> key_waits(const std::vector<Frame>& frames) {
  std::vector<Frame> waits;
  for (const Frame& frame : frames) {
    if (frame.waits_for_key()) waits.push_back(frame);
  }
  return waits;
}

}  // namespace orv::testing
