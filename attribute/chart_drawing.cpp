#include "attribute/chart_drawing.h"

#include "attribute/summary_report.h"
#include "plotter/standard_lines.h"

namespace orv::yorvane {

namespace {

using plotter::Drawing;
using plotter::kEnd;
using plotter::kEtx;
using plotter::kOpen;
using plotter::kZone;

// The left and right ends of the frame are double precision, the bottom and top single.
constexpr double kLeft = 1000;
constexpr double kRight = 9000;
constexpr float kBottom = 1000;
constexpr float kTop = 6500;

// The numbers of the drawing in the precisions they are formed in.
struct PaperScale {
  double plot_min = 0;
  double x_factor = 0;  ///< plotter units per data unit across, double
  float y_factor = 0;   ///< plotter units per data unit upwards, single
  double x_step = 0;
  double y_step = 0;

  double x_of(double i) const { return kLeft + i * x_factor; }
  double y_of(double v) const { return kBottom + y_factor * (v - plot_min); }
  /// A vertical tick or label: 1000 + y_factor i y_step, the first product single.
  double y_tick(int i) const { return kBottom + y_factor * static_cast<float>(i) * y_step; }
  /// A horizontal tick or label: 1000 + i x_factor x_step.
  double x_tick(double i) const { return kLeft + i * x_factor * x_step; }
};

PaperScale paper_scale(const AttributeChart& chart, const ChartLayout& layout) {
  const PlotRange& range = chart.range;
  return {.plot_min = range.plot_min,
          .x_factor = (kRight - kLeft) / (5 * layout.x_step),
          .y_factor = to_single((kTop - kBottom) / (range.plot_max - range.plot_min)),
          .x_step = layout.x_step,
          .y_step = layout.axis.step};
}

void add_frame(Drawing& d, const AttributeChart& chart, const PaperScale& p) {
  d.push_back(plotter::initialisation_line(kLeft, kBottom, kRight, kTop));
  d.push_back({"PU;PA", kZone, kLeft, kZone, p.y_of(chart.range.plot_max), kEnd});
  d.push_back({"PD;PA", kZone, kLeft, kZone, kBottom, kZone, kRight, kZone, kBottom, kEnd});
  d.push_back(plotter::settings_line());
  for (int i = 1; i <= 4; ++i) {
    d.push_back({"PU;PA", kZone, kLeft, kZone, p.y_tick(i), kOpen});
    d.push_back({"YT;", kEnd});
  }
  d.push_back({"TL1.5,0;", kEnd});
  for (int i = 1; i <= 5; ++i) {
    d.push_back({"PU;PA", kZone, p.x_tick(i), kZone, kBottom, kOpen});
    d.push_back({"PD;XT;", kEnd});
  }
}

void add_labels(Drawing& d, const AttributeChart& chart, const PaperScale& p) {
  for (int i = 0; i <= 4; ++i) {
    d.push_back({"PU;PA", kZone, kLeft, kZone, p.y_tick(i), kOpen});
    d.push_back({"CP-6.5,-.25;", kEnd});
    d.push_back({"SP3;LB", plotter::label(chart.range.plot_min + i * p.y_step), kEtx, kEnd});
  }
  for (int i = 0; i <= 5; ++i) {
    d.push_back({"PU;PA", kZone, p.x_tick(i), kZone, kBottom, kOpen});
    // The step is a single-precision number, labelled in that precision (".4", not
    // ".4000000059604645").
    d.push_back({"CP-2.5,-1;LB", plotter::text(to_single(i * p.x_step)), kEtx, kEnd});
  }
  d.push_back({"PU,PA", kZone, p.x_tick(2.5), kZone, p.y_of(chart.range.plot_max), kOpen});
  d.push_back({"CP-2,2.0;LB", chart.title, kEtx, kEnd});
  d.push_back({"PU,PA", kZone, kLeft, kZone, p.y_tick(2), kOpen});
  d.push_back({"DI0,1;CP-2,3.5;LB", chart.caption, kEtx, kEnd});
  d.push_back({"PU,PA", kZone, p.x_tick(2.5), kZone, kBottom, kOpen});
  d.push_back({"DI;CP-7,-2.5;LB", kHorizontalCaption, kEtx, kEnd});
  const ControlLimits& limits = chart.limits;
  d.push_back({"PU,PA", kZone, p.x_tick(5), kZone, p.y_of(limits.center_line), kOpen});
  d.push_back({"CP.5,-.25;LB CL =", value_text(limits.center_line), kEtx, kEnd});
  if (chart.limit_mode != LimitMode::kConstant) return;
  d.push_back({"PU,PA", kZone, kRight, kZone, p.y_of(limits.upper_limit), kOpen});
  d.push_back({"CP.5,-.25;LBUCL =", value_text(limits.upper_limit), kEtx, kEnd});
  d.push_back({"PU,PA", kZone, kRight, kZone, p.y_of(limits.lower_limit), kOpen});
  d.push_back({"CP.5,-.25;LBLCL =", value_text(limits.lower_limit), kEtx, kEnd});
}

void add_data(Drawing& d, const std::vector<double>& values, const PaperScale& p) {
  for (std::size_t k = 0; k < values.size(); ++k) {
    d.push_back({"SP1;SMo", kEnd});
    d.push_back(
        {"PU;PA", kZone, p.x_of(static_cast<double>(k + 1)), kZone, p.y_of(values[k]), kOpen});
  }
  for (std::size_t k = 1; k < values.size(); ++k) {
    d.push_back({"SP5;SM;PU;PA", kZone, p.x_of(static_cast<double>(k)), kZone,
                 p.y_of(values[k - 1]), kOpen});
    d.push_back(
        {"PD;PA", kZone, p.x_of(static_cast<double>(k + 1)), kZone, p.y_of(values[k]), kOpen});
  }
}

// A horizontal line across the frame at value `v`, begun with `start`.
void add_across(Drawing& d, const char* start, double v, const PaperScale& p) {
  d.push_back({start, kZone, kLeft, kZone, p.y_of(v), kOpen});
  d.push_back({"PD;PA", kZone, kRight, kZone, p.y_of(v), kOpen});
}

void add_constant_limits(Drawing& d, const ControlLimits& limits, const PaperScale& p) {
  // The dotted line type set for the upper limit holds for the lower one too.
  add_across(d, "SP4;SM;LT1,1;PU;PA", limits.upper_limit, p);
  if (limits.lower_limit > 0) add_across(d, "SP4;SM;PU;PA", limits.lower_limit, p);
}

// Half a subgroup before and after subgroup i, the halves formed in single precision.
double left_of(int i, const PaperScale& p) {
  return kLeft + (static_cast<float>(i) - 0.5f) * p.x_factor;
}
double right_of(int i, const PaperScale& p) {
  return kLeft + (static_cast<float>(i) + 0.5f) * p.x_factor;
}

void add_sample_limits(Drawing& d, const AttributeChart& chart, const PaperScale& p) {
  const std::vector<double>& upper = chart.sample_upper;
  const std::vector<float>& lower = chart.sample_lower;
  const int n = static_cast<int>(upper.size());
  for (int i = 1; i <= n; ++i) {
    const auto k = static_cast<std::size_t>(i - 1);
    d.push_back({"SM;LT1,1;PU;PA", kZone, left_of(i, p), kZone, p.y_of(upper[k]), kOpen});
    const double right = right_of(i, p), level = p.y_of(upper[k]);
    if (i < n) {
      // On to the next sample's level at the same place: the vertical step between them.
      d.push_back(
          {"PD;PA", kZone, right, kZone, level, kZone, right, kZone, p.y_of(upper[k + 1]), kOpen});
    } else {
      d.push_back({"PD;PA", kZone, right, kZone, level, kOpen});
    }
  }
  d.push_back({"PU", kOpen});
  for (int i = 1; i <= n; ++i) {
    const auto k = static_cast<std::size_t>(i - 1);
    if (lower[k] != 0) {
      d.push_back({"SM;LT1,1;PU;PA", kZone, left_of(i, p), kZone, p.y_of(lower[k]), kOpen});
      d.push_back({"PD;PA", kZone, right_of(i, p), kZone, p.y_of(lower[k]), kOpen});
    }
    if (i == n || (lower[k] == 0 && lower[k + 1] == 0)) continue;
    d.push_back({";PA", kZone, right_of(i, p), kZone, p.y_of(lower[k]), kOpen});
    d.push_back({"PD,PA", kZone, right_of(i, p), kZone, p.y_of(lower[k + 1]), kOpen});
  }
}

}  // namespace

plotter::Drawing chart_drawing(const AttributeChart& chart, const ChartLayout& layout) {
  const PaperScale p = paper_scale(chart, layout);
  Drawing d;
  add_frame(d, chart, p);
  add_labels(d, chart, p);
  add_data(d, chart.values, p);
  add_across(d, "SP4;SM;PU;PA", chart.limits.center_line, p);
  if (chart.limit_mode == LimitMode::kConstant) {
    add_constant_limits(d, chart.limits, p);
  } else {
    add_sample_limits(d, chart, p);
  }
  d.push_back(plotter::closing_line());
  return d;
}

}  // namespace orv::yorvane
