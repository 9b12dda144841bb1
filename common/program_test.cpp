#include "common/program.h"

#include <gtest/gtest.h>

#include "common/testing/scripted_session.h"

namespace orv {
namespace {

TEST(ExitSystem, LeavesAClearedEightyColumnTextScreenAndEnds) {
  testing::ScriptedSession s("");
  const std::string ended = s.run([](Console& console) {
    console.set_graphics_mode();
    console.set_graphics_color(17);
    console.locate(5, 3, false);
    console.print("GRAPH");
    console.set_color(10);
    exit_system(console);
  });
  EXPECT_EQ(ended, "END");
  const ScreenModel& m = s.screen();
  EXPECT_EQ(m.mode, ScreenMode::kText);
  EXPECT_EQ(m.columns, 80);
  EXPECT_EQ(m.background_code, 16);
  EXPECT_TRUE(m.cursor_visible);
  EXPECT_EQ(m.cursor_row, 1);
  EXPECT_EQ(m.cursor_column, 1);
  for (int row = 1; row <= kRows; ++row) EXPECT_EQ(s.row_text(row), "") << row;
  EXPECT_EQ(s.color_at(25, 80), 10);  // cleared in the colour of the moment
  EXPECT_TRUE(s.frames().empty());    // nothing is shown on the way out
}

}  // namespace
}  // namespace orv
