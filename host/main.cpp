// gamecore_host [SCENARIO.json] [options]: runs the library headless on a scenario; see
// host/CommandLine.h and --help.
#include <cstdio>
#include <string>
#include <vector>

#include "CommandLine.h"

int main(int argc, char** argv) {
  // Line by line, so no line of the trace is lost when a run ends abruptly.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  std::setvbuf(stderr, nullptr, _IONBF, 0);
  return host::runCommand(std::vector<std::string>(argv + 1, argv + argc), argv[0]);
}
