// canvora-cli [script]: runs a script from the named file or from standard input.
// canvora-cli simulate | fuzz | tournament [options]: see canvora-cli --help.

#include <fstream>
#include <iostream>
#include <string>

#include "Driver.h"
#include "Fuzz.h"
#include "Help.h"
#include "Simulate.h"
#include "Tournament.h"

int main(int argc, char** argv)
{
  using namespace canvora::cli;
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "--help" || mode == "-h") {
    std::cout << cliHelp();
    return ExitCode::Ok;
  }
  if (mode == "simulate") return simulateCommand(argc, argv, std::cout, std::cerr);
  if (mode == "fuzz") return fuzzCommand(argc, argv, std::cout, std::cerr);
  if (mode == "tournament") return tournamentCommand(argc, argv, std::cout, std::cerr);
  if (argc > 2) {
    std::cerr << cliUsage();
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
