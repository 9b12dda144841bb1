// A chart ready to draw: the plotted values, the centre line, the limits (constant, or one
// pair for every sample) and the vertical data range. The chart screen, the summary report
// and the plotter drawing all read it.
#pragma once

#include <string_view>
#include <vector>

#include "attribute/control_limits.h"

namespace orv::yorvane {

/// Constant limits (charts from the data set) or limits of every sample (the p chart for
/// a variable sample size).
enum class LimitMode { kConstant, kPerSample };

struct AttributeChart {
  std::string_view title{};
  std::string_view caption{};    ///< the vertical caption
  std::vector<double> values{};  ///< value i of the chart is values[i - 1]
  LimitMode limit_mode = LimitMode::kConstant;
  ControlLimits limits{};             ///< with per-sample limits only the centre line is meaningful
  std::vector<double> sample_size{};  ///< per-sample limits: the size of each sample
  std::vector<double> sample_upper{};  ///< per-sample limits: the upper limit of each sample
  std::vector<float> sample_lower{};   ///< per-sample limits: the lower limit of each sample
  PlotRange range{};
};

}  // namespace orv::yorvane
