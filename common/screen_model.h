// The model of the PC screen that every program draws on and every backend shows.
// Text rows and columns count from 1, top left; pixels count from 0, top left, y downwards.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "common/check.h"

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

  /// The cell at text row `row` (1-25) and column `column` (1-80); a place off the grid is
  /// a programming error (checked).
  Cell& cell(int row, int column) {
    ORV_CHECK(row >= 1 && row <= kRows && column >= 1 && column <= kMaxColumns);
    return cells[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)];
  }
  const Cell& cell(int row, int column) const {
    ORV_CHECK(row >= 1 && row <= kRows && column >= 1 && column <= kMaxColumns);
    return cells[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)];
  }
  std::uint8_t pixel(int x, int y) const { return pixels[y * kPixelWidth + x]; }
  static bool on_screen(int x, int y) {
    return x >= 0 && x < kPixelWidth && y >= 0 && y < kPixelHeight;
  }
};

}  // namespace orv
