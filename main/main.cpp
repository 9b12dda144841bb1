#include "common/program_runner.h"
#include "main/main_menu.h"

int main(int argc, char** argv) {
  return orv::run_program("MAIN", argc, argv, orv::main_directory);
}
