#include "common/program.h"

namespace orv {

void exit_system(Console& console) {
  console.cls();
  console.set_text_mode(80);
  console.end_program();
}

}  // namespace orv
