#include "intervals/intervals_session.h"

#include <stdlib.h>

#include <fstream>

namespace orv {

ScratchFolder::ScratchFolder() : previous_(std::filesystem::current_path()) {
  std::string pattern = (std::filesystem::temp_directory_path() / "tivarne-XXXXXX").string();
  char* made = mkdtemp(pattern.data());
  if (!made) throw std::runtime_error("cannot make a scratch folder");
  folder_ = made;
  std::filesystem::current_path(folder_);
}

ScratchFolder::~ScratchFolder() {
  std::filesystem::current_path(previous_);
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

void ScratchFolder::write_file(const std::string& name, const std::vector<std::string>& lines) {
  std::ofstream file(name, std::ios::binary);
  for (const std::string& line : lines) file << line << "\r\n";
}

void ScratchFolder::add_data_set(const std::string& name, const std::vector<std::string>& lines) {
  write_file(name, lines);
  for (const char* list : {"FILES", "MASTER"}) {
    std::ofstream file(list, std::ios::binary | std::ios::app);
    file << '"' << name << "\"\r\n";
  }
}

std::vector<std::string> ScratchFolder::read_file(const std::string& name) const {
  std::ifstream file(name, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

IntervalsSession::IntervalsSession(std::string script, bool main_exists)
    : in_(std::move(script)), backend_(in_, out_, "TIVARNE"), console_(backend_, "TIVARNE") {
  console_.set_program_finder(
      [main_exists](std::string_view name) { return main_exists && name == "MAIN"; });
}

std::string IntervalsSession::run(const std::function<void(Console&, DataStore&)>& dialogue) {
  try {
    dialogue(console_, store_);
  } catch (const ChainRequest& request) {
    return request.program;
  } catch (const ProgramEnd&) {
    return "END";
  } catch (const EndOfInput&) {
    return "EOF";
  }
  return "returned";
}

std::string IntervalsSession::text_at(int row, int column, std::size_t length) const {
  std::string text;
  for (std::size_t i = 0; i < length && column - 1 + i < kMaxColumns; ++i) {
    text += static_cast<char>(screen().cells[row - 1][column - 1 + i].ch);
  }
  return text;
}

std::string IntervalsSession::row_text(int row) const {
  std::string text = text_at(row, 1, static_cast<std::size_t>(screen().columns));
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

int IntervalsSession::color_at(int row, int column) const {
  return screen().cells[row - 1][column - 1].color;
}

int IntervalsSession::find_row(const std::string& text) const {
  for (int row = 1; row <= kRows; ++row) {
    if (text_at(row, 1, kMaxColumns).find(text) != std::string::npos) return row;
  }
  return 0;
}

namespace {

struct Frame {
  std::string header;
  std::vector<std::string> rows;
};

std::vector<Frame> split_frames(const std::string& transcript) {
  std::vector<Frame> frames;
  std::istringstream lines(transcript);
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with("=== ") || line.ends_with("end of input")) continue;
    Frame frame{line, {}};
    for (int row = 0; row < kRows && std::getline(lines, line); ++row) frame.rows.push_back(line);
    frames.push_back(std::move(frame));
  }
  return frames;
}

// The cursor row of a text frame's header ("... cursor 23,28 ...").
int cursor_row(const std::string& header) {
  std::size_t at = header.find(" cursor ");
  return at == std::string::npos ? 0 : std::stoi(header.substr(at + 8));
}

}  // namespace

std::vector<std::string> IntervalsSession::frame_headers() const {
  std::vector<std::string> headers;
  for (Frame& frame : split_frames(out_.str())) headers.push_back(std::move(frame.header));
  return headers;
}

int IntervalsSession::frames_showing(const std::string& text) const {
  int count = 0;
  for (const Frame& frame : split_frames(out_.str())) {
    for (const std::string& row : frame.rows) {
      if (row.find(text) != std::string::npos) {
        ++count;
        break;
      }
    }
  }
  return count;
}

std::vector<std::vector<std::string>> IntervalsSession::key_wait_frames() const {
  std::vector<std::vector<std::string>> waits;
  for (Frame& frame : split_frames(out_.str())) {
    if (frame.header.find("wait key") != std::string::npos) waits.push_back(std::move(frame.rows));
  }
  return waits;
}

int IntervalsSession::times_asked(const std::string& prompt) const {
  int count = 0;
  for (const Frame& frame : split_frames(out_.str())) {
    int row = cursor_row(frame.header);
    if (frame.header.find("input line") == std::string::npos || row < 1) continue;
    if (frame.rows[row - 1].starts_with(prompt + "? ")) ++count;
  }
  return count;
}

void expect_placed(const IntervalsSession& session, const std::vector<Placed>& expected) {
  for (const Placed& p : expected) {
    SCOPED_TRACE(testing::Message()
                 << "row " << p.row << " column " << p.column << " \"" << p.text << "\"");
    EXPECT_EQ(session.text_at(p.row, p.column, p.text.size()), p.text);
    for (std::size_t i = 0; i < p.text.size(); ++i) {
      if (p.text[i] == ' ') continue;
      EXPECT_EQ(session.color_at(p.row, p.column + static_cast<int>(i)), p.color);
    }
  }
}

}  // namespace orv
