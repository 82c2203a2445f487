// The host program's command line and its folders: what a new user types, and what the
// host may write and remove.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "RunFolders.h"
#include "Scenario.h"
#include "support/EngineHarness.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

// Checks the host program from its arguments to its exit code. Parsing is tested on its own first,
// then the helpers that name, clear and remove folders, and last whole runs through
// host::runCommand with a scenario written to a temporary folder. The whole runs compare exit
// code, stdout, stderr and the files left on disk.
struct UsageCase {
  std::vector<std::string> args;
  const char* error;
};

TEST(CommandLineTest, WrongCommandLinesNameTheProblem) {
  const UsageCase cases[] = {
      {{"--frobnicate"}, "unknown option --frobnicate"},
      {{"--snapshots"}, "--snapshots needs a folder"},
      {{"a.json", "--data"}, "--data needs a folder"},
      {{"--engine-log"}, "--engine-log needs a file"},
      {{"--address", "10.0.0.1"}, "--address takes a loopback address such as 127.0.0.2, not \"10.0.0.1\""},
      {{"--address", "localhost"}, "--address takes a loopback address"},
      {{"a.json", "b.json"}, "one scenario a run: a.json and b.json were given"},
  };
  for (const UsageCase& c : cases) {
    host::CommandLine line;
    std::string error;
    EXPECT_FALSE(host::parseCommandLine(c.args, line, error)) << c.error;
    // Each expected text is only a part of the message, which lets the localhost case leave out
    // the quoted value at the end.
    EXPECT_THAT(error, HasSubstr(c.error));
  }
  testing::internal::CaptureStderr();
  EXPECT_EQ(host::runCommand({"--frobnicate"}, ""), host::EXIT_USAGE);
  EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("unknown option --frobnicate"));
}

TEST(CommandLineTest, EveryOptionIsRead) {
  host::CommandLine line;
  std::string error;
  // The scenario path stands between options on purpose: it is recognised by having no option
  // before it that takes a value, not by its place.
  ASSERT_TRUE(host::parseCommandLine({"--quiet", "s.json", "--snapshots", "pics", "--data", "d", "--address",
                                      "127.0.0.9", "--engine-log", "e.log"},
                                     line, error))
      << error;
  EXPECT_TRUE(line.quiet);
  EXPECT_EQ(line.scenarioPath, "s.json");
  EXPECT_EQ(line.snapshotDir, "pics");
  EXPECT_EQ(line.dataDir, "d");
  EXPECT_EQ(line.address, "127.0.0.9");
  EXPECT_EQ(line.engineLogPath, "e.log");
}

TEST(CommandLineTest, HelpExplainsEveryOptionAndTheExitCodesOnStdout) {
  testing::internal::CaptureStdout();
  EXPECT_EQ(host::runCommand({"--help"}, ""), host::EXIT_PASSED);
  const std::string help = testing::internal::GetCapturedStdout();
  for (const char* option : {"--snapshots DIR", "--data DIR", "--address ADDR", "--quiet",
                             "--engine-log FILE", "--help", "exit codes", "  0  ", "  1  ", "  2  "}) {
    EXPECT_THAT(help, HasSubstr(option));
  }
}

TEST(RunFoldersTest, AScenarioNameBecomesOneSafeFolderName) {
  // A run of unusable characters becomes a single underscore, so "/../../" in "a/../../b" gives
  // "a_b" and the several bytes of "ế" give one "_". Names with nothing usable in them, such as ""
  // and "..", fall back to "scenario".
  const std::pair<const char*, const char*> cases[] = {
      {"default", "default"}, {"tienlen_game-2", "tienlen_game-2"},
      {"../x", "_x"},         {"/etc", "_etc"},
      {"a/../../b", "a_b"},   {"", "scenario"},
      {"..", "scenario"},     {"Tiến Lên", "Ti_n_L_n"},
  };
  for (const auto& [name, safe] : cases) EXPECT_EQ(host::safeName(name), safe) << name;
  // Long names are cut to 64 characters.
  EXPECT_EQ(host::safeName(std::string(200, 'a')).size(), 64u);
  // The parent folder for a plain name is the reference; names with path parts must end up
  // directly under the same one.
  const fs::path base = fs::path(host::defaultSnapshotFolder("x")).parent_path();
  for (const char* name : {"../x", "/tmp", "..", "a/../../../b"}) {
    EXPECT_EQ(fs::path(host::defaultSnapshotFolder(name)).parent_path(), base) << name;
  }
}

