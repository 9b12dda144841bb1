#include "common/png_snapshot.h"

#include <png.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "common/palette.h"

namespace orv {

namespace {

// One row of the picture: each screen pixel's palette index repeated across its block.
void picture_row(const ScreenModel& screen, int y, std::vector<png_byte>& row) {
  for (int x = 0; x < kPixelWidth; ++x) {
    std::fill_n(row.begin() + x * kPictureScaleX, kPictureScaleX, screen.pixel(x, y) & 3);
  }
}

}  // namespace

Status write_png(std::FILE* file, const std::string& path, const ScreenModel& screen) {
  std::vector<png_byte> row(kPictureWidth);
  png_color palette[4];
  for (int i = 0; i < 4; ++i) {
    Rgb c = palette_color(i, screen.background_code);
    palette[i] = {c.r, c.g, c.b};
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return Error{Failure::kSystem, path + ": the picture could not be written"};
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, kPictureWidth, kPictureHeight, 8, PNG_COLOR_TYPE_PALETTE,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_PLTE(png, info, palette, 4);
  png_write_info(png, info);
  for (int y = 0; y < kPixelHeight; ++y) {
    picture_row(screen, y, row);
    for (int repeat = 0; repeat < kPictureScaleY; ++repeat) png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  if (std::fclose(file) != 0) return Error{Failure::kSystem, path + ": " + std::strerror(errno)};
  return Done{};
}

}  // namespace orv
