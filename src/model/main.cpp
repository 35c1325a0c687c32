// The model program: started with no arguments in the folder that holds its
// input files, it runs the field and writes its output files there.
#include <iostream>

#include "model/run.h"

int main(int argc, char**) {
  if (argc > 1) {
    std::cerr << "swat2000: takes no arguments; it reads its input files from the current folder\n";
    return 2;
  }
  return swat::runModel(".", std::cerr);
}
