#include "probability_plots/peludra.h"

#include <array>

#include "probability_plots/plot_screens.h"

namespace orv {
namespace {

using Screen = Place (*)(PeludraSession&);

struct PlaceEntry {
  Place place;
  Screen screen;
};

constexpr std::array<PlaceEntry, 12> kPlaces = {{
    {Place::kStart, show_title},
    {Place::kFileDirectory, show_file_directory},
    {Place::kNewData, take_new_data},
    {Place::kPlotDirectory, show_plot_directory},
    {Place::kNormalDirectory, show_normal_directory},
    {Place::kWeibullDirectory, show_weibull_directory},
    {Place::kGraphY, show_graph_y},
    {Place::kGraphX, show_graph_x},
    {Place::kWeibullPlot, show_weibull_plot},
    {Place::kEstimates, show_estimates},
    {Place::kLineQuestion, ask_for_line},
    {Place::kGraphWithLine, show_graph_with_line},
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

void peludra_main(Console& console, DataStore& store) {
  PeludraSession session{.console = console, .store = store};
  Place place = Place::kStart;
  for (;;) place = kPlaces[static_cast<std::size_t>(place)].screen(session);
}

void peludra_main(Console& console) {
  DataStore store;
  peludra_main(console, store);
}

}  // namespace orv
