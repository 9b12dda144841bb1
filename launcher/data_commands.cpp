#include "launcher/data_commands.h"

#include <csv.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>

#include "common/cp437.h"
#include "datastore/data_store.h"

namespace orv {
namespace {

// More than any table of kMaxObservations numbers needs; a source without end (a device,
// a runaway pipe) is refused rather than read into all memory.
constexpr std::size_t kMaxSourceBytes = std::size_t{256} << 20;

bool read_source(const std::string& source, std::istream& in, std::string* text,
                 std::string* error) {
  std::ifstream file;
  if (source != "-") {
    file.open(source, std::ios::binary);
    if (!file) {
      *error = source + ": " + std::strerror(errno);
      return false;
    }
  }
  std::istream& from = source == "-" ? in : file;
  char buffer[65536];
  while (from.read(buffer, sizeof buffer) || from.gcount() > 0) {
    text->append(buffer, static_cast<std::size_t>(from.gcount()));
    if (text->size() > kMaxSourceBytes) {
      *error = (source == "-" ? "standard input" : source) + ": more than 256 MiB";
      return false;
    }
  }
  if (from.bad()) {
    *error = source + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

int failed(const CommandStreams& io, std::string_view command, const std::string& message) {
  io.err << "orvantis " << command << ": " << message << '\n';
  return 1;
}

std::string column_words(const ColumnData& data) {
  std::string words = "column " + std::to_string(data.column);
  if (!data.heading.empty()) words += " \"" + data.heading + "\"";
  return words;
}

// Writes `values` into the data set `name`, new or (with `replace`) listed already.
Status store_values(DataStore& store, const std::string& name, const std::vector<double>& values,
                    bool replace) {
  Result<NewNameCheck> check = store.check_new_name(name, {});
  if (!check) return check.error();
  switch (check.value().verdict) {
    case NewNameVerdict::kRefused:
      return Error{Failure::kBadData,
                   name + ": " + std::string(name_problem_message(check.value().problem))};
    case NewNameVerdict::kFileExists:
      return Error{Failure::kBadData,
                   "a file named " + name +
                       " is in this folder and is not a data set; it is left alone: "
                       "rename it and import that (mv " +
                       name + " " + name + ".txt; orvantis import " + name + " " + name +
                       ".txt), or choose another name"};
    case NewNameVerdict::kTaken: {
      if (!replace) {
        return Error{Failure::kBadData, name + " is a data set already: --replace overwrites it"};
      }
      Result<bool> listed = store.lookup(name);
      if (!listed) return listed.error();
      if (!listed.value()) {
        return Error{Failure::kBadData,
                     name +
                         " is taken by a name in FILES or MASTER written differently; "
                         "choose another name"};
      }
      return store.write_observations(name, values);
    }
    case NewNameVerdict::kFree:
      break;
  }
  // In one step, so that an import cut short (^C, a crash) leaves no data set the user
  // never made, empty or with part of the file.
  return store.save_data_set(name, values);
}

std::string csv_cell(std::string_view text) {
  std::string cell(text.size() * 2 + 2, '\0');
  cell.resize(csv_write(cell.data(), cell.size(), text.data(), text.size()));
  return cell;
}

// The columns a UTF-8 name takes in a terminal: one a character (every character a name
// may hold is one the screen's code page has, none of them wide).
std::size_t shown_width(std::string_view name) {
  return static_cast<std::size_t>(std::count_if(name.begin(), name.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

// The number of observations of a listed data set, or why it cannot be read.
std::string count_text(const DataStore& store, const std::string& name) {
  Result<bool> found = store.find_data_set(name);
  if (!found) return found.error().message;
  if (!found.value()) return "not found";
  Result<std::vector<double>> values = store.read_observations(name);
  return values ? std::to_string(values.value().size()) : values.error().message;
}

// A name typed in the shell as the screens spell it: a character that stands for one of
// the screen's (Greek beta for ß, Greek mu for µ) becomes that one, so that the file the
// shell makes is the one the programs open when the name is typed there. A name with a
// control character is left as it is, for the name rules to refuse.
std::string screen_spelling(const std::string& name) {
  if (std::any_of(name.begin(), name.end(),
                  [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; })) {
    return name;
  }
  std::optional<std::string> page = cp437_from_utf8(name);
  return page ? utf8_from_cp437(*page) : name;
}

}  // namespace

int import_data_set(const ImportRequest& request, const CommandStreams& io) {
  std::string text, error;
  if (!read_source(request.source, io.in, &text, &error)) return failed(io, "import", error);
  const std::string source = request.source == "-" ? "standard input" : request.source;
  Result<ColumnData> column = read_column(text, source, request.choice);
  if (!column) {
    return failed(io, "import", column.error().message + "; nothing was written");
  }
  DataStore store;
  const std::string name = screen_spelling(request.name);
  Status stored = store_values(store, name, column.value().values, request.replace);
  if (!stored) return failed(io, "import", stored.error().message + "; nothing was written");
  const std::size_t count = column.value().values.size();
  io.out << name << ": " << count << (count == 1 ? " observation" : " observations") << " from "
         << source << ", " << column_words(column.value());
  if (column.value().empty_cells > 0) {
    io.out << " (" << column.value().empty_cells
           << (column.value().empty_cells == 1 ? " empty cell" : " empty cells") << " passed over)";
  }
  io.out << '\n';
  return 0;
}

int export_data_sets(const std::vector<std::string>& typed, bool csv, const CommandStreams& io) {
  std::vector<std::string> names;
  for (const std::string& name : typed) names.push_back(screen_spelling(name));
  if (names.size() > 1 && !csv) {
    return failed(io, "export", "several data sets go out side by side as CSV: add --csv");
  }
  DataStore store;
  std::vector<std::vector<double>> columns;
  for (const std::string& name : names) {
    Result<bool> found = store.find_data_set(name);
    if (!found) return failed(io, "export", found.error().message);
    if (!found.value()) {
      return failed(io, "export", name + ": no such data set here (orvantis list shows them)");
    }
    Result<std::vector<double>> values = store.read_observations(name);
    if (!values) return failed(io, "export", values.error().message);
    columns.push_back(std::move(values.value()));
  }
  if (!csv) {
    for (double value : columns.front()) io.out << observation_text(value) << '\n';
    return 0;
  }
  std::size_t rows = 0;
  for (std::size_t i = 0; i < names.size(); ++i) {
    io.out << (i ? "," : "") << csv_cell(names[i]);
    rows = std::max(rows, columns[i].size());
  }
  io.out << '\n';
  for (std::size_t row = 0; row < rows; ++row) {
    for (std::size_t i = 0; i < columns.size(); ++i) {
      if (i) io.out << ',';
      if (row < columns[i].size()) io.out << observation_text(columns[i][row]);
    }
    io.out << '\n';
  }
  return 0;
}

int list_data_sets(const CommandStreams& io) {
  DataStore store;
  Result<std::vector<std::string>> names = store.list_names();
  if (!names) return failed(io, "list", names.error().message);
  if (names.value().empty()) {
    io.err << "No data sets in this folder: orvantis examples copies the example data sets "
              "here, orvantis import NAME FILE brings your own.\n";
    return 0;
  }
  std::size_t width = 0;
  for (const std::string& name : names.value()) width = std::max(width, shown_width(name));
  for (const std::string& name : names.value()) {
    io.out << name << std::string(width - shown_width(name) + 2, ' ') << count_text(store, name)
           << '\n';
  }
  return 0;
}

int copy_examples(const std::string& examples_folder, const CommandStreams& io) {
  const std::string index = examples_folder + "/" + std::string(kIndexFile);
  if (!file_exists(index)) {
    return failed(io, "examples", "the example data sets are not installed (no " + index + ")");
  }
  Result<std::vector<std::string>> names = read_name_list(index);
  if (!names) return failed(io, "examples", names.error().message);
  DataStore store;
  int copied = 0;
  for (const std::string& name : names.value()) {
    if (!is_data_file_name(name, false)) continue;
    Result<std::vector<double>> values = read_observations(examples_folder + "/" + name);
    if (!values) return failed(io, "examples", values.error().message);
    Result<NewNameCheck> check = store.check_new_name(name, {});
    if (!check) return failed(io, "examples", check.error().message);
    if (check.value().verdict != NewNameVerdict::kFree) {
      io.out << name << ": already here, left as it is\n";
      continue;
    }
    Status stored = store_values(store, name, values.value(), false);
    if (!stored) return failed(io, "examples", stored.error().message);
    io.out << name << ": " << values.value().size() << " observations\n";
    ++copied;
  }
  io.out << copied << " example data sets copied into this folder\n";
  return 0;
}

bool folder_has_no_data_sets() {
  Result<std::vector<std::string>> names = read_name_list(std::string(kIndexFile));
  return names && names.value().empty();
}

}  // namespace orv
