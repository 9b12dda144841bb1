/*
 * Checks the error displays by running each function inside a ScriptedSession and then comparing
 * text, position and colour on the resulting screen. The script supplies the answers and the Enter
 * for the closing wait. Functions are called through run, so a script that runs out ends the call
 * and leaves the test able to inspect what was reached.
 */
#include "common/error_messages.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>

#include "common/testing/scripted_session.h"

namespace orv {
namespace {

using testing::ScriptedSession;

TEST(MessageLine, BelowTheScreenInColourElevenWithWhatFollows) {
  struct Case {
    const char* name;
    MessageLine look;
    int message_row;
    int color_after;
  };
  // "ENTER N" leaves the cursor on row 2; the message goes there directly, or to row 3 after an
  // empty line.
  const Case kCases[] = {
      {"empty line first, colour stays", {}, 3, 11},
      {"directly below, then colour 10",
       {.empty_line_before = false, .then_normal_color = true},
       2,
       10},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    ScriptedSession s("");
    s.console().set_color(10);
    s.console().print_line("ENTER N");
    s.run([&](Console& console) { show_message_line(console, "**ERROR** N", c.look); });
    testing::expect_placed(s, {{c.message_row, 1, 11, "**ERROR** N"}});
    EXPECT_EQ(s.screen().cursor_row, c.message_row + 1);
    EXPECT_EQ(s.screen().text_color, c.color_after);
  }
}

// On the bottom row the empty line scrolls the screen; the line it brings in has the
// colour in force when it is printed: colour 11 where that is set first, else colour 10,
// and then only the message's own cells are in colour 11.
TEST(MessageLine, AScrolledInLineTakesTheColourOfItsEmptyLine) {
  const struct {
    MessageLine look;
    int blank_color;
  } kCases[] = {
      {{}, 11},
      {{.empty_line_in_message_color = false}, 10},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.blank_color);
    ScriptedSession s("");
    s.console().set_color(10);
    // The empty line scrolls once and the end of the message scrolls again, so the message,
    // printed on row 25, ends up on row 24.
    s.console().locate(25, 1);
    s.run([&](Console& console) { show_message_line(console, "**ERROR**", c.look); });
    EXPECT_EQ(s.row_text(24), "**ERROR**");
    EXPECT_EQ(s.color_at(24, 1), 11);
    EXPECT_EQ(s.color_at(24, 9), 11);
    // The message fills columns 1 to 9, so column 10 is the first cell that still has the colour
    // of the scrolled-in line.
    for (int column : {10, 40, 80}) EXPECT_EQ(s.color_at(24, column), c.blank_color) << column;
  }
}

TEST(ErrorScreen, ItsLinesFromColumnTwentyThenTheClosingWait) {
  ScriptedSession s("\n");
  constexpr std::array<std::string_view, 2> kLines = {"FIRST LINE", "SECOND LINE"};
  s.console().print_line("OLD");
  EXPECT_EQ(s.run([&](Console& console) { show_error_screen(console, kLines); }), "returned");
  testing::expect_placed(s, {
                                {6, 1, 11, "** ERROR ** -"},
                                {6, 20, 11, "FIRST LINE"},
                                {7, 20, 11, "SECOND LINE"},
                                {23, 28, 15, "Press ENTER To Continue"},
                            });
  // Row 0 means not found: the screen was cleared before the error was drawn.
  EXPECT_EQ(s.find_row("OLD"), 0);
  ASSERT_EQ(s.frames().size(), 1u);
  EXPECT_NE(s.frames()[0].header.find("hidden wait key"), std::string::npos);
}

TEST(RetryOrAbort, AnswersAsATable) {
  const RetryQuestion lenient{.prompt = "P", .empty_aborts = true};
  const RetryQuestion strict{.prompt = "P", .empty_aborts = false};
  const struct {
    const RetryQuestion& question;
    const char* script;
    // When input runs out inside retry_or_abort, the assignment in the lambda below is never
    // reached and the optional stays empty.
    std::optional<RetryAnswer> answer;  // none: still asking when the script ran out
  } cases[] = {
      {lenient, "R\n", RetryAnswer::kRetry}, {lenient, "r\n", RetryAnswer::kRetry},
      {lenient, "A\n", RetryAnswer::kAbort}, {lenient, "a\n", RetryAnswer::kAbort},
      {lenient, "\n", RetryAnswer::kAbort},  {lenient, "x\nRR\nr\n", RetryAnswer::kRetry},
      {strict, "\n", std::nullopt},          {strict, "\nA\n", RetryAnswer::kAbort},
      {strict, " r\n", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    ScriptedSession s(c.script);
    std::optional<RetryAnswer> answer;
    s.run([&](Console& console) { answer = retry_or_abort(console, c.question); });
    EXPECT_EQ(answer, c.answer);
    // Holds for unanswered questions too, since colour 11 is set before each asking and is also
    // the default afterwards.
    EXPECT_EQ(s.screen().text_color, 11);
  }
}

TEST(RetryOrAbort, MessageBeforeEachAskingAndTheColourAfter) {
  ScriptedSession s("x\na\n");
  s.run([](Console& console) {
    static_cast<void>(retry_or_abort(console, {.message = "** ERROR ** : BAD",
                                               .prompt = "Type R (retry) or A (abort)",
                                               .color_after = 10}));
  });
  // An empty line precedes each message, so one round takes three rows: message on 2 and prompt on
  // 3, then 5 and 6. The second round is in colour 11 again although the refused x had already
  // switched to colour 10.
  testing::expect_placed(s, {
                                {2, 1, 11, "** ERROR ** : BAD"},
                                {3, 1, 11, "Type R (retry) or A (abort)? x"},
                                {5, 1, 11, "** ERROR ** : BAD"},
                                {6, 1, 11, "Type R (retry) or A (abort)? a"},
                            });
  EXPECT_EQ(s.screen().text_color, 10);
}

}  // namespace
}  // namespace orv
