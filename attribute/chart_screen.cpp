/*
 * Paints a finished chart layout on the graphics screen and runs the wait for a key that follows.
 * Positions of texts, limits and points come from the layout, while the axes and ticks are fixed
 * here. Later drawing covers earlier drawing, so the data go last, over the limits and axes.
 */
#include "attribute/chart_screen.h"

#include "common/graph.h"

namespace orv::yorvane {

namespace {

constexpr int kAxisColor = 2;
constexpr int kLineColor = 1;
constexpr int kPointColor = 3;
constexpr int kChartBackground = 16;

void draw_axes(Console& console) {
  console.draw_line(60, 174, 300, 174, kAxisColor);
  console.draw_line(60, 19, 60, 174, kAxisColor);
  for (int y : {19, 58, 97, 136}) console.draw_line(60, y, 65, y, kAxisColor);
  for (int x = 108; x <= 300; x += 48) console.draw_line(x, 170, x, 173, kAxisColor);
}

void draw_limits(Console& console, const ChartLayout& layout) {
  console.draw_line(61, layout.center_row, 300, layout.center_row, kLineColor);
  for (int row : layout.dotted_rows) draw_dotted_row(console, row, 61, 298, 3, kLineColor);
  for (const PixelPoint& dot : layout.limit_dots) console.draw_point(dot.x, dot.y, kLineColor);
}

void draw_data(Console& console, const std::vector<PixelPoint>& points) {
  // Starts at the second point, so a single value draws no line.
  for (std::size_t i = 1; i < points.size(); ++i) {
    console.draw_line(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y, kLineColor);
  }
  // Circles follow in a second pass so that no joining line cuts through them.
  for (const PixelPoint& point : points) console.draw_circle(point.x, point.y, 1, kPointColor);
}

}  // namespace

void draw_chart(Console& console, const ChartLayout& layout) {
  console.cls();
  console.set_graphics_mode();
  console.set_graphics_color(kChartBackground);
  draw_axes(console);
  for (const PlacedText& text : layout.texts) print_at(console, text.row, text.column, text.text);
  draw_limits(console, layout);
  draw_data(console, layout.points);
}

ChartLayout show_chart(Console& console, const AttributeChart& chart,
                       const std::function<void(const ChartLayout&)>& plot) {
  const ChartLayout layout = chart_layout(chart);
  draw_chart(console, layout);
  // The lambda refers to the local layout, so it must run before this function returns.
  end_graph(console, PlotterKey::kCapitalOnly, [&] { plot(layout); });
  return layout;
}

}  // namespace orv::yorvane
