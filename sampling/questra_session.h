// A scripted QUESTRA session for the screen tests: each script line answers one input
// operation, and a script that stops at a wait leaves that screen in the model.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "common/headless_backend.h"
#include "sampling/questra.h"

namespace orv {

struct QuestraSession {
  explicit QuestraSession(std::string script, bool main_exists = true)
      : in(std::move(script)), backend(in, out, "QUESTRA", HeadlessOptions{true}) {
    console.set_program_finder(
        [main_exists](std::string_view name) { return main_exists && name == "MAIN"; });
  }
  std::istringstream in;
  std::ostringstream out;
  HeadlessBackend backend;
  Console console{backend, "QUESTRA"};

  // How the session ended: the program chained to, "END" for the exit, "EOF" when the
  // script ran out.
  std::string run() {
    try {
      questra_main(console);
    } catch (const ChainRequest& request) {
      return request.program;
    } catch (const ProgramEnd&) {
      return "END";
    } catch (const EndOfInput&) {
      return "EOF";
    }
    return "returned";
  }
  const ScreenModel& screen() const { return console.screen(); }
  std::string text_at(int row, int column, std::size_t length) const {
    std::string text;
    for (std::size_t i = 0; i < length; ++i) {
      text += static_cast<char>(screen().cells[row - 1][column - 1 + i].ch);
    }
    return text;
  }
  std::string row_text(int row) const {
    std::string text = text_at(row, 1, static_cast<std::size_t>(screen().columns));
    return text.substr(0, text.find_last_not_of(' ') + 1);
  }
  int color_at(int row, int column) const { return screen().cells[row - 1][column - 1].color; }
  int pixel(int x, int y) const { return screen().pixel(x, y); }
};

// Answers up to the directory: the title's key.
inline const std::string kToDirectory = "\n";
// The single-plan display from the directory with N and C, and the key after the graph.
inline std::string single_curve(const std::string& n, const std::string& c) {
  return kToDirectory + "1\n" + n + "\n" + c + "\n\n";
}

struct Placed {
  int row, column, color;
  std::string text;
};

inline void expect_placed(const QuestraSession& s, const std::vector<Placed>& expected) {
  for (const Placed& p : expected) {
    SCOPED_TRACE(testing::Message()
                 << "row " << p.row << " column " << p.column << " \"" << p.text << "\"");
    EXPECT_EQ(s.text_at(p.row, p.column, p.text.size()), p.text);
    for (std::size_t i = 0; i < p.text.size(); ++i) {
      if (p.text[i] != ' ') {
        EXPECT_EQ(s.color_at(p.row, p.column + static_cast<int>(i)), p.color);
      }
    }
  }
}

}  // namespace orv
