#include "common/closing_wait.h"

#include <gtest/gtest.h>

#include "common/testing/scripted_session.h"

namespace orv {
namespace {

using testing::ScriptedSession;

TEST(ClosingWait, TextAtItsPlaceCursorHiddenThenAKey) {
  ScriptedSession s("x\n");
  s.console().set_color(11);
  s.console().print_line("RESULT");
  std::string ended = s.run([](Console& console) { closing_wait(console); });
  EXPECT_EQ(ended, "returned");
  testing::expect_placed(s, {{23, 28, 15, "Press ENTER To Continue"}});
  EXPECT_EQ(s.row_text(24), "");  // no line break after it
  EXPECT_EQ(s.screen().text_color, 10);
  EXPECT_EQ(s.row_text(1), "RESULT");
  const std::vector<testing::Frame> frames = s.frames();
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames[0].header, "=== TEST text 80x25 cursor 23,51 hidden wait key");
}

TEST(ClosingWait, WhatDiffersFromScreenToScreen) {
  const struct {
    const char* name;
    ClosingWait wait;
    int color_after;
  } cases[] = {
      {"colour 10", {.text = "Press ENTER to Continue", .color = 10}, 10},
      {"bottom row, colour kept", {.row = 25, .column = 27, .then_normal_color = false}, 15},
      {"other text", {.text = "Press Enter To Continue", .row = 24}, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedSession s("\n");
    EXPECT_EQ(s.run([&](Console& console) { closing_wait(console, c.wait); }), "returned");
    testing::expect_placed(s,
                           {{c.wait.row, c.wait.column, c.wait.color, std::string(c.wait.text)}});
    EXPECT_EQ(s.text_at(c.wait.row, c.wait.column - 1, 1), " ");
    EXPECT_FALSE(s.screen().cursor_visible);
    EXPECT_EQ(s.screen().text_color, c.color_after);
    EXPECT_EQ(s.row_text(1), "");  // nothing scrolled
  }
}

}  // namespace
}  // namespace orv
