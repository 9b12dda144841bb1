#include "intervals/sample_prompt.h"

#include <string>

namespace orv {
namespace {

// An index that cannot be read is reported, then treated like one without the name.
bool is_listed(Console& console, const DataStore& store, const std::string& name) {
  Result<bool> listed = store.lookup(name);
  if (!listed) print_error(console, listed.error().message);
  return listed && listed.value();
}

}  // namespace

void print_error(Console& console, std::string_view message) {
  console.set_color(11);
  console.print_line();
  console.print_line(message);
}

bool ask_retry_or_abort(Console& console, std::string_view question) {
  for (;;) {
    console.set_color(11);
    console.print_line();
    std::string answer = console.input_text(question);
    console.set_color(10);
    if (answer == "R" || answer == "r") return true;
    if (answer == "A" || answer == "a") return false;
  }
}

std::optional<std::vector<float>> ask_for_sample(Console& console, const DataStore& store,
                                                 std::string_view prompt) {
  for (;;) {
    console.print_line();
    std::string name = console.input_text(prompt);
    if (name == "0") return std::nullopt;
    if (is_listed(console, store, name)) {
      Result<std::vector<float>> sample = store.read_single_observations(name);
      if (sample) return std::move(sample.value());
      // A listed name whose file cannot be opened is as good as not there.
      if (sample.error().failure != Failure::kCannotOpen) {
        print_error(console, "**ERROR** " + sample.error().message);
        continue;
      }
    }
    if (!ask_retry_or_abort(console, kNotFoundQuestion)) return std::nullopt;
  }
}

}  // namespace orv
