// A program's dialogue as a table of places: each place names the screen (or step) that
// shows it, and every screen returns the place to go next. One loop runs the table, so a
// long session never grows the stack, and the order of the table is checked when it is
// compiled.
#pragma once

#include <array>
#include <cstddef>

#include "common/check.h"

namespace orv {

/// One place of a dialogue: an enumerator of the program's `enum class` of places and the
/// screen that shows it. A place without a screen ends the loop (run_places returns it).
template <class Place, class Session>
struct PlaceEntry {
  Place place;
  Place (*screen)(Session&) = nullptr;
};

/// A dialogue's table: entry i holds the place whose value is i.
template <class Place, class Session, std::size_t N>
using PlaceTable = std::array<PlaceEntry<Place, Session>, N>;

/// True when every entry stands at the index of its place; for a static_assert beside the
/// table, so a place added out of order does not compile.
template <class Place, class Session, std::size_t N>
constexpr bool places_in_order(const PlaceTable<Place, Session, N>& places) {
  for (std::size_t i = 0; i < N; ++i) {
    if (static_cast<std::size_t>(places[i].place) != i) return false;
  }
  return true;
}

/// Shows the screen of each place in turn from `start`, each screen choosing the next
/// place, until a place without a screen is reached; that place. Chains, the exit and the
/// end of input leave by exception, so most programs never return from here.
template <class Place, class Session, std::size_t N>
Place run_places(const PlaceTable<Place, Session, N>& places, Session& session, Place start) {
  Place place = start;
  for (;;) {
    const auto index = static_cast<std::size_t>(place);
    ORV_CHECK(index < N && places[index].place == place);
    if (places[index].screen == nullptr) return place;
    place = places[index].screen(session);
  }
}

}  // namespace orv
