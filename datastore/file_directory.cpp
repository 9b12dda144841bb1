#include "datastore/file_directory.h"

#include "common/numbered_menu.h"
#include "common/program.h"
#include "datastore/directory_screens.h"

namespace orv {

namespace directory {

void show_store_error(Console& console, const Error& error) {
  console.set_color(11);
  console.print_line();
  console.print_line(error.message);
  closing_wait(console);
}

bool is_answer(std::string_view typed, std::string_view a, std::string_view b) {
  return typed == a || typed == b;
}

namespace {

Place place_of(DirectoryAction action) {
  switch (action) {
    case DirectoryAction::kView:
      return Place::kView;
    case DirectoryAction::kInputNew:
      return Place::kInputNew;
    case DirectoryAction::kUsePermanent:
      return Place::kUsePermanent;
    case DirectoryAction::kDestroy:
      return Place::kDestroy;
    case DirectoryAction::kToAnalysis:
      return Place::kBranch;
    case DirectoryAction::kToMain:
    case DirectoryAction::kExit:
      break;
  }
  return Place::kMenu;
}

NumberedMenu numbered_menu(const DirectoryMenuLook& look) {
  return {.heading = "FILE DIRECTORY",
          .heading_column = 30,
          .entry_column = look.entry_column,
          .empty_lines_before_prompt = look.blank_after_last_entry ? 3 : 2,
          .single_precision = false};
}

}  // namespace

Place menu_screen(Session& s) {
  const DirectoryMenuLook& menu = s.variant.menu;
  const DirectoryEntry& entry = choose_entry(s.console, numbered_menu(menu), menu.entries);
  if (entry.action == DirectoryAction::kExit) {
    if (menu.exit_sets_color) s.console.set_color(10);
    exit_system(s.console);
  }
  // chain_to returns only when MAIN is missing; its message has been shown by then.
  if (entry.action == DirectoryAction::kToMain) s.console.chain_to("MAIN");
  return place_of(entry.action);
}

Place branch_screen(Session& s) {
  const NotDeclaredLook& look = s.variant.not_declared;
  if (!look.check || s.data.declared) return Place::kAnalysis;
  Console& console = s.console;
  console.cls();
  console.set_color(look.text_color);
  console.print_line();
  console.print_line();
  console.print_tab(look.first_column);
  console.print_line(look.first_line);
  if (look.blank_between) console.print_line();
  console.print_tab(look.second_column);
  console.print_line(look.second_line);
  closing_wait(console, {.text = look.wait_text, .row = look.wait_row, .column = look.wait_column});
  return Place::kMenu;
}

}  // namespace directory

DirectoryExit run_file_directory(Console& console, const FileDirectoryVariant& variant,
                                 DataStore& store, LoadedData& data) {
  using directory::Place;
  directory::Session session{console, variant, store, data};
  Place place = Place::kMenu;
  for (;;) {
    switch (place) {
      case Place::kMenu:
        place = directory::menu_screen(session);
        break;
      case Place::kView:
        place = directory::view_screen(session);
        break;
      case Place::kInputNew:
        place = directory::input_new_screen(session);
        break;
      case Place::kUsePermanent:
        place = directory::use_screen(session);
        break;
      case Place::kDestroy:
        place = directory::destroy_screen(session);
        break;
      case Place::kBranch:
        place = directory::branch_screen(session);
        break;
      case Place::kNewData:
        return DirectoryExit::kNewData;
      case Place::kAnalysis:
        return DirectoryExit::kAnalysisMenu;
    }
  }
}

RetryAnswer retry_or_abort(Console& console, const RetryStyle& style) {
  for (;;) {
    console.set_color(11);
    console.print_line();
    std::string answer = console.input_text(style.prompt);
    if (directory::is_answer(answer, "R", "r")) return RetryAnswer::kRetry;
    if (directory::is_answer(answer, "A", "a")) return RetryAnswer::kAbort;
    if (answer.empty() && style.empty_aborts) return RetryAnswer::kAbort;
  }
}

}  // namespace orv
