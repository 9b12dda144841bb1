/*
 * Drives short dialogues through a session and checks the reported ending, the lookup of programs,
 * the screen readers and the parsed frames. The number of script lines is matched to the number of
 * waits, which decides whether a dialogue finishes or runs dry.
 */
#include "common/testing/scripted_session.h"

#include <gtest/gtest.h>

namespace orv::testing {
namespace {

TEST(ScriptedSession, SaysHowTheDialogueEnded) {
  const struct {
    const char* name;
    std::function<void(Console&)> dialogue;
    const char* ended;
  } cases[] = {
      {"chained", [](Console& c) { c.chain_to("main"); }, "main"},
      {"ended", [](Console& c) { c.end_program(); }, "END"},
      {"script ran out",
       [](Console& c) {
         c.wait_key();
         c.wait_key();
       },
       "EOF"},
      {"returned", [](Console& c) { c.wait_key(); }, "returned"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // One line answers one wait: the dialogue with a single wait returns, while the one with two
    // meets the end of input at its second.
    ScriptedSession s("\n");
    EXPECT_EQ(s.run(c.dialogue), c.ended);
  }
}

TEST(ScriptedSession, OnlyTheSiblingsAreFound) {
  ScriptedSession s("\n", {.program = "MAIN", .siblings = {"VELKORI"}});
  // A failed chain_to returns false and lets the dialogue go on; the successful one leaves it by
  // exception. The result keeps the caller's spelling, "Velkori", although the sibling is listed
  // in capitals.
  EXPECT_EQ(s.run([](Console& c) {
    EXPECT_FALSE(c.chain_to("QUESTRA"));
    c.chain_to("Velkori");
  }),
            "Velkori");
  EXPECT_EQ(s.find_row("PROGRAM QUESTRA IS NOT AVAILABLE"), 2);
  // One frame means that a single input operation took place over both calls.
  ASSERT_EQ(s.frames().size(), 1u);
  EXPECT_EQ(s.frames()[0].header.rfind("=== MAIN text 80x25", 0), 0u);
}

TEST(ScriptedSession, ScreenAccessors) {
  ScriptedSession s("");
  Console& console = s.console();
  console.set_color(14);
  // A, B and C fill columns 78 to 80, so D wraps to the first column of row 5.
  console.locate(4, 78);
  console.print("ABCD");
  EXPECT_EQ(s.text_at(4, 78, 3), "ABC");
  EXPECT_EQ(s.text_at(4, 79, 10), "BC");  // cut at the last column
  EXPECT_EQ(s.row_text(4), std::string(77, ' ') + "ABC");
  EXPECT_EQ(s.row_text(5), "D");  // the wrapped character
  EXPECT_EQ(s.color_at(4, 79), 14);
  EXPECT_EQ(s.find_row("BC"), 4);
  EXPECT_EQ(s.find_row("XYZ"), 0);
  console.set_graphics_mode();
  console.draw_point(3, 2, 2);
  EXPECT_EQ(s.pixel(3, 2), 2);
  // The left neighbour stays 0, so the point did not spread to it.
  EXPECT_EQ(s.pixel(2, 2), 0);
}

TEST(ScriptedSession, FramesOfTheTranscript) {
  // One line for two waits: the second wait still writes its frame before the script is found
  // empty, hence two frames and the closing line.
  ScriptedSession s("x\n", {.program = "VELKORI", .pixels = true});
  s.run([](Console& c) {
    c.set_color(11);
    c.print("HI");
    c.wait_key();
    c.set_graphics_mode();
    c.wait_key();
  });
  const std::vector<Frame> frames = s.frames();
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[0].header, "=== VELKORI text 80x25 cursor 1,3 shown wait key");
  EXPECT_EQ(frames[0].row(1), "HI");
  EXPECT_EQ(frames[0].color(1, 2), 11);
  EXPECT_EQ(frames[1].pixels.size(), 200u);
  EXPECT_TRUE(s.transcript().ends_with("=== VELKORI end of input\n"));
}

}  // namespace
}  // namespace orv::testing
