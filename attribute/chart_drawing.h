// The control chart on the pen plotter, as a drawing of plotter lines. Plotter units, y
// upwards: the frame runs from (1000, 1000) to (9000, 6500); subgroup 0 is at x = 1000 and
// five axis steps at 9000, plot_min at y = 1000 and plot_max at 6500.
#pragma once

#include "attribute/attribute_chart.h"
#include "attribute/chart_layout.h"
#include "plotter/plotter_line.h"

namespace orv::yorvane {

/// The drawing of `chart` with the axis steps of its screen `layout`: frame, ticks and
/// labels, title and captions, the centre line and limit labels, the data marked and
/// joined, then the limits dotted (constant, or a step for every sample).
plotter::Drawing chart_drawing(const AttributeChart& chart, const ChartLayout& layout);

}  // namespace orv::yorvane
