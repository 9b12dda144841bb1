#include "launcher/column_reader.h"

#include <csv.h>
#include <strings.h>

#include <algorithm>
#include <memory>

#include "common/input_parse.h"
#include "datastore/data_file.h"

namespace orv {
namespace {

struct Row {
  int line = 0;
  std::vector<std::string> cells;
};

// What the parser's callbacks fill: the rows, each with the line it began on.
struct TableBuilder {
  std::vector<Row> rows;
  Row current;
  int line = 1;
  bool drop_empty_cells = false;  // blank-separated: a run of blanks is one separator
};

void end_of_cell(void* text, std::size_t size, void* data) {
  auto* table = static_cast<TableBuilder*>(data);
  if (table->current.cells.empty()) table->current.line = table->line;
  if (size == 0 && table->drop_empty_cells) return;
  table->current.cells.emplace_back(static_cast<const char*>(text), size);
}

void end_of_row(int, void* data) {
  auto* table = static_cast<TableBuilder*>(data);
  if (!table->current.cells.empty()) table->rows.push_back(std::move(table->current));
  table->current = Row{};
}

// Only the blank is trimmed around a cell: a tab may be the separator.
int is_blank(unsigned char c) { return c == ' '; }

Error bad(const std::string& message) { return {Failure::kBadData, message}; }

std::string_view trimmed(std::string_view text) {
  std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  std::size_t last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// A cell as a message shows it: quoted, long ones cut.
std::string shown(std::string_view cell) {
  constexpr std::size_t kShown = 40;
  if (cell.size() <= kShown) return "\"" + std::string(cell) + "\"";
  return "\"" + std::string(cell.substr(0, kShown)) + "...\"";
}

// The first line with anything on it decides: a tab, else a comma, else a semicolon,
// else blanks between cells; a line of one number is a table of one column.
char detect_separator(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    std::string_view line =
        trimmed(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (!line.empty()) {
      for (char c : {'\t', ',', ';', ' '}) {
        if (line.find(c) != std::string_view::npos) return c;
      }
      return ',';
    }
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return ',';
}

Result<std::vector<Row>> parse_rows(std::string_view text, const std::string& source,
                                    char separator) {
  csv_parser parser{};
  if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI) != 0) return bad(source + ": out of memory");
  std::unique_ptr<csv_parser, void (*)(csv_parser*)> owner(&parser, csv_free);
  csv_set_delim(&parser, static_cast<unsigned char>(separator));
  csv_set_space_func(&parser, is_blank);
  TableBuilder table;
  table.drop_empty_cells = separator == ' ';
  std::string blanked;  // a tab among blanks is one more blank
  if (separator == ' ') {
    blanked.assign(text);
    std::replace(blanked.begin(), blanked.end(), '\t', ' ');
    text = blanked;
  }
  // Fed a line at a time, so that every cell knows the line it is on.
  for (std::size_t start = 0; start < text.size(); ++table.line) {
    std::size_t end = text.find('\n', start);
    std::size_t size = (end == std::string_view::npos ? text.size() : end + 1) - start;
    if (csv_parse(&parser, text.data() + start, size, end_of_cell, end_of_row, &table) != size) {
      if (csv_error(&parser) != CSV_EPARSE)
        return bad(source + ": " + csv_strerror(csv_error(&parser)));
      return bad(source + " line " + std::to_string(table.line) +
                 ": a double quote breaks the CSV quoting rules (text after a closing quote, "
                 "or a quote inside a cell that does not begin with one)");
    }
    start += size;
  }
  if (csv_fini(&parser, end_of_cell, end_of_row, &table) != 0) {
    return bad(source + " line " + std::to_string(table.line - 1) +
               ": a quoted cell is not closed before the end of the file");
  }
  return std::move(table.rows);
}

bool all_digits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string list_of(const std::vector<std::string>& cells) {
  std::string list;
  for (const std::string& cell : cells) list += (list.empty() ? "" : ", ") + shown(cell);
  return list;
}

// The column by heading: an exact match first, then the only one that matches without
// regard to case.
Result<std::size_t> column_by_heading(const std::vector<Row>& rows, const std::string& source,
                                      const std::string& heading) {
  if (rows.empty()) return bad(source + ": no column " + shown(heading) + " (the file is empty)");
  const std::vector<std::string>& headings = rows.front().cells;
  auto exact = std::find_if(headings.begin(), headings.end(),
                            [&](const std::string& h) { return trimmed(h) == heading; });
  if (exact != headings.end()) return static_cast<std::size_t>(exact - headings.begin());
  std::vector<std::size_t> alike;
  for (std::size_t i = 0; i < headings.size(); ++i) {
    std::string cell(trimmed(headings[i]));
    if (strcasecmp(cell.c_str(), heading.c_str()) == 0) alike.push_back(i);
  }
  if (alike.size() == 1) return alike.front();
  return bad(source + ": no column " + shown(heading) + " (line " +
             std::to_string(rows.front().line) + " holds " + list_of(headings) + ")");
}

Result<std::size_t> chosen_column(const std::vector<Row>& rows, const std::string& source,
                                  const ColumnChoice& choice) {
  if (all_digits(choice.column)) {
    std::size_t number = choice.column.size() > 9 ? 0 : std::stoul(choice.column);
    if (number == 0) return bad("column " + choice.column + ": columns are counted from 1");
    return number - 1;
  }
  if (!choice.column.empty()) {
    if (!choice.heading_allowed) {
      return bad("a column by heading (" + shown(choice.column) + ") needs the heading row");
    }
    return column_by_heading(rows, source, choice.column);
  }
  // The first row tells the width; a later, wider row is refused where it is read.
  if (!rows.empty() && rows.front().cells.size() > 1) {
    return bad(source + " has " + std::to_string(rows.front().cells.size()) + " columns (line " +
               std::to_string(rows.front().line) + ": " + list_of(rows.front().cells) +
               "): choose one with --column NUMBER or --column HEADING");
  }
  return 0;
}

std::string_view cell_of(const Row& row, std::size_t column) {
  return column < row.cells.size() ? trimmed(row.cells[column]) : std::string_view{};
}

}  // namespace

char separator_named(std::string_view word) {
  if (word == "," || word == "comma") return ',';
  if (word == ";" || word == "semicolon") return ';';
  if (word == "tab" || word == "\t") return '\t';
  if (word == "space" || word == "blank" || word == " ") return ' ';
  return 0;
}

Result<ColumnData> read_column(std::string_view text, const std::string& source,
                               const ColumnChoice& choice) {
  // Spreadsheets often begin a UTF-8 file with a byte order mark.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  char separator = choice.separator != 0 ? choice.separator : detect_separator(text);
  Result<std::vector<Row>> rows = parse_rows(text, source, separator);
  if (!rows) return rows.error();
  Result<std::size_t> column = chosen_column(rows.value(), source, choice);
  if (!column) return column.error();

  ColumnData data;
  data.column = column.value() + 1;
  std::size_t first = 0;
  if (choice.heading_allowed && !rows.value().empty()) {
    std::string_view top = cell_of(rows.value().front(), column.value());
    if (!top.empty() && !parse_double(top)) {
      data.heading = std::string(top);
      first = 1;
    }
  }
  const std::string where = "column " + std::to_string(data.column) +
                            (data.heading.empty() ? "" : " (" + shown(data.heading) + ")");
  const std::size_t width = rows.value().empty() ? 0 : rows.value().front().cells.size();
  for (std::size_t i = first; i < rows.value().size(); ++i) {
    const Row& row = rows.value()[i];
    // A row wider than the first is a table read wrongly (a decimal comma, a separator
    // in an unquoted cell), and its cells would be taken from the wrong places.
    if (row.cells.size() > width) {
      return bad(source + " line " + std::to_string(row.line) + ": " +
                 std::to_string(row.cells.size()) + " cells where line " +
                 std::to_string(rows.value().front().line) + " has " + std::to_string(width) +
                 " (a decimal comma, or a separator inside a cell without quotes?)");
    }
    std::string_view cell = cell_of(row, column.value());
    if (cell.empty()) {
      ++data.empty_cells;
      continue;
    }
    std::optional<double> value = parse_double(cell);
    if (!value) {
      return bad(source + " line " + std::to_string(row.line) + ", " + where + ": " + shown(cell) +
                 " is not a number");
    }
    if (data.values.size() == kMaxObservations) {
      return bad(source + ": more than " + std::to_string(kMaxObservations) + " numbers in " +
                 where);
    }
    data.values.push_back(*value);
  }
  if (data.values.empty()) return bad(source + ": no numbers in " + where);
  return data;
}

}  // namespace orv
