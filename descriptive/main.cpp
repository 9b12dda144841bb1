#include "common/program_runner.h"
#include "descriptive/velkori.h"

int main(int argc, char** argv) {
  return orv::run_program("VELKORI", argc, argv, orv::velkori::run);
}
