// gamecore_host [SCENARIO.json] [--snapshots DIR] [--quiet]
// Runs the library headless on a scenario (default: host/scenarios/default.json), prints
// the trace and writes an SVG snapshot of each screen it passed (by default into a folder
// of the system's temporary directory). The exit code is 1 when the scenario's
// expectations fail.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "Host.h"
#include "LibraryLink.h"

int main(int argc, char** argv) {
  std::string scenarioPath;
  host::HostOptions options;
  options.echo = true;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--snapshots") == 0 && i + 1 < argc) {
      options.snapshotDir = argv[++i];
    } else if (std::strcmp(argv[i], "--quiet") == 0) {
      options.echo = false;
    } else if (std::strcmp(argv[i], "--help") == 0 || argv[i][0] == '-') {
      std::fprintf(stderr, "usage: %s [SCENARIO.json] [--snapshots DIR] [--quiet]\n", argv[0]);
      return std::strcmp(argv[i], "--help") == 0 ? 0 : 2;
    } else {
      scenarioPath = argv[i];
    }
  }
  if (scenarioPath.empty()) {
    scenarioPath = host::findScenario("default.json", argv[0]);
    if (scenarioPath.empty()) {
      std::fprintf(stderr, "host: default scenario not found (set GC_SOURCE_DIR to the source tree)\n");
      return 1;
    }
  }
  host::Scenario scenario;
  std::string error;
  if (!host::loadScenarioFile(scenarioPath, scenario, error)) {
    std::fprintf(stderr, "host: %s\n", error.c_str());
    return 1;
  }
  if (options.snapshotDir.empty()) {
    std::error_code ec;
    std::filesystem::path temp = std::filesystem::temp_directory_path(ec);
    if (ec) temp = "/tmp";
    const std::filesystem::path dir = temp / "gamecore_host" / (scenario.name.empty() ? "scenario" : scenario.name);
    // The folder is the host's own: the pictures of an earlier run go first.
    std::filesystem::remove_all(dir, ec);
    options.snapshotDir = dir.string();
  }
  host::Host h(scenario, options);
  host::LibraryLink link(h);
  return h.run();
}
