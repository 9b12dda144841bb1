// The control chart on the 320 x 200 graphics screen.
#pragma once

#include <functional>

#include "attribute/attribute_chart.h"
#include "attribute/chart_layout.h"
#include "common/console.h"

namespace orv::yorvane {

/// Draws the chart `layout` places on a cleared graphics screen with background 16:
/// axes and ticks, captions and labels, centre line, limits, the data joined by lines and
/// circled.
void draw_chart(Console& console, const ChartLayout& layout);

/// The chart screen: the chart drawn, a beep and a key. On "P" (capital only) `plot` sends
/// the chart to the plotter and one more key is waited for. The layout drawn.
ChartLayout show_chart(Console& console, const AttributeChart& chart,
                       const std::function<void(const ChartLayout&)>& plot);

}  // namespace orv::yorvane
