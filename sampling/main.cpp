/*
 * Passes the command line and the QUESTRA entry point to the shared runner.
 */
#include "common/program_runner.h"
#include "sampling/questra.h"

int main(int argc, char** argv) {
  return orv::run_program("QUESTRA", argc, argv, orv::questra::run);
}
