// The data-file readers on any bytes: they end, report failures by result, agree with each
// other, and never hand back a value that is not finite.
#include <cmath>
#include <cstdint>
#include <string>

#include "datastore/data_file.h"
#include "fuzz/fuzz_support.h"

using orv::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string path = orv::fuzz::write_input(data, size, "DATA");
  orv::Result<std::vector<double>> doubles = orv::read_observations(path);
  orv::Result<std::vector<float>> singles = orv::read_single_observations(path);
  orv::Result<std::vector<std::string>> items = orv::read_data_items(path);
  if (doubles) {
    for (double v : doubles.value()) require(std::isfinite(v));
    require(items.ok() && items.value().size() >= doubles.value().size());
  }
  if (singles) {
    // What fits a float is a number of double precision too, item for item.
    require(doubles.ok() && singles.value().size() == doubles.value().size());
    for (float v : singles.value()) require(std::isfinite(v));
  }
  return 0;
}
