#include "plotter/standard_lines.h"

namespace orv::plotter {

PlotterLine initialisation_line(Item p1x, Item p1y, Item p2x, Item p2y) {
  return {"SP2;IN;IP", kZone,          std::move(p1x), kZone,          std::move(p1y),
          kZone,       std::move(p2x), kZone,          std::move(p2y), kEnd};
}

PlotterLine settings_line() { return {"SI.2,.3;TL1.5,0;", kEnd}; }

PlotterLine velocity_line(double velocity) { return {"VS", kZone, velocity, kOpen}; }

PlotterLine closing_line() { return {"SP0;DF;", kEnd}; }

PlotterLine short_closing_line() { return {"SP0;DF", kEnd}; }

}  // namespace orv::plotter
