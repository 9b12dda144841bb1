// The screens of the probability plotting program, one function each; each returns where
// the program goes next.
#pragma once

#include "probability_plots/peludra_state.h"

namespace orv {

Place show_title(PeludraSession& s);
Place show_file_directory(PeludraSession& s);
Place take_new_data(PeludraSession& s);
Place show_plot_directory(PeludraSession& s);
Place show_normal_directory(PeludraSession& s);
Place show_weibull_directory(PeludraSession& s);
Place show_graph_y(PeludraSession& s);
Place show_graph_x(PeludraSession& s);
Place show_weibull_plot(PeludraSession& s);
Place show_estimates(PeludraSession& s);
Place ask_for_line(PeludraSession& s);
Place show_graph_with_line(PeludraSession& s);

}  // namespace orv
