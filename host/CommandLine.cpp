/*
 * Turns an argument list into one headless run and its exit code. The arguments are parsed into a
 * plain option struct, then the engine's log is routed, the scenario loaded and the snapshot and
 * data folders prepared; a failure in one of these steps ends the run with a line on stderr before
 * a host is built. The host lives in an inner block, so it is gone before the settings store
 * leaves the data folder and a folder made for the run is removed.
 */
#include "CommandLine.h"

#include <arpa/inet.h>

#include <cstdio>
#include <memory>

#include "Host.h"
#include "LibraryLink.h"
#include "RunFolders.h"
#include "Scenario.h"
#include "engine/SettingsStore.h"
#include "platform/AndroidLog.h"

namespace host {
namespace {

bool isLoopback(const std::string& address) {
  in_addr parsed{};
  return ::inet_pton(AF_INET, address.c_str(), &parsed) == 1 && (ntohl(parsed.s_addr) >> 24) == 127;
}

// The engine's debug log: the terminal, a file, or nowhere.
class EngineLogRoute {
 public:
  bool open(const CommandLine& line, std::string& error) {
    // A log file wins over --quiet: with both given, the engine's lines still go into the file.
    // With neither, the sink already in place stays.
    if (!line.engineLogPath.empty()) {
      file_ = std::fopen(line.engineLogPath.c_str(), "w");
      if (!file_) {
        error = "cannot write the engine log " + line.engineLogPath;
        return false;
      }
      // The sink holds the bare FILE pointer, so the file must stay open for as long as the sink
      // is installed.
      std::FILE* file = file_;
      platform::setLogSink([file](platform::LogPriority, const std::string& tag, const std::string& text) {
        std::fprintf(file, "%s: %s\n", tag.c_str(), text.c_str());
      });
    } else if (line.quiet) {
      platform::setLogSink([](platform::LogPriority, const std::string&, const std::string&) {});
    }
    return true;
  }
  ~EngineLogRoute() {
    // The sink goes before the file is closed; a line logged between the two steps in the other
    // order would be written to a closed stream.
    platform::resetLogSink();
    if (file_) std::fclose(file_);
  }

 private:
  std::FILE* file_ = nullptr;
};

int fail(const std::string& message) {
  std::fprintf(stderr, "host: %s\n", message.c_str());
  return EXIT_FAILED;
}

}  // namespace

// Fills a local struct and assigns it at the end, so a failed parse leaves out as it was. --help
// does not stop the loop: a wrong option after it is still an error.
bool parseCommandLine(const std::vector<std::string>& args, CommandLine& out, std::string& error) {
  CommandLine line;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Moves i onto the value, so the loop does not read it again: for "--data", "d", "x.json" i
    // goes from 0 to 1 and the next turn sees x.json. An empty or absent value is an error; one
    // that begins with a dash is taken as it stands.
    auto value = [&](std::string& into, const char* what) {
      if (i + 1 >= args.size() || args[i + 1].empty()) {
        error = arg + " needs " + what;
        return false;
      }
      into = args[++i];
      return true;
    };
    if (arg == "--help" || arg == "-h") {
      line.help = true;
    } else if (arg == "--quiet") {
      line.quiet = true;
    } else if (arg == "--snapshots") {
      if (!value(line.snapshotDir, "a folder")) return false;
    } else if (arg == "--data") {
      if (!value(line.dataDir, "a folder")) return false;
    } else if (arg == "--engine-log") {
      if (!value(line.engineLogPath, "a file")) return false;
    } else if (arg == "--address") {
      if (!value(line.address, "an address")) return false;
      if (!isLoopback(line.address)) {
        error = "--address takes a loopback address such as 127.0.0.2, not \"" + line.address + "\"";
        return false;
      }
    } else if (!arg.empty() && arg[0] == '-') {
      error = "unknown option " + arg;
      return false;
    } else if (!line.scenarioPath.empty()) {
      error = "one scenario a run: " + line.scenarioPath + " and " + arg + " were given";
      return false;
    } else {
      line.scenarioPath = arg;
    }
  }
  out = line;
  return true;
}

