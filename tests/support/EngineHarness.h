#pragma once
// Boots the headless engine for a test and drives it: frames on the virtual clock, touches,
// node lookup and scene snapshots. One harness per test; its destructor resets everything
// (director, autorelease pool, wall clock, log sink) so the next test starts clean.
//
// Time: every frame is exactly kFrame = 1/60 s. advance(seconds) runs whole frames: the
// number of frames is seconds * 60 rounded up (0.5 s is 30 frames; 0.51 s is 31).
// An action or timer counts its first frame as time zero, so one of d seconds started
// inside a frame (a tap, an event, a call-back) has run after advance(d); one started by the
// test between frames needs one more step().
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Types.h"

namespace testsupport {

class EngineHarness {
 public:
  static constexpr float kFrame = 1.f / 60.f;

  // A frame of the given pixel size; the design resolution is the app's: height 720, width
  // the frame's aspect times 720 (at most 1280), shown whole.
  explicit EngineHarness(engine::Size frameSize = engine::Size(1280.f, 720.f));
  ~EngineHarness();
  EngineHarness(const EngineHarness&) = delete;
  EngineHarness& operator=(const EngineHarness&) = delete;

  // Resets the engine's global state (also usable without a harness).
  static void resetEngine();

  engine::Director* director() const { return engine::Director::getInstance(); }
  engine::Size winSize() const { return director()->getWinSize(); }

  // Runs `scene` as the first scene, or replaces the running one without a transition.
  void runScene(engine::Scene* scene);
  engine::Scene* runningScene() const { return director()->getRunningScene(); }

  // ---- time
  void step();
  void advance(float seconds);
  static int framesFor(float seconds);

  // ---- touches (design coordinates). Each call spans frames: began in one, ended in the next.
  void tap(const engine::Vec2& point);
  // Taps the centre of the node's bounding box, in world space.
  void tapNode(const engine::Node* node);
  void drag(const engine::Vec2& from, const engine::Vec2& to, int steps = 5);
  // The single phases, each delivered by one frame, for tests that need the steps apart.
  void touchDown(const engine::Vec2& point, int id = 0);
  void touchMove(const engine::Vec2& point, int id = 0);
  void touchUp(const engine::Vec2& point, int id = 0);
  static engine::Vec2 worldCentre(const engine::Node* node);

  // ---- lookup in the scene on screen (during a transition: the one shown), depth first in
  // drawing order; null when none.
  engine::Node* findByName(const std::string& name) const;
  engine::Node* findByTag(int tag) const;
  engine::Node* findByText(const std::string& text) const;
  std::vector<engine::Node*> findAll(bool (*match)(const engine::Node*, const void*), const void* arg) const;

  // ---- looking at the scene
  std::string sceneTree() const;
  bool writeSnapshot(const std::string& svgPath) const;

  // Lines the engine logged since the harness started ("tag: text").
  const std::vector<std::string>& logLines() const { return logLines_; }
  bool logContains(const std::string& fragment) const;

 private:
  engine::Node* lookupRoot() const;

  int nextTouchId_ = 100;
  std::vector<std::string> logLines_;
};

}  // namespace testsupport
