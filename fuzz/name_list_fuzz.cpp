// The name-list reader on any bytes: it ends, reports failures by result, and what it
// reads survives being written and read again.
#include <cstdint>
#include <string>
#include <vector>

#include "datastore/name_list.h"
#include "fuzz/fuzz_support.h"

using orv::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string path = orv::fuzz::write_input(data, size, "FILES");
  orv::Result<std::vector<std::string>> names = orv::read_name_list(path);
  if (!names) return 0;
  std::vector<std::string> plain;
  for (const std::string& name : names.value()) {
    require(!name.empty());
    if (name.find('"') == std::string::npos) plain.push_back(name);
  }
  // A name holding no double quote is written and read back unchanged.
  std::string copy = orv::fuzz::folder() + "/COPY";
  require(orv::write_name_list(copy, plain).ok());
  orv::Result<std::vector<std::string>> back = orv::read_name_list(copy);
  require(back.ok() && back.value() == plain);
  return 0;
}
