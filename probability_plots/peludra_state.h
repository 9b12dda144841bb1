// What the probability plotting program keeps between its screens, and the places it
// moves between.
#pragma once

#include <string>

#include "common/console.h"
#include "datastore/data_store.h"
#include "datastore/file_directory.h"
#include "probability_plots/plot_data.h"
#include "probability_plots/probability_graphs.h"

namespace orv {

/// Where the program goes next: a screen, or a step between screens.
enum class Place {
  kStart,
  kFileDirectory,
  kNewData,  ///< a data set was loaded or typed: sorted, then the plot directory
  kPlotDirectory,
  kNormalDirectory,   ///< normal or lognormal, by the kind chosen
  kWeibullDirectory,  ///< Weibull or extreme value, by the kind chosen
  kGraphY,            ///< the normal graph with percentiles on the vertical axis
  kGraphX,            ///< the normal graph with percentiles on the horizontal axis
  kWeibullPlot,       ///< the Weibull graph of the censoring chosen
  kEstimates,
  kLineQuestion,
  kGraphWithLine,
};

/// Everything the program holds while it runs; lost at chain_to or exit.
struct PeludraSession {
  Console& console;
  DataStore& store;
  /// The data set, sorted ascending once loaded or typed. `scratch_is_current` is the
  /// inverse of asking for a file name: typed data not saved are read again.
  LoadedData data{};
  DistributionKind kind = DistributionKind::kNormal;
  Censoring censoring = Censoring::kNone;
  float censored_count = 0;
  ProbabilityPlot plot{};  ///< of the kind chosen (normal kinds) or the last plot
  GraphKind graph = GraphKind::kNormalY;
  DrawnGraph drawn{};        ///< the graph on the screen, with its scale and image
  std::string line_answer{}; ///< the fitted-line answer for the graph drawn last
};

}  // namespace orv
