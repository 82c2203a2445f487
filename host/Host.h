#pragma once
// The headless host: runs the library as the app would, on a virtual clock at 60 frames a
// second, with the Java part replaced by a scenario. Game events of the scenario reach the
// library through the game-event hook (delivered at the frame's input step), commands the
// library sends come back through onCommand() and release the scenario's replies.
// Everything noteworthy goes to a readable trace.
#include <functional>
#include <string>
#include <vector>

#include "Scenario.h"

namespace host {

struct HostOptions {
  // Where to write the snapshots, an SVG and its PNG (one per scene change, one per snapshot
  // step and one at the end); empty: none. Made when missing.
  std::string snapshotDir;
  // Also print each trace line to stdout as it happens.
  bool echo = false;
  // The fixture files of the scenario's API server and the asset catalogue (frame sizes of
  // the screens' pictures); empty: host/fixtures and host/assets/catalogue.json of the
  // source tree.
  std::string fixturesDir;
  std::string cataloguePath;
  // The loopback address of the scenario's API server (port 9000, the library's), which the
  // library's API host setting is pointed at. Runs side by side use addresses of their own.
  std::string apiAddress = "127.0.0.1";
};

class Host {
 public:
  // id, and the text (null when the event has none).
  using GameEventHook = std::function<void(int id, const std::string* text)>;
  // Starts the library: the default runs an empty scene.
  using LaunchHook = std::function<void()>;

  Host(Scenario scenario, HostOptions options);
  ~Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  // Where the scenario's game events go. Until the library's event bus is connected here,
  // events are only logged and traced.
  void setGameEventHook(GameEventHook hook) { gameEventHook_ = std::move(hook); }
  void setLaunchHook(LaunchHook hook) { launchHook_ = std::move(hook); }

  // The library sent a command (name and its parameter text): the scenario's replies to it
  // are delivered after their delays.
  void onCommand(const std::string& command, const std::string& parameters);

  // Boots the engine, launches, runs the scenario's duration of frames and tears down.
  // Returns the process exit code (0 on success).
  int run();

  const std::vector<std::string>& trace() const { return trace_; }
  // The lines of what went wrong (a step that could not be done, a snapshot not written, an
  // expectation not met); the run's exit code is 1 when there is one.
  const std::vector<std::string>& failures() const { return failures_; }
  // The trace as text, one line each.
  std::string traceText() const;

 private:
  struct Due {
    double at;
    ScenarioEvent event;
  };
  void note(const std::string& line);
  void fail(const std::string& line);
  void deliverDueEvents();
  void deliver(const ScenarioEvent& event);
  void typeInto(const ScenarioEvent& event);
  void tap(const ScenarioEvent& event);
  void drag(const ScenarioEvent& event);
  void loadCatalogue();
  // The scenario's expectations about where the run ended; each one unmet is a failure.
  void checkExpectations();
  void snapshot(const std::string& label);
  double now() const;

  Scenario scenario_;
  HostOptions options_;
  GameEventHook gameEventHook_;
  LaunchHook launchHook_;
  std::vector<Due> due_;  // in delivery order
  std::vector<std::string> trace_;
  std::vector<std::string> failures_;
  int snapshots_ = 0;
  int nextTouchId_ = 1;
  // A tap's lift, delivered in the frame after its touch.
  bool touchUpPending_ = false;
  int touchUpId_ = 0;
  float touchUpX_ = 0.f;
  float touchUpY_ = 0.f;
  // The rest of a drag, one touch phase a frame: the move onto its target, then the lift.
  struct PendingTouch {
    int phase;  // engine::TouchPhase
    int id;
    float x, y;
  };
  std::vector<PendingTouch> dragRest_;
};

// Finds host/scenarios/<name> from the source tree: $GC_SOURCE_DIR, the build's source
// folder, the working folder and the folders above the executable are tried in turn.
std::string findScenario(const std::string& name, const std::string& executablePath);
// Finds host/<relative> (a file or a folder) the same way.
std::string findHostPath(const std::string& relative, const std::string& executablePath);

}  // namespace host