TEST(RunFoldersTest, AReusedSnapshotFolderLosesOnlyTheHostsOwnFiles) {
  const fs::path dir = fs::path(testing::TempDir()) / "run-folders-reused";
  fs::remove_all(dir);
  fs::create_directories(dir / "004-kept.svg");  // a folder, not a snapshot
  // The host's own files are three digits, a dash, a plain name, then .svg or .png. The first
  // three names fit and go. The others each miss one point: no number, too few digits, a space in
  // the name, or a longer extension.
  for (const char* name : {"001-LoginScene.svg", "001-LoginScene.png", "012-final.png", "notes.txt",
                           "1-short.svg", "001-a b.svg", "001-x.svgz", "abc-d.svg"}) {
    ASSERT_TRUE(host::writeWholeFile((dir / name).string(), "x"));
  }
  host::clearOwnSnapshots(dir.string());
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(dir)) left.push_back(entry.path().filename().string());
  // A directory listing comes in no fixed order, so the names are compared without one.
  EXPECT_THAT(left, testing::UnorderedElementsAre("004-kept.svg", "notes.txt", "1-short.svg", "001-a b.svg",
                                                  "001-x.svgz", "abc-d.svg"));
  fs::remove_all(dir);
}

TEST(RunFoldersTest, ARunDataFolderIsFreshEachTimeAndRemovedOnlyByItsMaker) {
  std::string error;
  const std::string first = host::makeRunDataFolder("../evil", error);
  // The same name a second time must give a different folder, so two runs of one scenario don't
  // share data.
  const std::string second = host::makeRunDataFolder("../evil", error);
  ASSERT_FALSE(first.empty()) << error;
  ASSERT_FALSE(second.empty()) << error;
  EXPECT_NE(first, second);
  EXPECT_EQ(fs::path(first).parent_path().filename(), "data");
  // The name is cleaned as for snapshots, "../evil" to "_evil", and the part after the dash tells
  // the runs apart.
  EXPECT_THAT(fs::path(first).filename().string(), HasSubstr("_evil-"));
  EXPECT_TRUE(fs::is_empty(first));
  host::removeRunDataFolder(first);
  host::removeRunDataFolder(second);
  EXPECT_FALSE(fs::exists(first));
}

