// The number reader of typed input and data files: whatever the bytes, a number read is
// finite, its shortest text reads back as the same bits, single precision agrees with
// double precision on what is a number, and the leading-number reading never fails.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "common/input_parse.h"
#include "datastore/data_file.h"
#include "fuzz/fuzz_support.h"

using orv::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::optional<double> value = orv::parse_double(text);
  std::optional<float> single = orv::parse_float(text);
  if (value) {
    require(std::isfinite(*value));
    std::optional<double> back = orv::parse_double(orv::observation_text(*value));
    require(back && std::memcmp(&*back, &*value, sizeof *value) == 0);
  }
  if (single) {
    require(value.has_value());  // what fits a float is a number of double precision too
    require(std::isfinite(*single));
  }
  require(std::isfinite(orv::text_to_number(text)));
  (void)orv::parse_whole(text);
  (void)orv::split_fields(text);
  return 0;
}
