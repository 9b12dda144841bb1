// One column of numbers out of a text table as spreadsheets and scripts write it: one
// number a line, or comma-, semicolon-, tab- or blank-separated cells (CSV quoting rules),
// with or without a heading row.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "common/result.h"

namespace orv {

/// Which column to take, and how the table is laid out.
struct ColumnChoice {
  /// "" for a table of one column; a number from 1 for a column by place; otherwise the
  /// heading of the column (exactly, or without regard to case when only one matches).
  std::string column{};
  /// 0 to find out from the first line; otherwise ',', ';', '\t' or ' ' (blanks, any run).
  char separator = 0;
  /// Whether the first row may be a heading row (it is one when its cell in the chosen
  /// column is not a number); false makes every row data.
  bool heading_allowed = true;
};

/// The numbers of one column, in file order.
struct ColumnData {
  std::vector<double> values;
  std::size_t column = 1;       ///< the column taken, from 1
  std::string heading;          ///< its heading; empty when the table has none
  std::size_t empty_cells = 0;  ///< empty cells of the column passed over
};

/// The separator a `--separator` word names: "," ";" "tab" "space" (or the character
/// itself); 0 for a word that names none.
char separator_named(std::string_view word);

/// The chosen column of `text`, read from `source` (named in messages). Fails with
/// kBadData and a message naming source, line and column for a cell that is not a number,
/// broken quoting, a column that is not there, or a table with no numbers at all; nothing
/// beyond kMaxObservations values is taken.
Result<ColumnData> read_column(std::string_view text, const std::string& source,
                               const ColumnChoice& choice);

}  // namespace orv
