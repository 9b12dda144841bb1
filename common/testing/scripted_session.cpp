/*
 * Runs a dialogue against a console fed from a string, turns the way it ended into a word, and
 * reads the screen model back as text and colours. The backend is built on the two streams and the
 * console on the backend, so the member order in the class matters.
 */
#include "common/testing/scripted_session.h"

#include <gtest/gtest.h>
#include <strings.h>

namespace orv::testing {

ScriptedSession::ScriptedSession(std::string script, SessionOptions options)
    : in_(std::move(script)),
      backend_(in_, out_, options.program, HeadlessOptions{options.pixels}),
      console_(backend_, options.program) {
  // Names are matched without regard to case, as the program runner finds its siblings.
  console_.set_program_finder([siblings = std::move(options.siblings)](std::string_view name) {
    for (const std::string& sibling : siblings) {
      // The name is copied because a string_view need not end in the null that strcasecmp reads up
      // to.
      if (::strcasecmp(sibling.c_str(), std::string(name).c_str()) == 0) return true;
    }
    return false;
  });
}

std::string ScriptedSession::run(const std::function<void(Console&)>& dialogue) {
  // Chaining, ending and running out of script leave the dialogue as exceptions. Other exceptions
  // pass through to the test.
  try {
    dialogue(console_);
  } catch (const ChainRequest& request) {
    return request.program;
  } catch (const ProgramEnd&) {
    return "END";
  } catch (const EndOfInput&) {
    return "EOF";
  }
  return "returned";
}

std::string ScriptedSession::text_at(int row, int column, std::size_t length) const {
  std::string text;
  // With 80 columns, ten characters from column 79 stop after i = 1 and give two.
  for (std::size_t i = 0; i < length && column - 1 + i < kMaxColumns; ++i) {
    text += static_cast<char>(screen().cell(row, column + static_cast<int>(i)).ch);
  }
  return text;
}

std::string ScriptedSession::row_text(int row) const {
  std::string text = text_at(row, 1, static_cast<std::size_t>(screen().columns));
  // On a blank row find_last_not_of returns npos, and npos + 1 wraps to 0, which gives an empty
  // string.
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

int ScriptedSession::color_at(int row, int column) const {
  return screen().cell(row, column).color;
}

int ScriptedSession::find_row(std::string_view text) const {
  for (int row = 1; row <= kRows; ++row) {
    if (text_at(row, 1, kMaxColumns).find(text) != std::string::npos) return row;
  }
  return 0;
}

void expect_placed(const ScriptedSession& session, const std::vector<Placed>& expected) {
  for (const Placed& p : expected) {
    // Lives for one pass of the loop, so a failure names only its own text.
    SCOPED_TRACE(::testing::Message()
                 << "row " << p.row << " column " << p.column << " \"" << p.text << "\"");
    EXPECT_EQ(session.text_at(p.row, p.column, p.text.size()), p.text);
    for (std::size_t i = 0; i < p.text.size(); ++i) {
      if (p.text[i] == ' ') continue;
      EXPECT_EQ(session.color_at(p.row, p.column + static_cast<int>(i)), p.color);
    }
  }
}

}  // namespace orv::testing
