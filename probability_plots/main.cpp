#include "common/program_runner.h"
#include "probability_plots/peludra.h"

int main(int argc, char** argv) {
  return orv::run_program("PELUDRA", argc, argv, orv::peludra_main);
}
