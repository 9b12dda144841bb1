// Test support: a console driven by a script through the headless backend, with the
// frames it wrote before each input and the final screen model to inspect.
#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "common/console.h"
#include "common/headless_backend.h"

namespace orv::testing {

/// One screen as written before an input: its header, text rows and colour rows.
struct ScriptFrame {
  std::string header;
  std::vector<std::string> rows;    ///< 25 text rows
  std::vector<std::string> colors;  ///< 25 rows of hex colour digits (text mode only)

  /// `length` characters of `row` from `column` (1-based).
  std::string text(int row, int column, std::size_t length) const {
    const std::string& line = rows[static_cast<std::size_t>(row - 1)];
    return line.substr(static_cast<std::size_t>(column - 1), length);
  }
  /// The row without its trailing blanks.
  std::string row(int r) const {
    std::string line = rows[static_cast<std::size_t>(r - 1)];
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
  }
  int color(int row, int column) const {
    char c = colors[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)];
    return c <= '9' ? c - '0' : c - 'a' + 10;
  }
};

class ScriptedConsole {
 public:
  explicit ScriptedConsole(std::string script, std::string program = "VELKORI")
      : in_(std::move(script)), backend_(in_, out_, program), console(backend_, program) {
    console.set_program_finder([](std::string_view name) { return name == "MAIN"; });
  }

  /// Runs `body` to its end: the program it chained to, "EXIT" for the end of the system,
  /// "EOF" when the script ran out, or "returned".
  template <class Body>
  std::string run(Body&& body) {
    try {
      body(console);
    } catch (const ChainRequest& request) {
      return request.program;
    } catch (const ProgramEnd&) {
      return "EXIT";
    } catch (const EndOfInput&) {
      return "EOF";
    }
    return "returned";
  }

  /// The frames written so far, in order.
  std::vector<ScriptFrame> frames() const {
    std::vector<ScriptFrame> frames;
    std::istringstream lines(out_.str());
    std::string line;
    while (std::getline(lines, line)) {
      if (!line.starts_with("=== ") || line.ends_with("end of input")) continue;
      ScriptFrame frame{line, {}, {}};
      bool text = line.find(" text ") != std::string::npos;
      for (int i = 0; i < 25 && std::getline(lines, line); ++i) frame.rows.push_back(line);
      for (int i = 0; text && i < 25 && std::getline(lines, line); ++i) {
        frame.colors.push_back(line);
      }
      frames.push_back(std::move(frame));
    }
    return frames;
  }

  /// The first frame after `after` whose row `row` starts with `text` (at `column`);
  /// nullptr-like empty frame pointer when none.
  static const ScriptFrame* find(const std::vector<ScriptFrame>& frames, int row, int column,
                                 std::string_view text, std::size_t after = 0) {
    for (std::size_t i = after; i < frames.size(); ++i) {
      if (frames[i].text(row, column, text.size()) == text) return &frames[i];
    }
    return nullptr;
  }

 private:
  std::istringstream in_;
  std::ostringstream out_;
  HeadlessBackend backend_;

 public:
  Console console;
};

}  // namespace orv::testing