std::string usageText() {
  return "usage: gamecore_host [SCENARIO.json] [options]\n"
         "\n"
         "Runs the library headless on a scenario (default: host/scenarios/default.json), prints\n"
         "its trace and writes an SVG and a PNG snapshot of each screen it passed.\n"
         "\n"
         "options:\n"
         "  --snapshots DIR    where the snapshots go (made when missing); the host's own\n"
         "                     earlier snapshots in it (NNN-label.svg/.png) are removed first.\n"
         "                     Default: <temp>/gamecore_host/<scenario name>\n"
         "  --data DIR         the app's data folder (settings, the saved log-in), kept after\n"
         "                     the run. Default: an empty folder of the run's own, removed at\n"
         "                     its end\n"
         "  --address ADDR     the loopback address the scenario's API server listens on (port\n"
         "                     9000); runs side by side need addresses of their own.\n"
         "                     Default: 127.0.0.1\n"
         "  --quiet            no trace on stdout and no engine log on the terminal; problems\n"
         "                     are still written to stderr\n"
         "  --engine-log FILE  the engine's debug log goes into FILE instead of the terminal\n"
         "  --help             this text\n"
         "\n"
         "exit codes:\n"
         "  0  the scenario ran and met its expectations\n"
         "  1  it could not run (unreadable or invalid scenario, a folder that cannot be\n"
         "     written, the address in use), a step could not be done (a tap or field not on\n"
         "     screen), a snapshot was not written, or an expectation failed\n"
         "  2  the command line is wrong\n";
}

int runCommand(const std::vector<std::string>& args, const std::string& executablePath) {
  CommandLine line;
  std::string error;
  if (!parseCommandLine(args, line, error)) {
    std::fprintf(stderr, "host: %s (--help lists the options)\n", error.c_str());
    return EXIT_USAGE;
  }
  if (line.help) {
    std::fputs(usageText().c_str(), stdout);
    return EXIT_PASSED;
  }
  // Declared ahead of the host and therefore destroyed after it, so lines logged during the host's
  // teardown still take the chosen route.
  EngineLogRoute log;
  if (!log.open(line, error)) return fail(error);

  if (line.scenarioPath.empty()) {
    line.scenarioPath = findScenario("default.json", executablePath);
    if (line.scenarioPath.empty())
      return fail("default scenario not found (set GC_SOURCE_DIR to the source tree)");
  }
  Scenario scenario;
  if (!loadScenarioFile(line.scenarioPath, scenario, error)) return fail(error);

  HostOptions options;
  options.echo = !line.quiet;
  options.apiAddress = line.address;
  options.snapshotDir = line.snapshotDir.empty() ? defaultSnapshotFolder(scenario.name) : line.snapshotDir;
  if (!prepareWritableFolder(options.snapshotDir, error)) return fail("snapshots: " + error);
  // The host numbers its files from 001 again, so without this step the pictures of a longer
  // earlier run would remain among the new ones.
  clearOwnSnapshots(options.snapshotDir);

  std::string dataDir = line.dataDir;
  std::string ownDataDir;
  if (dataDir.empty()) {
    // ownDataDir is set only for a folder made here; that keeps the removal at the end away from a
    // folder given with --data.
    ownDataDir = dataDir = makeRunDataFolder(scenario.name, error);
    if (dataDir.empty()) return fail("data: " + error);
  } else if (!prepareWritableFolder(dataDir, error)) {
    return fail("data: " + error);
  }

  int code = EXIT_FAILED;
  {
    engine::SettingsStore::setDataFolder(dataDir);
    Host h(scenario, options);
    // The link refers to the host, so it comes second and is destroyed first.
    LibraryLink link(h);
    code = h.run();
    // Without the echo the host's failures have not been printed yet; otherwise they are already
    // in the trace on stdout.
    if (line.quiet) {
      for (const std::string& failure : h.failures()) std::fprintf(stderr, "host: %s\n", failure.c_str());
    }
  }
  engine::SettingsStore::setDataFolder("");
  if (!ownDataDir.empty()) removeRunDataFolder(ownDataDir);
  return code;
}

}  // namespace host
