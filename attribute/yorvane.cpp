#include "attribute/yorvane.h"

#include <array>

#include "attribute/yorvane_screens.h"

namespace orv {

namespace {

using Screen = Place (*)(AttributeState&);

struct PlaceEntry {
  Place place;
  Screen screen;
};

constexpr std::array<PlaceEntry, 12> kPlaces = {{
    {Place::kTitle, show_title},
    {Place::kFileDirectory, show_file_directory},
    {Place::kAttributeDirectory, show_attribute_directory},
    {Place::kNotDeclared, show_not_declared},
    {Place::kTooFewValues, show_too_few_values},
    {Place::kStandardMenu, show_standard_menu},
    {Place::kParameters, ask_parameters},
    {Place::kSampleEntry, enter_samples},
    {Place::kChart, show_chart_and_report},
    {Place::kRemoval, offer_removal},
    {Place::kMainDirectory, return_to_main},
    {Place::kExit, exit_program},
}};

// The table is in the order of the places, so a place is its own index.
constexpr bool places_in_order() {
  for (std::size_t i = 0; i < kPlaces.size(); ++i) {
    if (static_cast<std::size_t>(kPlaces[i].place) != i) return false;
  }
  return true;
}
static_assert(places_in_order());

}  // namespace

void yorvane_main(Console& console, DataStore& store) {
  AttributeState state{.console = console, .store = store};
  Place place = Place::kTitle;
  for (;;) place = kPlaces[static_cast<std::size_t>(place)].screen(state);
}

void yorvane_main(Console& console) {
  DataStore store;
  yorvane_main(console, store);
}

}  // namespace orv
