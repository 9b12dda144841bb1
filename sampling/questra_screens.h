// The screens of the acceptance sampling program around its graphs: the title, the two
// directories and the single- and double-plan displays. Each returns where to go next.
#pragma once

#include <string_view>

#include "common/console.h"
#include "sampling/questra_state.h"

namespace orv {

Place show_title(Console& console, QuestraState& state);
Place show_directory(Console& console, QuestraState& state);
/// The menu after a single-plan graph.
Place show_after_graph_menu(Console& console, QuestraState& state);
Place start_new_graph(Console& console, QuestraState& state);
/// Refuses an eleventh curve; otherwise on to the single-plan display.
Place ask_for_another_curve(Console& console, QuestraState& state);
Place show_saved_graph(Console& console, QuestraState& state);
/// Asks for N and C and adds their curve to the graph.
Place show_single_display(Console& console, QuestraState& state);
/// Asks for n1, c1, n2, c2 and draws the three-curve graph.
Place show_double_display(Console& console, QuestraState& state);
Place return_to_main(Console& console, QuestraState& state);
Place exit_system(Console& console, QuestraState& state);

/// `message` in colour 11 on the next line, then a wait for a key.
void show_refusal(Console& console, std::string_view message);

inline constexpr std::string_view kGraphFullMessage =
    "**ERROR** NO MORE THAN 10 CURVES FIT ON ONE GRAPH-- PRESS ANY KEY...";

}  // namespace orv
