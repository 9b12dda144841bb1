// The numbers of the charts drawn from the data set: the checks of the typed parameters
// and of the data, the centre line, the three-sigma limits and the vertical data range.
// The centre line and the limits are single precision, everything else double.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "attribute/chart_kinds.h"

namespace orv::yorvane {

/// `value` rounded to single precision; beyond the range of float it is an infinity of its
/// sign (a plain conversion would be undefined there).
float to_single(double value);

/// The message for a typed subgroup size; empty when it is accepted (a positive whole number).
std::string_view check_subgroup_size(double subgroup_size);

/// What a typed standard value runs into.
struct StandardVerdict {
  std::string_view message;            ///< empty: accepted
  bool back_to_subgroup_size = false;  ///< the np chart asks for the subgroup size again
  bool accepted() const { return message.empty(); }
};
/// The check of a typed standard of chart `kind`; `subgroup_size` bounds the np chart's.
StandardVerdict check_standard(ChartKind kind, double standard_value, double subgroup_size);

/// The data check of a chart: the sum of the values, or that one lies outside the chart's range.
struct DataCheck {
  bool in_range = true;
  double value_sum = 0;
};
/// Every value must lie from 0 to the chart's upper bound (both included); the check stops
/// at the first that does not.
DataCheck check_values(ChartKind kind, std::span<const double> values, double subgroup_size);

/// The centre line, upper and lower control limits of a constant-limit chart.
struct ControlLimits {
  float center_line = 0;
  float upper_limit = 0;
  float lower_limit = 0;
};

/// Whether the centre line and limits are finite numbers, so that the chart can be drawn
/// (an np chart of subgroups beyond the range of single precision cannot).
bool is_drawable(const ControlLimits& limits);

/// The centre line: the standard, or the average `value_sum` / `count` (count > 0).
float center_line(StandardMode mode, double standard_value, double value_sum, std::size_t count);

/// The three-sigma limits around `center_line` for chart `kind`; a lower limit below 0 is 0,
/// the upper limit is never capped. `subgroup_size` is unused by the c chart.
ControlLimits control_limits(ChartKind kind, float center_line, double subgroup_size);

/// The vertical data range a chart maps onto its plotting area.
struct PlotRange {
  double plot_min = 0;
  double plot_max = 0;
};

/// From the limits widened to every value, never below 0. An empty range (or one too
/// narrow to scale in single precision) becomes one unit above its bottom, so the chart
/// can still be scaled.
PlotRange plot_range(const ControlLimits& limits, std::span<const double> values);

/// The range made drawable: no part below 0, and one unit high where it would be empty or
/// too narrow to scale.
PlotRange drawable_range(PlotRange range);

/// The values left when the subgroups numbered in `numbers` (from 1) are dropped, in their
/// order. Numbers outside 1 to values.size(), or given twice, drop nothing more.
std::vector<double> remove_subgroups(std::span<const double> values, std::span<const int> numbers);

}  // namespace orv::yorvane
