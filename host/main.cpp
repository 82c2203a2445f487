// gamecore_host [SCENARIO.json] [--snapshots DIR] [--data DIR] [--quiet]
// Runs the library headless on a scenario (default: host/scenarios/default.json), prints
// the trace and writes an SVG snapshot of each screen it passed (by default into a folder
// of the system's temporary directory). The exit code is 1 when the scenario's
// expectations fail. --data names the app's data folder, where the settings store keeps its
// files; by default each run gets an empty one in the temporary directory, as a freshly
// installed app would.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "Host.h"
#include "LibraryLink.h"
#include "engine/SettingsStore.h"

int main(int argc, char** argv) {
  std::string scenarioPath;
  std::string dataDir;
  host::HostOptions options;
  options.echo = true;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--snapshots") == 0 && i + 1 < argc) {
      options.snapshotDir = argv[++i];
    } else if (std::strcmp(argv[i], "--data") == 0 && i + 1 < argc) {
      dataDir = argv[++i];
    } else if (std::strcmp(argv[i], "--quiet") == 0) {
      options.echo = false;
    } else if (std::strcmp(argv[i], "--help") == 0 || argv[i][0] == '-') {
      std::fprintf(stderr, "usage: %s [SCENARIO.json] [--snapshots DIR] [--data DIR] [--quiet]\n", argv[0]);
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
  std::error_code ec;
  std::filesystem::path temp = std::filesystem::temp_directory_path(ec);
  if (ec) temp = "/tmp";
  const std::string runName = scenario.name.empty() ? "scenario" : scenario.name;
  if (options.snapshotDir.empty()) {
    const std::filesystem::path dir = temp / "gamecore_host" / runName;
    // The folder is the host's own: the pictures of an earlier run go first.
    std::filesystem::remove_all(dir, ec);
    options.snapshotDir = dir.string();
  }
  if (dataDir.empty()) {
    const std::filesystem::path dir = temp / "gamecore_host" / "data" / runName;
    std::filesystem::remove_all(dir, ec);
    dataDir = dir.string();
  }
  engine::SettingsStore::setDataFolder(dataDir);
  host::Host h(scenario, options);
  host::LibraryLink link(h);
  return h.run();
}
