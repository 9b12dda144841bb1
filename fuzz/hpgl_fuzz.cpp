// The HP-GL picture of any byte stream: it ends, stays bounded, holds only finite points,
// and its SVG preview can be made.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "plotter/hpgl_picture.h"
#include "plotter/svg_picture.h"

using orv::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view stream(reinterpret_cast<const char*>(data), size);
  orv::plotter::PlotPicture picture = orv::plotter::interpret_hpgl(stream);
  for (const orv::plotter::Stroke& stroke : picture.strokes) {
    for (const orv::plotter::PlotPoint& p : stroke.points) {
      require(std::isfinite(p.x) && std::isfinite(p.y));
    }
  }
  for (const orv::plotter::PlotText& text : picture.texts) {
    require(std::isfinite(text.at.x) && std::isfinite(text.at.y) && std::isfinite(text.angle));
  }
  require(!orv::plotter::svg_document(picture).empty());
  return 0;
}
