// Pictures of the graphics screen as PNG files.
#pragma once

#include <string>

#include "palette.h"
#include "screen_model.h"

namespace orv {

/// Writes the pixels of `screen` to `path` as a 320 x 200 PNG; false with `error` set on failure.
bool write_png(const std::string& path, const ScreenModel& screen, std::string* error);

/// Writes the screen as the next free "<folder>/<program>-NNNN.png"; failures are ignored
/// (a picture for the record must never stop the program).
void write_snapshot(const std::string& folder, const std::string& program,
                    const ScreenModel& screen);

}  // namespace orv
