// What the acceptance sampling program keeps between its screens, and the places the
// program moves between.
#pragma once

#include <array>

#include "common/console.h"
#include "sampling/oc_graph.h"
#include "sampling/plan_design.h"

namespace orv::questra {

/// Where the program goes next: a screen, or a step between screens.
enum class Place {
  kTitle,
  kDirectory,
  kNewSingleGraph,  ///< forget the curves, then the single-plan display
  kAnotherCurve,    ///< the single-plan display for a curve on the same graph
  kSingleDisplay,
  kAfterGraph,
  kSavedGraph,  ///< the last single-plan graph again
  kSingleDesign,
  kSinglePlanTable,
  kDoubleDisplay,
  kDoubleDesign,
  kDoublePlanTable,
  kDoubleGraphMenu,
  kMainDirectory,
  kExit,
};

/// The last single plan design: its points and its four plans.
struct SingleDesign {
  DesignPoints points;
  std::array<SinglePlan, 4> plans{};
};

/// The last double plan design: its points, sample ratio and plans.
struct DoubleDesign {
  DesignPoints points;
  float ratio = 1;
  std::array<DoublePlan, 4> plans{};
  int chosen = 0;  ///< index of the plan whose graph is asked for
};

/// Everything the program keeps while it runs.
struct QuestraState {
  Place menu = Place::kDirectory;  ///< the directory shown last, drawn again after a failed chain
  CurveOverlay overlay;
  SingleDesign single;
  DoubleDesign double_plan;
};

/// What every screen works on.
struct Session {
  Console& console;
  QuestraState state;
};

}  // namespace orv::questra
