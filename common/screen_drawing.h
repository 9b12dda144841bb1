// Drawing on the pixels of the screen model: 320 x 200, origin top left, y downwards,
// colours 0-3. Everything outside the screen is clipped.
#pragma once

#include "screen_model.h"

namespace orv {

void plot_pixel(ScreenModel& screen, int x, int y, int color);
/// Both end points included. A line reaching beyond 16384 pixels from the origin is first
/// cut to that distance.
void plot_line(ScreenModel& screen, int x1, int y1, int x2, int y2, int color);
void plot_box(ScreenModel& screen, int x1, int y1, int x2, int y2, int color, bool filled);
/// An ellipse of horizontal radius `rx` and vertical radius `ry` with an 8-connected outline,
/// so that a 4-connected fill cannot leak through it. Radii above 16384 draw nothing.
void plot_ellipse(ScreenModel& screen, int cx, int cy, int rx, int ry, int color);
/// Paints the 4-connected region around (x, y) that holds no pixel of colour `border`.
void fill_region(ScreenModel& screen, int x, int y, int fill, int border);
/// Draws character `ch` into the 8 x 8 pixels of graphics text cell (row, column), 1-based,
/// in colour 3 on colour 0.
void plot_glyph(ScreenModel& screen, int row, int column, unsigned char ch);

}  // namespace orv
