// The screens of plan design from AQL and LTPD: the two points, the worksheet, the table
// of alternative plans and the graphs of a chosen plan. Each returns where to go next.
#pragma once

#include "common/console.h"
#include "sampling/questra_state.h"

namespace orv {

/// The two points, the worksheet and the plans of a single sampling plan.
Place run_single_design(Console& console, QuestraState& state);
/// The four single plans; a choice adds its curve to the graph.
Place show_single_plan_table(Console& console, QuestraState& state);
/// The two points, the sample ratio, the worksheet and the plans of a double plan.
Place run_double_design(Console& console, QuestraState& state);
/// The double plans found; a choice leads to the graph menu.
Place show_double_plan_table(Console& console, QuestraState& state);
/// The two graphs of the chosen double plan.
Place show_double_graph_menu(Console& console, QuestraState& state);

}  // namespace orv
