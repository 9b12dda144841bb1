#include "sampling/questra.h"

#include <array>

#include "sampling/design_screens.h"
#include "sampling/questra_screens.h"

namespace orv {

namespace {

using Screen = Place (*)(Console&, QuestraState&);

struct PlaceEntry {
  Place place;
  Screen screen;
};

constexpr std::array<PlaceEntry, 15> kPlaces = {{
    {Place::kTitle, show_title},
    {Place::kDirectory, show_directory},
    {Place::kNewSingleGraph, start_new_graph},
    {Place::kAnotherCurve, ask_for_another_curve},
    {Place::kSingleDisplay, show_single_display},
    {Place::kAfterGraph, show_after_graph_menu},
    {Place::kSavedGraph, show_saved_graph},
    {Place::kSingleDesign, run_single_design},
    {Place::kSinglePlanTable, show_single_plan_table},
    {Place::kDoubleDisplay, show_double_display},
    {Place::kDoubleDesign, run_double_design},
    {Place::kDoublePlanTable, show_double_plan_table},
    {Place::kDoubleGraphMenu, show_double_graph_menu},
    {Place::kMainDirectory, return_to_main},
    {Place::kExit, exit_system},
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

void questra_main(Console& console) {
  QuestraState state;
  Place place = Place::kTitle;
  for (;;) place = kPlaces[static_cast<std::size_t>(place)].screen(console, state);
}

}  // namespace orv