// Gives each test an empty folder named after it and removes that folder afterwards. The runs
// happen inside the test process, so the engine is reset after each test as well.
class CommandRunTest : public testing::Test {
 protected:
  void SetUp() override {
    dir = fs::path(testing::TempDir()) /
          ("command-run-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override {
    testsupport::EngineHarness::resetEngine();
    fs::remove_all(dir);
  }
  std::string scenarioFile(const std::string& json) {
    // Every call writes the same scenario.json, so a second call in a test replaces the scenario
    // that an earlier returned path points to.
    const std::string path = (dir / "scenario.json").string();
    EXPECT_TRUE(host::writeWholeFile(path, json));
    return path;
  }
  // Runs quietly; stderr is what a user sees.
  int run(const std::vector<std::string>& args) {
    // Both captures must be ended before the next run, since googletest allows one capture per
    // stream at a time. The members out and err therefore hold the text of the latest run only.
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    const int code = host::runCommand(args, "");
    out = testing::internal::GetCapturedStdout();
    err = testing::internal::GetCapturedStderr();
    return code;
  }

  fs::path dir;
  std::string out;
  std::string err;
};

TEST_F(CommandRunTest, ANameWithAPathNeverReachesAFolderOutsideTheHostsOwn) {
  // A folder beside the host's temporary folder, which a name of "../victim" would have
  // named and cleared.
  const fs::path victim = fs::path(host::defaultSnapshotFolder("x")).parent_path().parent_path() / "victim";
  // Remembered so that the cleanup at the end leaves alone a folder that was there before the
  // test.
  const bool existed = fs::exists(victim);
  fs::create_directories(victim);
  ASSERT_TRUE(host::writeWholeFile((victim / "keep.txt").string(), "mine"));
  EXPECT_EQ(run({scenarioFile(R"({"name": "../victim", "duration": 0.05})"), "--quiet"}), 0) << err;
  EXPECT_TRUE(fs::exists(victim / "keep.txt"));
  // The run did write its snapshots, under the cleaned name inside the host's own base folder.
  EXPECT_TRUE(fs::exists(fs::path(host::defaultSnapshotFolder("_victim")) / "001-LoadingScene.svg"));
  if (!existed) fs::remove_all(victim);
  fs::remove_all(host::defaultSnapshotFolder("_victim"));
}

TEST_F(CommandRunTest, FailuresAreNamedOnStderrWithExitOneAlsoWhenQuiet) {
  const std::string fine = scenarioFile(R"({"duration": 0.05})");
  // Folders can't be made under /proc, not even by root, so these cases fail whoever runs the
  // tests.
  struct Case {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{fine, "--snapshots", "/proc/no-such-folder"},
       "host: snapshots: cannot make the folder /proc/no-such-folder"},
      {{fine, "--data", "/proc/no-such-folder"}, "host: data: cannot make the folder /proc/no-such-folder"},
      {{fine, "--engine-log", "/proc/no-such-folder/e.log"}, "host: cannot write the engine log"},
      {{(dir / "none.json").string()}, "cannot read"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = c.args;
    args.push_back("--quiet");
    // Cases that don't test --snapshots write into the test's own folder and not the default one.
    // The check looks only at the second argument, so a new case with that option has to put it
    // right after the scenario path.
    if (c.args.size() < 2 || c.args[1] != "--snapshots") {
      args.push_back("--snapshots");
      args.push_back((dir / "pics").string());
    }
    EXPECT_EQ(run(args), host::EXIT_FAILED) << c.message;
    EXPECT_THAT(err, HasSubstr(c.message));
    // With --quiet nothing may reach stdout, even when the run fails.
    EXPECT_EQ(out, "");
  }
  // A misspelt key fails the run and is named, so the intended setting isn't silently skipped.
  EXPECT_EQ(run({scenarioFile(R"({"durationn": 5})"), "--quiet"}), host::EXIT_FAILED);
  EXPECT_THAT(err, HasSubstr("scenario.json: unknown key \"durationn\""));
}

TEST_F(CommandRunTest, AStepThatCannotBeDoneFailsTheRunAndSaysWhich) {
  // All three steps fall within the 0.5 s, and a failed one doesn't stop the run: the steps after
  // it are still tried and reported.
  const std::string path = scenarioFile(R"({"duration": 0.5, "steps": [
      {"at": 0.1, "tap": "Nowhere"}, {"at": 0.2, "type": {"field": "No field", "text": "x"}},
      {"at": 0.3, "drag": {"from": "No card", "to": "Nowhere"}}]})");
  EXPECT_EQ(run({path, "--quiet", "--snapshots", (dir / "pics").string()}), host::EXIT_FAILED);
  EXPECT_THAT(err, HasSubstr("host: tap: nothing named \"Nowhere\" on screen LoadingScene"));
  EXPECT_THAT(err, HasSubstr("host: type: no edit box \"No field\" on screen LoadingScene"));
  EXPECT_THAT(err, HasSubstr("host: drag: nothing named \"No card\" on screen LoadingScene"));
  // Not quiet: the trace on stdout says it, line by line, and names the screen at the end.
  EXPECT_EQ(
      run({path, "--engine-log", (dir / "engine.log").string(), "--snapshots", (dir / "pics").string()}),
      host::EXIT_FAILED);
  EXPECT_THAT(out, HasSubstr("tap: nothing named \"Nowhere\""));
  // Half a second at 60 frames a second makes 30 frames, so the run went its full length in spite
  // of the failed steps.
  EXPECT_THAT(out, HasSubstr("end: 30 frames on screen LoadingScene"));
  // Engine log lines must stay out of the trace, here with --engine-log naming a file for them.
  EXPECT_THAT(out, Not(HasSubstr("D/engine")));
  // Without --quiet the failures are told in the trace on stdout, and stderr stays empty.
  EXPECT_EQ(err, "");
  EXPECT_TRUE(fs::exists(dir / "pics" / "001-LoadingScene.png"));
}

}  // namespace
