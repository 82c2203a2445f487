/*
 * Runs the engine by hand, one fixed frame at a time. Construction clears the engine's global
 * state, then installs a log sink and a view; destruction clears the state again. Time moves
 * through step, which runs one director frame, and touches are queued and then delivered by such a
 * step. Lookups walk the node tree of the scene being shown.
 */
#include "support/EngineHarness.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/AudioEngine.h"
#include "engine/Clock.h"
#include "engine/GLView.h"
#include "engine/KeyboardNotifier.h"
#include "engine/Ref.h"
#include "engine/Snapshot.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/Transition.h"
#include "platform/AndroidLog.h"

namespace testsupport {

using engine::Node;
using engine::Vec2;

namespace {

// Tests a node before its children and stops at the first match, so a matching parent wins over
// its descendants.
Node* findFirst(Node* node, const std::function<bool(const Node*)>& match) {
  if (!node) return nullptr;
  if (match(node)) return node;
  for (Node* child : node->getChildren()) {
    if (Node* found = findFirst(child, match)) return found;
  }
  return nullptr;
}

// Visits in the same order as findFirst but goes on below a match. The node must not be null,
// which findAll checks for the root.
void collectAll(Node* node, bool (*match)(const Node*, const void*), const void* arg,
                std::vector<Node*>& out) {
  if (match(node, arg)) out.push_back(node);
  for (Node* child : node->getChildren()) collectAll(child, match, arg, out);
}

}  // namespace

EngineHarness::EngineHarness(engine::Size frameSize) {
  // Must come before the sink is set, because the reset ends by removing the log sink.
  resetEngine();
  platform::setLogSink([this](platform::LogPriority, const std::string& tag, const std::string& text) {
    logLines_.push_back(tag + ": " + text);
  });
  engine::GLView* view = engine::GLView::create("test");
  view->setFrameSize(frameSize.width, frameSize.height);
  float aspect = frameSize.width / frameSize.height;
  // A 960x720 frame gives a width of 960, while a 1600x720 frame would give 1600 and is held at
  // 1280.
  float width = std::min(aspect * 720.f, 1280.f);
  view->setDesignResolutionSize(width, 720.f, engine::ResolutionPolicy::SHOW_ALL);
  director()->setOpenGLView(view);
  director()->setAnimationInterval(kFrame);
}

EngineHarness::~EngineHarness() {
  // Also removes the sink, which points at this object, before the stored lines are destroyed.
  resetEngine();
}

void EngineHarness::resetEngine() {
  engine::Director::getInstance()->reset();
  // Drained after the director's reset, so that objects autoreleased during that reset are let go
  // too.
  engine::AutoreleasePool::drain();
  // The process-wide caches and recorders, so that no test sees another's pictures or sounds.
  engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
  engine::SpriteFrameCache::getInstance()->clearPlaceholderSize();
  engine::TextureCache::getInstance()->removeAllTextures();
  engine::KeyboardNotifier::getInstance()->reset();
  engine::AudioEngine::resetForTesting();
  engine::WallClock::reset();
  platform::resetLogSink();
}

void EngineHarness::runScene(engine::Scene* scene) {
  if (director()->getRunningScene()) {
    director()->replaceScene(scene);
  } else {
    director()->runWithScene(scene);
  }
}

void EngineHarness::step() {
  director()->mainLoop(kFrame);
}

int EngineHarness::framesFor(float seconds) {
  // Zero or negative time runs no frame.
  if (seconds <= 0.f) return 0;
  double frames = static_cast<double>(seconds) * 60.0;
  double whole = std::round(frames);
  // Float seconds such as 0.1f are not exact: a count within rounding of a whole is that whole.
  if (std::fabs(frames - whole) < 1e-3) return static_cast<int>(whole);
  // A real fraction counts as a further frame: 0.02 s is 1.2 frames and runs 2.
  return static_cast<int>(std::ceil(frames));
}

void EngineHarness::advance(float seconds) {
  for (int i = framesFor(seconds); i > 0; --i) step();
}

void EngineHarness::touchDown(const Vec2& point, int id) {
  // Queued first, so that the frame run by the step delivers it.
  director()->queueTouch(engine::TouchPhase::Began, id, point);
  step();
}

void EngineHarness::touchMove(const Vec2& point, int id) {
  director()->queueTouch(engine::TouchPhase::Moved, id, point);
  step();
}

void EngineHarness::touchUp(const Vec2& point, int id) {
  director()->queueTouch(engine::TouchPhase::Ended, id, point);
  step();
}

void EngineHarness::tap(const Vec2& point) {
  // Fresh ids start at 100, apart from the default 0 of the single phases, so a tap can happen
  // while a test holds another touch down.
  int id = nextTouchId_++;
  touchDown(point, id);
  touchUp(point, id);
}

Vec2 EngineHarness::worldCentre(const Node* node) {
  // The bounding box is in the parent's coordinates, so the parent converts it; a node without one
  // is used as it stands.
  engine::Rect box = node->getBoundingBox();
  Vec2 centre(box.getMidX(), box.getMidY());
  return node->getParent() ? node->getParent()->convertToWorldSpace(centre) : centre;
}

void EngineHarness::tapNode(const Node* node) {
  // A null node, such as a failed lookup, is skipped without a tap or a frame.
  if (node) tap(worldCentre(node));
}

void EngineHarness::drag(const Vec2& from, const Vec2& to, int steps) {
  int id = nextTouchId_++;
  touchDown(from, id);
  steps = std::max(1, steps);
  for (int i = 1; i <= steps; ++i) {
    // Runs from 1/steps to 1, so the last move lands on the end point before the release. With 5
    // steps the drag takes 7 frames: one down, five moves and one up.
    float f = static_cast<float>(i) / static_cast<float>(steps);
    touchMove(Vec2(from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f), id);
  }
  touchUp(to, id);
}

Node* EngineHarness::lookupRoot() const {
  engine::Scene* scene = runningScene();
  // During a transition the running scene is the transition itself, so the search starts at the
  // scene it shows.
  if (auto* t = dynamic_cast<engine::TransitionScene*>(scene)) return t->getShownScene();
  return scene;
}

Node* EngineHarness::findByName(const std::string& name) const {
  return findFirst(lookupRoot(), [&](const Node* n) { return n->getName() == name; });
}

Node* EngineHarness::findByTag(int tag) const {
  return findFirst(lookupRoot(), [&](const Node* n) { return n->getTag() == tag; });
}

Node* EngineHarness::findByText(const std::string& text) const {
  // The whole text must be equal; a part of a label does not match.
  return findFirst(lookupRoot(), [&](const Node* n) { return n->getSnapshotText() == text; });
}

std::vector<Node*> EngineHarness::findAll(bool (*match)(const Node*, const void*), const void* arg) const {
  std::vector<Node*> out;
  // Before a scene runs there is no root, and the result is empty.
  if (Node* root = lookupRoot()) collectAll(root, match, arg, out);
  return out;
}

std::string EngineHarness::sceneTree() const {
  // Describes the running scene itself, so during a transition it starts at the transition, unlike
  // the lookups.
  return engine::describeTree(runningScene());
}

bool EngineHarness::writeSnapshot(const std::string& svgPath) const {
  return engine::writeSvg(runningScene(), svgPath);
}

bool EngineHarness::logContains(const std::string& fragment) const {
  return std::any_of(logLines_.begin(), logLines_.end(),
                     [&](const std::string& line) { return line.find(fragment) != std::string::npos; });
}

}  // namespace testsupport
