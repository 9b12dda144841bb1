#include "common/places.h"

#include <gtest/gtest.h>

#include <string>

namespace orv {
namespace {

enum class Place { kCount, kDouble, kDone };

struct Tally {
  int value = 0;
  std::string trail;  ///< one letter per screen shown
};

Place count(Tally& t) {
  t.trail += 'c';
  return ++t.value < 3 ? Place::kCount : Place::kDouble;
}
Place twice(Tally& t) {
  t.trail += 'd';
  t.value *= 2;
  return t.value < 1000000 ? Place::kDouble : Place::kDone;
}

constexpr PlaceTable<Place, Tally, 3> kPlaces = {{
    {Place::kCount, count},
    {Place::kDouble, twice},
    {Place::kDone},
}};
static_assert(places_in_order(kPlaces));

TEST(Places, EachScreenChoosesTheNextUntilAPlaceWithoutOne) {
  Tally tally;
  EXPECT_EQ(run_places(kPlaces, tally, Place::kCount), Place::kDone);
  EXPECT_EQ(tally.trail, "ccc" + std::string(19, 'd'));  // 3 doubled 19 times passes 10^6
  Tally at_end;
  EXPECT_EQ(run_places(kPlaces, at_end, Place::kDone), Place::kDone);
  EXPECT_EQ(at_end.trail, "");
}

TEST(Places, ATableOutOfOrderIsFound) {
  constexpr PlaceTable<Place, Tally, 3> swapped = {{
      {Place::kDouble, twice},
      {Place::kCount, count},
      {Place::kDone},
  }};
  EXPECT_FALSE(places_in_order(swapped));
}

// A place the table lacks is a programming error: the loop stops the program rather than
// show the wrong screen.
TEST(PlacesDeathTest, APlaceMissingFromTheTableStopsTheProgram) {
  constexpr PlaceTable<Place, Tally, 2> short_table = {{
      {Place::kCount, count},
      {Place::kDouble, twice},
  }};
  Tally tally;
  EXPECT_DEATH(run_places(short_table, tally, Place::kCount), "check failed");
}

}  // namespace
}  // namespace orv
