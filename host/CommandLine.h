#pragma once
// The host program's command line: its options, its help text and a whole run from the
// arguments to the exit code.
#include <string>
#include <vector>

namespace host {

// The exit codes.
constexpr int EXIT_PASSED = 0;  // the scenario ran and met its expectations
constexpr int EXIT_FAILED = 1;  // it could not run, a step could not be done or an expectation failed
constexpr int EXIT_USAGE = 2;   // the command line is wrong

struct CommandLine {
  std::string scenarioPath;  // empty: host/scenarios/default.json
  std::string snapshotDir;   // empty: <temp>/gamecore_host/<scenario name>
  std::string dataDir;       // empty: a fresh folder of the run's own, removed at its end
  std::string address = "127.0.0.1";
  std::string engineLogPath;  // empty: the terminal (stderr), or nowhere under --quiet
  bool quiet = false;
  bool help = false;
};

// Reads the arguments after the program's name. False, with the problem in `error`, for an
// unknown option, an option without its value, a second scenario or an address that is not
// a loopback address.
bool parseCommandLine(const std::vector<std::string>& args, CommandLine& out, std::string& error);

// The --help text: every option and the exit codes.
std::string usageText();

// Runs the host as the program does: parses, runs the scenario and returns the exit code.
// The trace goes to stdout; problems go to stderr (also under --quiet).
int runCommand(const std::vector<std::string>& args, const std::string& executablePath);

}  // namespace host
