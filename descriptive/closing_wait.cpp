#include "descriptive/closing_wait.h"

namespace orv {

void press_enter_to_continue(Console& console) {
  console.set_color(15);
  console.locate(23, 28, false);
  console.print("Press ENTER To Continue");
  console.set_color(10);
  console.wait_key();
}

}  // namespace orv
