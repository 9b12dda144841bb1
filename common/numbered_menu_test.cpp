/*
 * Plays typed scripts against a menu and checks the entry chosen and the screen left behind.
 * choose runs choose_entry on three fixed entries inside a scripted session. An empty script stops
 * at the first prompt, which leaves the freshly drawn menu to inspect; a script of refused answers
 * ends with no value. The recorded frames then tell how often the menu was drawn.
 */
#include "common/numbered_menu.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>

#include "common/testing/scripted_session.h"

namespace orv {
namespace {

using testing::ScriptedSession;

// choose_entry needs only a `text` member, so a plain struct serves as an entry.
struct Item {
  std::string_view text;
  int value;
};

// The values differ from both the typed numbers and the indexes, so a mix-up of these shows in the
// result.
constexpr std::array<Item, 3> kItems = {{
    {.text = "1.  ONE", .value = 10},
    {.text = "2.  TWO", .value = 20},
    {.text = "3.  THREE", .value = 30},
}};

constexpr NumberedMenu kMenu = {
    .heading = "TEST DIRECTORY", .heading_column = 30, .entry_column = 26};

// The value of the entry chosen through `menu`, none when the script ran out first.
std::optional<int> choose(ScriptedSession& s, const NumberedMenu& menu = kMenu) {
  std::optional<int> value;
  s.run([&](Console& console) { value = choose_entry(console, menu, kItems).value; });
  return value;
}

TEST(NumberedMenu, HeadingEntriesAndPromptAtTheirRowsAndColours) {
  ScriptedSession s("");
  // A colour the menu itself does not use, so cells that were only cleared can be told from
  // printed blanks.
  s.console().set_color(11);
  EXPECT_EQ(choose(s), std::nullopt);
  testing::expect_placed(s, {
                                {2, 30, 15, "TEST DIRECTORY"},
                                {5, 26, 10, "1.  ONE"},
                                {7, 26, 10, "2.  TWO"},
                                {9, 26, 10, "3.  THREE"},
                                {12, 1, 15, "SELECTION? "},
                            });
  for (int row : {1, 3, 4, 6, 8, 10, 11, 13}) EXPECT_EQ(s.row_text(row), "") << row;
  EXPECT_EQ(s.color_at(2, 1), 15);  // tabbed to: the blanks are printed in colour 15
  EXPECT_EQ(s.color_at(5, 1), 10);  // and the entries' in colour 10
  EXPECT_EQ(s.color_at(1, 1), 11);  // the cleared screen keeps the colour it had
  const std::vector<testing::Frame> frames = s.frames();
  ASSERT_EQ(frames.size(), 1u);
  // The cursor stands at column 12, just after the 11 characters of "SELECTION? ".
  EXPECT_EQ(frames[0].header, "=== TEST text 80x25 cursor 12,12 shown input line");
}

TEST(NumberedMenu, WhatDiffersFromMenuToMenu) {
  ScriptedSession located("");
  located.console().set_color(11);
  choose(located,
         {.heading = "H", .heading_column = 25, .heading_located = true, .entry_column = 20});
  testing::expect_placed(located, {{2, 25, 15, "H"}, {5, 20, 10, "1.  ONE"}});
  EXPECT_EQ(located.color_at(2, 1), 11);  // located: the blanks before it were not printed

  // A third empty line moves the prompt from row 12 to 13, and the blank at the end of the prompt
  // stays before the question mark.
  ScriptedSession spaced("");
  choose(
      spaced,
      {.heading = "H", .entry_column = 1, .empty_lines_before_prompt = 3, .prompt = "SELECTION "});
  EXPECT_EQ(spaced.row_text(12), "");
  EXPECT_EQ(spaced.row_text(13), "SELECTION ?");

  // Two more empty lines at the top shift everything below by two rows: the heading from 2 to 4,
  // the first entry from 5 to 7, the prompt from 12 to 14.
  ScriptedSession lower("");
  choose(lower, {.heading = "H", .heading_column = 3, .empty_lines_before_heading = 3});
  testing::expect_placed(lower,
                         {{4, 3, 15, "H"}, {7, 1, 10, "1.  ONE"}, {14, 1, 15, "SELECTION? "}});
}

TEST(NumberedMenu, AWholeNumberSelectionIsRoundedHalvesUpward) {
  // 2.5 and 0.5 tell this rule from rounding halves to even, which would give 2 and 0. 3.5 becomes
  // 4 and -0.4 becomes 0, neither of them an entry, so those scripts run out without a value.
  const NumberedMenu whole = {.heading = "H", .whole_number = true};
  const struct {
    const char* script;
    std::optional<int> value;
  } cases[] = {
      {"2.5\n", 30},
      {"0.5\n", 10},
      {"1.4\n", 10},
      {"3.5\n", std::nullopt},
      {"-0.4\n", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    ScriptedSession s(c.script);
    EXPECT_EQ(choose(s, whole), c.value);
  }
}

TEST(NumberedMenu, OnlyAnExactEntryNumberIsTaken) {
  const NumberedMenu in_double = {.heading = "H", .single_precision = false};
  const struct {
    const char* script;
    bool single;
    std::optional<int> value;
    int menus;  // how often the menu was drawn and asked (the last one unanswered)
  } cases[] = {
      {"2\n", true, 20, 1},
      {"3\n", false, 30, 1},
      {"0\n4\n1.5\n-1\n\n", true, std::nullopt, 6},  // drawn afresh each time
      {"1.00000001\n", true, 10, 1},                 // the nearest float is 1
      {"1.00000001\n", false, std::nullopt, 2},
      {"3.0\n", false, 30, 1},
      {"1e39\n2\n", true, 20, 1},  // no float: "?Redo from start", then the same menu
      {"1e39\n2\n", false, 20, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.script << (c.single ? " float" : " double"));
    ScriptedSession s(c.script);
    EXPECT_EQ(choose(s, c.single ? kMenu : in_double), c.value);
    // Only 1e39 read as a float is refused by the input itself; the other refused answers are
    // valid numbers that match no entry.
    EXPECT_EQ(testing::frames_showing(s.frames(), "?Redo from start") > 0,
              std::string_view(c.script).starts_with("1e39") && c.single);
    int menus = 0;
    // The exact comparison counts only prompts still without an answer: after a redo, row 12 also
    // holds the rejected text, so the same menu is not counted twice.
    for (const testing::Frame& frame : s.frames()) menus += frame.row(12) == "SELECTION?";
    EXPECT_EQ(menus, c.menus);
  }
}

TEST(NumberedMenu, APromptPrintedOnceIsNotRepeatedOnARedo) {
  for (bool on_redo : {true, false}) {
    SCOPED_TRACE(on_redo);
    ScriptedSession s("abc\n1\n");
    EXPECT_EQ(choose(s, {.heading = "H", .prompt_on_redo = on_redo}), 10);
    EXPECT_EQ(s.row_text(12), "SELECTION? abc");
    EXPECT_EQ(s.row_text(13), "?Redo from start");
    // With the prompt printed separately, the input has an empty prompt of its own, so only "? "
    // comes back. Row 12 looks the same either way.
    EXPECT_EQ(s.row_text(14), on_redo ? "SELECTION? 1" : "? 1");
  }
}

TEST(NumberedMenu, TheColourAfterAnAnswer) {
  for (int color : {10, 15}) {
    SCOPED_TRACE(color);
    // The refused 9 forces a redraw, which shows the colour was set after that answer too. The
    // prompt is drawn in 15, so the run with 10 is the one that shows a change.
    ScriptedSession s("9\n1\n");
    EXPECT_EQ(choose(s, {.heading = "H", .color_after = color}), 10);
    EXPECT_EQ(s.screen().text_color, color);
    EXPECT_EQ(s.color_at(1, 1), color);  // the redrawn menu was cleared in it
  }
}

}  // namespace
}  // namespace orv
