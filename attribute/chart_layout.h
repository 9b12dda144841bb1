// Where the control chart screen puts everything, in pixels of the 320 x 200 screen
// (origin top left, y downwards) and in the 40 x 25 text cells of the graphics mode. The
// plotting area runs from x = 60 to 300 and from y = 19 to 174; subgroup 0 is at x = 60
// and five axis steps at x = 300, plot_min on y = 174.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "attribute/attribute_chart.h"

namespace orv::yorvane {

/// The step of the five horizontal axis intervals for `count` subgroups (count > 0): a
/// power of ten times 1 to 10, 20, 30, 40 or 50, formed in single precision.
double nice_axis_step(std::size_t count);

/// The labelling of the vertical axis.
struct VerticalAxis {
  int magnitude = 0;         ///< floor(ln(plot_max) / 2.3), -1 where that is below 0
  std::string_view picture;  ///< y_picture: "#####", "###.#", "##.##", "#.###" or ".####"
  double step = 0;           ///< y_step: a quarter of the range, rounded to 3 - magnitude places
};
/// The vertical axis of `range` (plot_max > 0).
VerticalAxis vertical_axis(const PlotRange& range);

/// How values and subgroups map to pixels.
struct ChartScale {
  double plot_min = 0;
  double y_scale = 0;  ///< pixels per data unit
  double x_step = 1;   ///< data units of one 48-pixel horizontal interval

  /// The pixel row of value `v`: 174 - (v - plot_min) y_scale, rounded.
  int row_of(double v) const;
  /// The height above the axis of value `v`: (v - plot_min) y_scale, rounded.
  int height_of(double v) const;
  /// The pixel column of subgroup `i`: 60 + 48 i / x_step, rounded.
  int column_of(double i) const;
};
/// The scale of `chart` with horizontal step `x_step`. The per-sample chart spreads its
/// range over 156 pixels, the others over 155.
ChartScale chart_scale(const AttributeChart& chart, double x_step);

struct PixelPoint {
  int x = 0;
  int y = 0;
  friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

/// A text in a cell of the graphics screen (row and column from 1).
struct PlacedText {
  int row = 0;
  int column = 0;
  std::string text;
  friend bool operator==(const PlacedText&, const PlacedText&) = default;
};

/// Everything the chart screen draws.
struct ChartLayout {
  double x_step = 0;
  VerticalAxis axis;
  ChartScale scale;
  std::vector<PlacedText> texts;       ///< captions, title and the labels of both axes
  std::vector<PixelPoint> points;      ///< the point of every value
  int center_row = 0;                  ///< the centre line, from x = 61 to 300
  std::vector<int> dotted_rows;        ///< constant limits: dotted lines from x = 61 to 298
  std::vector<PixelPoint> limit_dots;  ///< per-sample limits: their steps and connectors
};

/// The layout of `chart` (at least one value, a drawable range).
ChartLayout chart_layout(const AttributeChart& chart);

/// The pixels of the dotted per-sample limits: for every sample a step of points two pixels
/// apart at the row of its limit, from half a subgroup before it to half a subgroup after it
/// (to the subgroup itself for the last), and dotted vertical connectors between the steps.
/// Lower limits of 0 draw no step, and no connector between two of them.
std::vector<PixelPoint> per_sample_limit_dots(const AttributeChart& chart, const ChartScale& scale);

}  // namespace orv::yorvane
