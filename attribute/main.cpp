#include "attribute/yorvane.h"
#include "common/program_runner.h"

int main(int argc, char** argv) {
  return orv::run_program("YORVANE", argc, argv, orv::yorvane_main);
}
