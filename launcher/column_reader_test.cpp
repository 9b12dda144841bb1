#include "launcher/column_reader.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(ReadColumn, TakesTheChosenColumnOfEveryLayout) {
  const struct {
    const char* text;
    ColumnChoice choice;
    std::vector<double> values;
    const char* heading;
    std::size_t empty_cells;
  } cases[] = {
      {"1\n2.5\n-3\n", {}, {1, 2.5, -3}, "", 0},
      {"1\r\n.5\r\n1E3\r\n1D2", {}, {1, 0.5, 1000, 100}, "", 0},
      {"\xEF\xBB\xBFWeight\n12\n13\n", {}, {12, 13}, "Weight", 0},
      {"a,b,c\n1,2,3\n4,5,6\n", {.column = "2"}, {2, 5}, "b", 0},
      {"a,b,c\n1,2,3\n4,5,6\n", {.column = "c"}, {3, 6}, "c", 0},
      {"Lot,Weight\n1,2\n", {.column = "WEIGHT"}, {2}, "Weight", 0},
      {"\"lot, no.\",\"w\"\"t\"\n\"1,5\",\" 7 \"\n", {.column = "w\"t"}, {7}, "w\"t", 0},
      {"x\ty\n1\t2\n3\t4\n", {.column = "y"}, {2, 4}, "y", 0},
      {"x;y\n1;2\n", {.column = "2"}, {2}, "y", 0},
      {"  1   2\n 3\t 4\n", {.column = "2"}, {2, 4}, "", 0},
      {"a,b\n1,\n,2\n3\n", {.column = "a"}, {1, 3}, "a", 1},
      {"1\n\n2\n   \n3\n", {}, {1, 2, 3}, "", 0},                    // blank lines hold no cells
      {"1,2\n3,4\n", {.column = "1", .separator = ';'}, {}, "", 0},  // no such layout: error
      {"5 6\n", {.column = "1", .separator = ','}, {}, "", 0},       // "5 6" is one cell
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Result<ColumnData> data = read_column(c.text, "in.csv", c.choice);
    if (c.values.empty()) {
      EXPECT_FALSE(data);
      continue;
    }
    ASSERT_TRUE(data) << data.error().message;
    EXPECT_EQ(data.value().values, c.values);
    EXPECT_EQ(data.value().heading, c.heading);
    EXPECT_EQ(data.value().empty_cells, c.empty_cells);
  }
}

TEST(ReadColumn, AHeadingRowIsDataWhenHeadingsAreNotAllowed) {
  Result<ColumnData> data = read_column("7\n8\n", "in", {.heading_allowed = false});
  ASSERT_TRUE(data);
  EXPECT_EQ(data.value().values, (std::vector<double>{7, 8}));
  Result<ColumnData> text_first = read_column("Weight\n8\n", "in", {.heading_allowed = false});
  ASSERT_FALSE(text_first);
  EXPECT_EQ(text_first.error().message, "in line 1, column 1: \"Weight\" is not a number");
}

TEST(ReadColumn, ErrorsNameTheSourceLineAndColumn) {
  const struct {
    const char* text;
    ColumnChoice choice;
    const char* message;
  } cases[] = {
      {"1\n2\nabc\n", {}, "data.csv line 3, column 1: \"abc\" is not a number"},
      {"lot,w\n1,2\n2,1,5\n",
       {.column = "w"},
       "data.csv line 3: 3 cells where line 1 has 2 (a decimal comma, or a separator inside a "
       "cell without quotes?)"},
      {"lot,w\n1,2\n2,x\n",
       {.column = "w"},
       "data.csv line 3, column 2 (\"w\"): \"x\" is not a number"},
      {"lot,w\n1,2\n2,nan\n",
       {.column = "2"},
       "data.csv line 3, column 2 (\"w\"): \"nan\" is not a number"},
      {"1\n2\n1e999\n", {}, "data.csv line 3, column 1: \"1e999\" is not a number"},
      {"a,b\n1,2\n",
       {},
       "data.csv has 2 columns (line 1: \"a\", \"b\"): choose one with "
       "--column NUMBER or --column HEADING"},
      {"a,b\n1,2\n", {.column = "z"}, "data.csv: no column \"z\" (line 1 holds \"a\", \"b\")"},
      {"a,A\n1,2\n", {.column = "B"}, "data.csv: no column \"B\" (line 1 holds \"a\", \"A\")"},
      {"1,2\n", {.column = "0"}, "column 0: columns are counted from 1"},
      {"a,b\n1,2\n", {.column = "3"}, "data.csv: no numbers in column 3"},
      {"Weight\n", {}, "data.csv: no numbers in column 1 (\"Weight\")"},
      {"", {}, "data.csv: no numbers in column 1"},
      {"1,\"2\n3\n",
       {.column = "1"},
       "data.csv line 2: a quoted cell is not closed before the end of the file"},
      {"1,\"2\"x\n",
       {.column = "1"},
       "data.csv line 1: a double quote breaks the CSV quoting rules (text after a closing "
       "quote, or a quote inside a cell that does not begin with one)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Result<ColumnData> data = read_column(c.text, "data.csv", c.choice);
    ASSERT_FALSE(data);
    EXPECT_EQ(data.error().message, c.message);
  }
}

TEST(ReadColumn, ALongCellIsCutInTheMessage) {
  Result<ColumnData> data = read_column("1\n" + std::string(100, 'x') + "\n", "f", {});
  ASSERT_FALSE(data);
  EXPECT_EQ(data.error().message,
            "f line 2, column 1: \"" + std::string(40, 'x') + "...\" is not a number");
}

TEST(SeparatorNamed, WordsAndCharacters) {
  const struct {
    const char* word;
    char separator;
  } cases[] = {{"comma", ','}, {",", ','}, {"semicolon", ';'}, {"tab", '\t'}, {"space", ' '},
               {"pipe", 0},    {"", 0}};
  for (const auto& c : cases) EXPECT_EQ(separator_named(c.word), c.separator) << c.word;
}

}  // namespace
}  // namespace orv
