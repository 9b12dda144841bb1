// The model of the PC screen that every program draws on and every backend shows.
// Text rows and columns count from 1, top left; pixels count from 0, top left, y downwards.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace orv {

enum class ScreenMode { kText, kGraphics };

/// One character cell: a code-page-437 character and its foreground colour 0-15.
struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t color = 7;
  bool operator==(const Cell&) const = default;
};

inline constexpr int kRows = 25;
inline constexpr int kMaxColumns = 80;
inline constexpr int kPixelWidth = 320;
inline constexpr int kPixelHeight = 200;
inline constexpr int kGraphicsColumns = 40;

/// Everything a backend needs to draw one frame.
struct ScreenModel {
  ScreenMode mode = ScreenMode::kText;
  int columns = 80;  ///< 80 or 40 in text mode, 40 in graphics mode
  std::array<std::array<Cell, kMaxColumns>, kRows> cells{};
  std::vector<std::uint8_t> pixels = std::vector<std::uint8_t>(kPixelWidth * kPixelHeight, 0);
  int cursor_row = 1;
  int cursor_column = 1;
  bool cursor_visible = true;
  int text_color = 7;        ///< foreground for the next printed text
  int background_code = 16;  ///< graphics background: 16 black, 17 blue

  std::uint8_t pixel(int x, int y) const { return pixels[y * kPixelWidth + x]; }
  static bool on_screen(int x, int y) {
    return x >= 0 && x < kPixelWidth && y >= 0 && y < kPixelHeight;
  }
};

}  // namespace orv
