#include "Host.h"

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/Snapshot.h"

namespace host {
namespace {

constexpr float kFrame = 1.f / 60.f;

bool fileExists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string dirName(const std::string& path) {
  size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

}  // namespace

Host::Host(Scenario scenario, HostOptions options) : scenario_(std::move(scenario)), options_(std::move(options)) {
  for (const ScenarioEvent& e : scenario_.timedEvents) due_.push_back({e.at, e});
  gameEventHook_ = [](int id, const std::string* text) {
    engine::log("host: game event %d (%zu bytes)", id, text ? text->size() : static_cast<size_t>(0));
  };
  launchHook_ = [] { engine::Director::getInstance()->runWithScene(engine::Scene::create()); };
}

Host::~Host() = default;

double Host::now() const { return engine::Director::getInstance()->getTotalTime(); }

void Host::note(const std::string& line) {
  std::string stamped = engine::formatString("[%7.3f] %s", now(), line.c_str());
  trace_.push_back(stamped);
  if (options_.echo) std::printf("%s\n", stamped.c_str());
}

std::string Host::traceText() const {
  std::string out;
  for (const std::string& line : trace_) out += line + "\n";
  return out;
}

void Host::onCommand(const std::string& command, const std::string& parameters) {
  note(engine::formatString("command %s (%zu bytes of parameters)", command.c_str(), parameters.size()));
  for (const ScenarioReply& reply : scenario_.replies) {
    if (reply.command != command) continue;
    for (const ScenarioEvent& e : reply.events) due_.push_back({now() + e.at, e});
  }
  std::stable_sort(due_.begin(), due_.end(), [](const Due& a, const Due& b) { return a.at < b.at; });
}

void Host::deliver(const ScenarioEvent& event) {
  note(event.hasText ? engine::formatString("event %d delivered (%zu bytes of text)", event.id, event.text.size())
                     : engine::formatString("event %d delivered (no text)", event.id));
  if (gameEventHook_) gameEventHook_(event.id, event.hasText ? &event.text : nullptr);
}

void Host::deliverDueEvents() {
  // Everything due by the end of the coming frame goes into its input step.
  double horizon = now() + 1e-6;
  while (!due_.empty() && due_.front().at <= horizon) {
    ScenarioEvent event = due_.front().event;
    due_.erase(due_.begin());
    engine::Director::getInstance()->queueInput([this, event] { deliver(event); });
  }
}

void Host::snapshot(const std::string& label) {
  if (options_.snapshotDir.empty()) return;
  std::error_code ec;
  std::filesystem::create_directories(options_.snapshotDir, ec);
  std::string path = engine::formatString("%s/%03d-%s.svg", options_.snapshotDir.c_str(), ++snapshots_,
                                          label.c_str());
  if (engine::writeSvg(engine::Director::getInstance()->getRunningScene(), path)) {
    note("snapshot " + path);
  } else {
    note("snapshot failed: " + path);
  }
}

int Host::run() {
  engine::Director* director = engine::Director::getInstance();
  director->reset();
  engine::Random::seed(1);
  note(engine::formatString("scenario \"%s\": frame %gx%g, %g s", scenario_.name.c_str(), scenario_.frameWidth,
                            scenario_.frameHeight, scenario_.duration));

  engine::GLView* view = engine::GLView::create("host");
  view->setFrameSize(scenario_.frameWidth, scenario_.frameHeight);
  director->setOpenGLView(view);
  // Until the app's launch sets its own, the window is the frame.
  view->setDesignResolutionSize(scenario_.frameWidth, scenario_.frameHeight, engine::ResolutionPolicy::SHOW_ALL);
  director->setAnimationInterval(kFrame);
  director->setSceneChangeObserver([this](engine::Scene* scene) {
    note(std::string("scene entered: ") + (scene ? scene->typeName() : "(none)"));
    snapshot(scene ? scene->typeName() : "none");
  });

  if (launchHook_) launchHook_();
  engine::AutoreleasePool::drain();

  long frames = std::lround(scenario_.duration * 60.0);
  for (long i = 0; i < frames; ++i) {
    deliverDueEvents();
    director->mainLoop(kFrame);
  }
  engine::Scene* running = director->getRunningScene();
  note(engine::formatString("end: %llu frames, running scene %s, %zu events not delivered",
                            static_cast<unsigned long long>(director->getTotalFrames()),
                            running ? running->typeName() : "(none)", due_.size()));
  snapshot("final");
  director->reset();
  return 0;
}

std::string findScenario(const std::string& name, const std::string& executablePath) {
  std::vector<std::string> roots;
  if (const char* env = std::getenv("GC_SOURCE_DIR")) roots.push_back(env);
#ifdef GC_HOST_SOURCE_DIR
  roots.push_back(GC_HOST_SOURCE_DIR);
#endif
  roots.push_back(".");
  std::string dir = dirName(executablePath);
  for (int up = 0; up < 4; ++up) {
    roots.push_back(dir);
    dir += "/..";
  }
  for (const std::string& root : roots) {
    for (const char* sub : {"/host/scenarios/", "/scenarios/"}) {
      std::string candidate = root + sub + name;
      if (fileExists(candidate)) return candidate;
    }
  }
  return std::string();
}

}  // namespace host
