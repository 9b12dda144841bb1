/*
 * Fills screen models by hand, has the headless backend turn them into text, and parses that text
 * again. The writer and the parser are thus checked against each other, and a change of wording or
 * layout on one side alone shows up here. text_screen() supplies the common starting screen, which
 * the prompt test then alters.
 */
#include "common/testing/transcript.h"

#include <gtest/gtest.h>

#include <sstream>

#include "common/headless_backend.h"

namespace orv::testing {
namespace {

// The frame text the headless backend writes for `screen`, as a transcript holds it.
std::string frame_text(const ScreenModel& screen, std::string_view what, bool pixels = false) {
  return headless_frame(screen, "TEST", what, 0, pixels);
}

ScreenModel text_screen() {
  ScreenModel screen;
  // Blanks in colour 10 give the padding and colour checks known values everywhere outside the
  // greeting.
  for (auto& row : screen.cells) row.fill(Cell{' ', 10});
  const std::string_view hello = "=== HELLO";  // a text row that looks like a header
  for (std::size_t i = 0; i < hello.size(); ++i) {
    // The greeting starts at column 5, so row 3 begins with four blanks.
    screen.cell(3, 5 + static_cast<int>(i)) = Cell{static_cast<std::uint8_t>(hello[i]), 14};
  }
  screen.cursor_row = 3;
  return screen;
}

TEST(Transcript, TextFramesHaveRowsAndColours) {
  // The closing line is appended to show that it neither makes a frame nor joins the colour rows.
  const std::vector<Frame> frames =
      frames_of(frame_text(text_screen(), "input line") + "=== TEST end of input\n");
  ASSERT_EQ(frames.size(), 1u);
  const Frame& f = frames[0];
  EXPECT_TRUE(f.asks_for_line());
  EXPECT_FALSE(f.waits_for_key());
  EXPECT_EQ(f.cursor_row(), 3);
  ASSERT_EQ(f.rows.size(), 25u);
  ASSERT_EQ(f.colors.size(), 25u);
  EXPECT_TRUE(f.pixels.empty());
  EXPECT_EQ(f.row(3), "    === HELLO");
  EXPECT_EQ(f.text(3, 5, 9), "=== HELLO");
  // Only columns 79 and 80 remain of the five asked for; column 81 lies past the end.
  EXPECT_EQ(f.text(3, 79, 5), "  ");
  EXPECT_EQ(f.text(3, 81, 5), "");
  // Colours 14 and 10 are both written as letters, so these two lines test the branch for digits
  // above 9.
  EXPECT_EQ(f.color(3, 5), 14);
  EXPECT_EQ(f.color(3, 4), 10);
  EXPECT_EQ(f.find_row("HELLO"), 3);
  EXPECT_EQ(f.find_row("GOODBYE"), 0);
}

TEST(Transcript, GraphicsFramesHavePixelRowsOnlyWhenAskedFor) {
  ScreenModel screen;
  screen.mode = ScreenMode::kGraphics;
  screen.columns = kGraphicsColumns;
  // The pixels lie row after row in one array, so this is x = 5, y = 7, counted from 0; it is
  // found below as pixels[7][5].
  screen.pixels[7 * kPixelWidth + 5] = 3;
  // The same screen is written with and without pixel rows. The first frame's pixels must stop at
  // the second header.
  const std::vector<Frame> frames =
      frames_of(frame_text(screen, "wait key", true) + frame_text(screen, "wait key"));
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_TRUE(frames[0].waits_for_key());
  EXPECT_EQ(frames[0].cursor_row(), 0);
  EXPECT_EQ(frames[0].rows.size(), 25u);
  EXPECT_TRUE(frames[0].colors.empty());
  ASSERT_EQ(frames[0].pixels.size(), 200u);
  EXPECT_EQ(frames[0].pixels[7][5], '3');
  EXPECT_EQ(frames[0].pixels[7][4], '0');
  EXPECT_EQ(frames[1].rows.size(), 25u);
  EXPECT_TRUE(frames[1].pixels.empty());
}

TEST(Transcript, PromptsAskedFramesShowingAndKeyWaits) {
  ScreenModel asking = text_screen();
  const std::string_view prompt = "SELECTION? 3";
  for (std::size_t i = 0; i < prompt.size(); ++i) {
    asking.cell(5, 1 + static_cast<int>(i)) = Cell{static_cast<std::uint8_t>(prompt[i]), 15};
  }
  // times_asked looks only at the cursor's row, so the cursor must stand on the prompt.
  asking.cursor_row = 5;
  // All three screens hold the greeting, two hold the prompt, and just one of those asks for a
  // line.
  const std::string transcript = frame_text(asking, "input line") +
                                 frame_text(text_screen(), "wait key") +
                                 frame_text(asking, "wait key");
  const std::vector<Frame> frames = frames_of(transcript);
  ASSERT_EQ(frames.size(), 3u);
  EXPECT_EQ(times_asked(frames, "SELECTION"), 1);  // the wait is no question
  EXPECT_EQ(times_asked(frames, "SELECT"), 0);
  EXPECT_EQ(frames_showing(frames, "HELLO"), 3);
  EXPECT_EQ(frames_showing(frames, "SELECTION"), 2);
  const std::vector<Frame> waits = key_waits(frames);
  ASSERT_EQ(waits.size(), 2u);
  // The second wait is the third frame, which shows that the order is kept.
  EXPECT_EQ(waits[1].row(5), "SELECTION? 3");
}

}  // namespace
}  // namespace orv::testing
