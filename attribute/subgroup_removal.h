// Subgroup removal after the report of a constant-limit chart: the current values listed,
// the numbers of the subgroups to drop typed, the limits computed again and the chart
// drawn again.
#pragma once

#include <string>

#include "attribute/yorvane_state.h"

namespace orv::yorvane {

/// The text of subgroup `number` in the removal listing: "SUBGROUP # 3 :SUMMARIZED POINT .05 ".
std::string subgroup_listing_text(int number, double value);

/// The listing place of subgroup `number` (from 1): rows 1 to 20, 40 subgroups a page in
/// two columns.
struct ListingPlace {
  int row;
  int column;
};
ListingPlace subgroup_listing_place(int number);

/// The removal dialogue; kChart with the chart of the remaining values ready, or
/// kAttributeDirectory when nothing is to be removed.
Place run_removal(AttributeState& state);

}  // namespace orv::yorvane
