/*
 * Plays a scenario against the engine frame by frame and judges where it ended. Timed events and
 * the replies released by onCommand() share one queue; before each frame deliverDueEvents() moves
 * what is due into the director's input, and the director's main loop then acts on it. Touches are
 * spread over several frames, which holds back the events behind them. The engine's clock, the
 * random seed and the HTTP wait are all fixed by the run, so that the same scenario plays alike on
 * machines of different speed. Each step leaves a line in the trace, and a line that is also kept
 * as a failure turns the exit code to 1.
 */
#include "Host.h"

#include <sys/stat.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <system_error>

#include "CardLook.h"
#include "FixtureServer.h"
#include "RunFolders.h"
#include "SnapshotPng.h"
#include "TraceText.h"
#include "core/GameUtils.h"
#include "engine/Base64.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/GLView.h"
#include "engine/HttpClient.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/Snapshot.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Transition.h"

namespace host {
namespace {

constexpr float kFrame = 1.f / 60.f;
// Pictures the catalogue does not list still get a frame, so every screen builds.
const engine::Size kPlaceholderSize(64.f, 64.f);
// How long one frame waits for the loopback API server before the reply counts as late.
constexpr int kHttpWaitMillis = 3000;

// For one run the wall clock follows the scenario's time from the second the run starts,
// so what a screen counts down or dates depends on the scenario alone, never on how fast
// the machine plays it.
class ScenarioWallClock {
 public:
  explicit ScenarioWallClock(const engine::Director* director) {
    // The real time is read before the source is replaced and then stays fixed. The cast drops
    // fractions: with a start of 1000 and 2.9 s played, the clock says 1002.
    const int64_t start = engine::WallClock::nowSeconds();
    engine::WallClock::setSourceForTesting(
        [start, director] { return start + static_cast<int64_t>(director->getTotalTime()); });
  }
  ~ScenarioWallClock() { engine::WallClock::setSourceForTesting(nullptr); }
  ScenarioWallClock(const ScenarioWallClock&) = delete;
  ScenarioWallClock& operator=(const ScenarioWallClock&) = delete;
};

bool fileExists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0;
}

std::string dirName(const std::string& path) {
  // A path without a slash gives ".", so an empty executable path leads to the working folder;
  // "/a/b" gives "/a" and "/a" gives "/".
  size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// Base64 of the zlib stream of the text: the server's packing of large payloads.
std::string packText(const std::string& text) {
  // compressBound() gives the worst-case size. compress2() puts the real length into size, and the
  // resize cuts off the unused tail before it could be encoded.
  uLongf size = compressBound(text.size());
  std::string out(size, '\0');
  compress2(reinterpret_cast<Bytef*>(&out[0]), &size, reinterpret_cast<const Bytef*>(text.data()),
            text.size(), 9);
  out.resize(size);
  return engine::base64Encode(out);
}

// The scene whose nodes are on screen (during a transition: the one shown).
engine::Scene* shownScene() {
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  if (auto* transition = dynamic_cast<engine::TransitionScene*>(scene)) scene = transition->getShownScene();
  return scene;
}

// A scene is named after the type of its first child, so the order in which a scene adds its
// children decides what expectScreen is compared with. A scene without children, like that of the
// default launch, goes by its own type, and so does a transition.
std::string screenName(engine::Scene* scene) {
  if (!scene) return "(none)";
  if (dynamic_cast<engine::TransitionScene*>(scene)) return scene->typeName();
  return scene->getChildren().empty() ? scene->typeName() : scene->getChildren().front()->typeName();
}

// The node's name is tried first, for each kind of node. After that an edit box answers to its
// placeholder, not to its content, and a label to its exact full string; part of the text does not
// match.
bool matches(const engine::Node* node, const std::string& target) {
  if (node->getName() == target) return true;
  if (auto* box = dynamic_cast<const engine::ui::EditBox*>(node)) return box->getPlaceHolder() == target;
  if (auto* label = dynamic_cast<const engine::Label*>(node)) return label->getString() == target;
  return false;
}

// Depth first in drawing order; the front-most match wins, as a finger would find it.
engine::Node* findNode(engine::Node* node, const std::string& target, bool editBoxOnly = false) {
  // A hidden node ends the search for its whole subtree, so a visible child of a hidden parent is
  // not found either.
  if (!node || !node->isVisible()) return nullptr;
  const bool candidate = !editBoxOnly || dynamic_cast<const engine::ui::EditBox*>(node);
  engine::Node* found = candidate && matches(node, target) ? node : nullptr;
  for (engine::Node* child : node->getChildren()) {
    // A later hit replaces an earlier one, and a child replaces its parent: if a button named "OK"
    // holds a label "OK", the label is returned.
    if (engine::Node* inner = findNode(child, target, editBoxOnly)) found = inner;
  }
  return found;
}

}  // namespace

Host::Host(Scenario scenario, HostOptions options)
    : scenario_(std::move(scenario)), options_(std::move(options)) {
  for (const ScenarioEvent& e : scenario_.timedEvents) due_.push_back({e.at, e});
  // The default hooks let a host run without the library connected; a caller replaces them before
  // run().
  gameEventHook_ = [](int id, const std::string* text) {
    engine::log("host: game event %d (%zu bytes)", id, text ? text->size() : static_cast<size_t>(0));
  };
  launchHook_ = [] { engine::Director::getInstance()->runWithScene(engine::Scene::create()); };
}

Host::~Host() = default;

double Host::now() const {
  return engine::Director::getInstance()->getTotalTime();
}

void Host::note(const std::string& line) {
  // The stamp is the engine's time, not the machine's, so traces of two runs can be compared line
  // by line: 1.5 s is written as "[  1.500]".
  std::string stamped = engine::formatString("[%7.3f] %s", now(), line.c_str());
  trace_.push_back(stamped);
  if (options_.echo) std::printf("%s\n", stamped.c_str());
}

std::string Host::traceText() const {
  std::string out;
  for (const std::string& line : trace_) out += line + "\n";
  return out;
}

void Host::fail(const std::string& line) {
  note(line);
  failures_.push_back(line);
}

void Host::onCommand(const std::string& command, const std::string& parameters) {
  note(commandLine(command, parameters));
  for (const ScenarioReply& reply : scenario_.replies) {
    if (reply.command != command) continue;
    for (const ScenarioEvent& e : reply.events) due_.push_back({now() + e.at, e});
  }
  std::stable_sort(due_.begin(), due_.end(), [](const Due& a, const Due& b) { return a.at < b.at; });
}

void Host::deliver(const ScenarioEvent& event) {
  std::string text = event.pack ? packText(event.text) : event.text;
  // The scenario's plain text is shown, also of a packed event: that is what a reader follows.
  std::string line = engine::formatString("event %d", event.id);
  const std::string name = eventName(event.id);
  if (!name.empty()) line += " " + name;
  line += event.hasText ? (event.pack ? " (packed): " : ": ") + textPreview(event.text) : " (no text)";
  note(line);
  // The hook gets a pointer to a local string, valid during the call only. An event without text
  // passes null, which differs from an event whose text is empty.
  if (gameEventHook_) gameEventHook_(event.id, event.hasText ? &text : nullptr);
}

void Host::typeInto(const ScenarioEvent& event) {
  // Only edit boxes are considered, so a label with the same text as the placeholder, even one
  // drawn in front, does not take the typing.
  auto* box = dynamic_cast<engine::ui::EditBox*>(findNode(shownScene(), event.target, true));
  if (!box) {
    fail("type: no edit box \"" + event.target + "\" on screen " + screenName(shownScene()));
    return;
  }
  // What is typed may be a password: the trace gives its length only.
  note(engine::formatString("typed %zu bytes into \"%s\"", event.text.size(), event.target.c_str()));
  // The text goes through a whole editing session, ended by the return key, within a single input
  // step.
  box->beginEditing();
  box->typeText(event.text);
  box->pressReturn();
}

// Finds the node, queues the touch at its centre and leaves the lift to the next
// deliverDueEvents(). The point is kept, not the node, so the lift lands in the same place even if
// the touch moved or removed the node.
void Host::tap(const ScenarioEvent& event) {
  engine::Node* node = findNode(shownScene(), event.target);
  if (!node) {
    fail("tap: nothing named \"" + event.target + "\" on screen " + screenName(shownScene()));
    return;
  }
  const engine::Size size = node->getContentSize();
  const engine::Vec2 centre = node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
  note(engine::formatString("tap \"%s\" at (%.0f, %.0f)", event.target.c_str(), centre.x, centre.y));
  // Each tap or drag takes a fresh id, shared by its touch and its lift, so the engine can pair
  // the two.
  const int id = nextTouchId_++;
  engine::Director::getInstance()->queueTouch(engine::TouchPhase::Began, id, centre);
  touchUpPending_ = true;
  touchUpId_ = id;
  touchUpX_ = centre.x;
  touchUpY_ = centre.y;
}

void Host::drag(const ScenarioEvent& event) {
  engine::Node* from = findNode(shownScene(), event.target);
  // Both ends are looked up before the first touch is queued; if one is absent, no touch is sent
  // that would lack its lift. The drop point is fixed here and does not follow a target that moves
  // during the drag.
  engine::Node* to = findNode(shownScene(), event.dropTarget);
  if (!from || !to) {
    fail("drag: nothing named \"" + (from ? event.dropTarget : event.target) + "\" on screen " +
         screenName(shownScene()));
    return;
  }
  auto centreOf = [](const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
  };
  const engine::Vec2 start = centreOf(from), end = centreOf(to);
  note(engine::formatString("drag \"%s\" at (%.0f, %.0f) to \"%s\" at (%.0f, %.0f)", event.target.c_str(),
                            start.x, start.y, event.dropTarget.c_str(), end.x, end.y));
  const int id = nextTouchId_++;
  engine::Director::getInstance()->queueTouch(engine::TouchPhase::Began, id, start);
  dragRest_ = {{static_cast<int>(engine::TouchPhase::Moved), id, end.x, end.y},
               {static_cast<int>(engine::TouchPhase::Ended), id, end.x, end.y}};
}

// Called once before each frame. An unfinished drag or tap comes first and takes the frame alone;
// otherwise due events are queued in order until a touch ends the loop. With a tap and a snapshot
// both due at 1.0, the touch goes into the first frame, the lift into the second and the snapshot
// into the third.
void Host::deliverDueEvents() {
  engine::Director* director = engine::Director::getInstance();
  if (!dragRest_.empty()) {
    const PendingTouch touch = dragRest_.front();
    dragRest_.erase(dragRest_.begin());
    director->queueTouch(static_cast<engine::TouchPhase>(touch.phase), touch.id,
                         engine::Vec2(touch.x, touch.y));
    return;  // the next input waits for the drag's last frame
  }
  if (touchUpPending_) {
    touchUpPending_ = false;
    director->queueTouch(engine::TouchPhase::Ended, touchUpId_, engine::Vec2(touchUpX_, touchUpY_));
    return;  // the next input waits for the lift's frame
  }
  // Everything due by the end of the coming frame goes into its input step.
  double horizon = now() + 1e-6;
  // The small margin on the horizon absorbs rounding in the summed frame times: an event due at
  // 1.0 still goes out when the clock reads 0.9999995, not a frame later.
  while (!due_.empty() && due_.front().at <= horizon) {
    // Copied before the erase, and again into the closures below, because the queue entry is gone
    // by the time the input runs.
    ScenarioEvent event = due_.front().event;
    due_.erase(due_.begin());
    switch (event.kind) {
      case ScenarioEvent::Kind::EVENT:
        director->queueInput([this, event] { deliver(event); });
        break;
      case ScenarioEvent::Kind::TYPE:
        director->queueInput([this, event] { typeInto(event); });
        break;
      case ScenarioEvent::Kind::SNAPSHOT:
        director->queueInput([this, event] { snapshot(event.target); });
        break;
      case ScenarioEvent::Kind::TAP:
        tap(event);
        return;  // a tap takes this frame and the next
      case ScenarioEvent::Kind::DRAG:
        drag(event);
        return;  // a drag takes this frame and the next two
    }
  }
}

void Host::snapshot(const std::string& label) {
  if (options_.snapshotDir.empty()) return;
  // The label comes from the scenario or a screen's name: it is made a safe file name.
  const std::string base =
      engine::formatString("%s/%03d-%s", options_.snapshotDir.c_str(), ++snapshots_, safeName(label).c_str());
  // The picture is rendered once and the PNG is made from the same SVG text, so the two files show
  // the same moment. The number in the name was already used up, so a failed snapshot leaves a
  // gap.
  const std::string svg = engine::renderSvg(engine::Director::getInstance()->getRunningScene());
  std::string error;
  if (!writeWholeFile(base + ".svg", svg)) {
    fail("snapshot failed: cannot write " + base + ".svg");
  } else if (!writePng(svg, base + ".png", error)) {
    fail("snapshot failed: " + error);
  } else {
    note("snapshot " + base + ".svg");
  }
}

void Host::loadCatalogue() {
  std::string path =
      options_.cataloguePath.empty() ? findHostPath("assets/catalogue.json", "") : options_.cataloguePath;
  engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
  // Set before loading, so the placeholder size also holds when no catalogue is found. That case
  // is a note and not a failure: the run can still pass.
  frames->setPlaceholderSize(kPlaceholderSize);
  std::string text;
  if (path.empty() || !readWholeFile(path, text) || !frames->loadCatalogue(text)) {
    note("no asset catalogue: every picture is a placeholder");
    return;
  }
  note("asset catalogue " + path);
}

// Looks at the shown scene as the last frame left it. An empty expectScreen means that no screen
// is demanded; the texts are searched like tap targets, so a node's name or a placeholder
// satisfies them too.
void Host::checkExpectations() {
  engine::Scene* scene = shownScene();
  if (!scenario_.expectScreen.empty()) {
    const std::string screen = screenName(scene);
    if (screen == scenario_.expectScreen) {
      note("expected screen " + screen + ": reached");
    } else {
      fail("expected screen " + scenario_.expectScreen + ", but the run ended on " + screen);
    }
  }
  for (const std::string& text : scenario_.expectTexts) {
    if (findNode(scene, text)) {
      note("expected text \"" + text + "\": shown");
    } else {
      fail("expected text \"" + text + "\": not shown");
    }
  }
}

int Host::run() {
  engine::Director* director = engine::Director::getInstance();
  // Reset comes before anything reads the engine's time: the wall clock and the stamp of the first
  // trace line both depend on it.
  director->reset();
  engine::Random::seed(1);
  const ScenarioWallClock wallClock(director);
  note(engine::formatString("scenario \"%s\": frame %gx%g, %g s", scenario_.name.c_str(),
                            scenario_.frameWidth, scenario_.frameHeight, scenario_.duration));

  // Checked here as well, since a Host can be built with its own options and run without
  // runCommand().
  if (!options_.snapshotDir.empty()) {
    std::string error;
    if (!prepareWritableFolder(options_.snapshotDir, error)) {
      fail("snapshots: " + error);
      return 1;
    }
  }
  FixtureServer server;
  if (!scenario_.http.empty()) {
    std::string fixtures = options_.fixturesDir.empty() ? findHostPath("fixtures", "") : options_.fixturesDir;
    std::string error;
    if (!server.start(scenario_.http, fixtures, options_.apiAddress, error)) {
      fail("API server: " + error);
      return 1;
    }
    note(engine::formatString("API server on %s:%d with %zu routes", options_.apiAddress.c_str(),
                              FixtureServer::PORT, scenario_.http.size()));
    // Done before the launch, so the library's first request already goes to this run's server.
    GameUtils::setApiHost(options_.apiAddress);
  }
  loadCatalogue();
  engine::SnapshotWriter::setPictureLook(cardLook);

  engine::GLView* view = engine::GLView::create("host");
  view->setFrameSize(scenario_.frameWidth, scenario_.frameHeight);
  director->setOpenGLView(view);
  // Until the app's launch sets its own, the window is the frame.
  view->setDesignResolutionSize(scenario_.frameWidth, scenario_.frameHeight,
                                engine::ResolutionPolicy::SHOW_ALL);
  director->setAnimationInterval(kFrame);
  // Installed before the launch hook runs, so the first scene is traced and pictured too.
  director->setSceneChangeObserver([this](engine::Scene* scene) {
    const std::string screen = screenName(scene);
    const std::string type = scene ? scene->typeName() : "(none)";
    note("scene entered: " + type + (screen != type ? " (" + screen + ")" : ""));
    // A transition shows the old screen: the snapshot waits for the screen it leads to.
    if (!dynamic_cast<engine::TransitionScene*>(scene)) snapshot(screen);
  });

  if (launchHook_) launchHook_();
  // The launch runs outside a frame, so what it left in the autorelease pool is released here and
  // not during the first frame.
  engine::AutoreleasePool::drain();
  if (!scenario_.http.empty()) {
    // Each frame's HTTP step waits for the loopback server, so a reply always arrives in
    // the frame after its request, whatever the machine's speed.
    director->setHttpPoller([] { engine::HttpClient::getInstance()->pollUntilIdle(kHttpWaitMillis); });
  }

  // Rounded to the nearest whole frame: 2.5 s gives 150 frames, and 0.33 s gives 20 (19.8 before
  // rounding).
  long frames = std::lround(scenario_.duration * 60.0);
  for (long i = 0; i < frames; ++i) {
    deliverDueEvents();
    director->mainLoop(kFrame);
  }
  note(engine::formatString("end: %llu frames on screen %s, %zu events not delivered",
                            static_cast<unsigned long long>(director->getTotalFrames()),
                            screenName(shownScene()).c_str(), due_.size()));
  snapshot("final");
  checkExpectations();
  const std::set<std::string>& missing = engine::SpriteFrameCache::getInstance()->getPlaceholderNames();
  if (!missing.empty()) {
    std::string names;
    for (const std::string& name : missing) names += (names.empty() ? "" : ", ") + name;
    note(engine::formatString("pictures not in the asset catalogue (%gx%g placeholders): %s",
                              kPlaceholderSize.width, kPlaceholderSize.height, names.c_str()));
  }
  // The client goes first, with its kept-alive connections: a server stopped while one is
  // open waits out its keep-alive time before it ends.
  engine::HttpClient::destroyInstance();
  server.stop();
  // Read after stop() has joined the server's thread, so the list is complete.
  for (const std::string& route : server.served()) note("API server answered " + route);
  director->reset();
  engine::HttpClient::getInstance()->cancelAll();
  engine::SnapshotWriter::setPictureLook(nullptr);
  return failures_.empty() ? 0 : 1;
}

// Returns the first candidate that exists, so the order of the roots is their priority: the
// environment variable overrides the folder built in, which overrides the working folder. An empty
// string means that nothing was found.
std::string findHostPath(const std::string& relative, const std::string& executablePath) {
  std::vector<std::string> roots;
  if (const char* env = std::getenv("GC_SOURCE_DIR")) roots.push_back(env);
#ifdef GC_HOST_SOURCE_DIR
  roots.push_back(GC_HOST_SOURCE_DIR);
#endif
  roots.push_back(".");
  std::string dir = dirName(executablePath);
  // Tries the executable's folder and three levels above it: for /src/build/bin/app these are
  // /src/build/bin, /src/build, /src and /.
  for (int up = 0; up < 4; ++up) {
    roots.push_back(dir);
    dir += "/..";
  }
  for (const std::string& root : roots) {
    // Each root may be the folder that contains host/ or the host folder itself; the first reading
    // is preferred.
    for (const char* sub : {"/host/", "/"}) {
      std::string candidate = root + sub + relative;
      if (fileExists(candidate)) return candidate;
    }
  }
  return std::string();
}

std::string findScenario(const std::string& name, const std::string& executablePath) {
  std::string path = findHostPath("scenarios/" + name, executablePath);
  struct stat st;
  // findHostPath() also accepts folders, so a scenario must in addition be a regular file.
  return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) ? path : std::string();
}

}  // namespace host
