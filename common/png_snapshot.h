// Pictures of the graphics screen as PNG files, sized for a report: every pixel of the
// 320 x 200 screen becomes a block of 5 x 6, so the 1600 x 1200 picture has the screen's
// 4:3 shape and stays sharp.
#pragma once

#include <cstdio>
#include <string>

#include "common/result.h"
#include "common/screen_model.h"

namespace orv {

inline constexpr int kPictureScaleX = 5;
inline constexpr int kPictureScaleY = 6;
inline constexpr int kPictureWidth = kPixelWidth * kPictureScaleX;
inline constexpr int kPictureHeight = kPixelHeight * kPictureScaleY;

/// Writes the pixels of `screen` to the open `file` as a 1600 x 1200 four-colour PNG and
/// closes it; `path` names it in messages (kSystem with errno text on failure).
Status write_png(std::FILE* file, const std::string& path, const ScreenModel& screen);

}  // namespace orv
