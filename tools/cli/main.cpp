// canvora-cli [script]: runs a script from the named file or from standard input.

#include <fstream>
#include <iostream>

#include "Driver.h"

int main(int argc, char** argv)
{
  using namespace canvora::cli;
  if (argc > 2) {
    std::cerr << "usage: canvora-cli [script]\n";
    return ExitCode::BadLine;
  }
  std::ifstream file;
  if (argc == 2) {
    file.open(argv[1]);
    if (!file) {
      std::cerr << "cannot open " << argv[1] << '\n';
      return ExitCode::BadLine;
    }
  }
  Driver driver(std::cout, std::cerr);
  return driver.run(argc == 2 ? static_cast<std::istream&>(file) : std::cin);
}
