// Compiled by the tests only: with IGNORE_RESULT defined it drops a Status, which must not
// compile (the build treats an unused result as an error); without it, it must compile.
#include "common/result.h"

namespace {

orv::Status remove_something() { return orv::Done{}; }

}  // namespace

int main() {
#ifdef IGNORE_RESULT
  remove_something();
#else
  if (!remove_something()) return 1;
#endif
  return 0;
}
