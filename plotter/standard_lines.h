// The lines every drawing shares: initialisation with the scaling points, the character
// size and tick settings, the pen velocity, and the closing line that puts the pen away.
#pragma once

#include "plotter/plotter_line.h"

namespace orv::plotter {

/// "SP2;IN;IP" ‖ P1x ‖ P1y ‖ P2x ‖ P2y ⏎: pen 2, initialise, scaling points P1 and P2.
PlotterLine initialisation_line(Item p1x, Item p1y, Item p2x, Item p2y);
/// "SI.2,.3;TL1.5,0;" ⏎: characters 0.2 cm wide and 0.3 cm high, ticks 1.5 % upwards.
PlotterLine settings_line();
/// "VS" ‖ velocity …: the pen velocity in cm/s; the line is left open for the next one.
PlotterLine velocity_line(double velocity);
/// "SP0;DF;" ⏎: pen away and default settings (after the box plot and most drawings).
PlotterLine closing_line();
/// "SP0;DF" ⏎: the same without the last semicolon (after a histogram or a distribution
/// function, whose last line is left open).
PlotterLine short_closing_line();

}  // namespace orv::plotter
