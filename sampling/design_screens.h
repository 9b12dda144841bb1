// The screens of plan design from AQL and LTPD: the two points, the worksheet, the table
// of alternative plans and the graphs of a chosen plan. Each returns where to go next.
#pragma once

#include "common/console.h"
#include "sampling/questra_state.h"

namespace orv::questra {

/// The two points, the worksheet and the plans of a single sampling plan.
Place run_single_design(Session& s);
/// The four single plans; a choice adds its curve to the graph.
Place show_single_plan_table(Session& s);
/// The two points, the sample ratio, the worksheet and the plans of a double plan.
Place run_double_design(Session& s);
/// The double plans found; a choice leads to the graph menu.
Place show_double_plan_table(Session& s);
/// The two graphs of the chosen double plan.
Place show_double_graph_menu(Session& s);

}  // namespace orv::questra
