// A picture of a drawing as an SVG document: an A4 landscape page, plotter units as the
// user units of its view box (so 40 to the millimetre), y turned to run downwards.
#pragma once

#include <string>

#include "plotter/hpgl_picture.h"

namespace orv::plotter {

/// The colour a pen draws in, as "#rrggbb" (pen 1 black, 2 red, 3 green, 4 blue, ...).
std::string pen_color(int pen);

/// The SVG document of `picture`, every text escaped for XML.
std::string svg_document(const PlotPicture& picture);

/// The SVG preview of an HP-GL stream: interpret_hpgl, then svg_document.
std::string svg_preview(std::string_view hpgl);

}  // namespace orv::plotter
