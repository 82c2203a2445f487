// Arbitrary game records, refunds and results into an open Tài Xỉu table with taps and
// frames in between: the table never faults, never draws chips without bound and takes no
// bet once the record it showed is gone.
#include <cstddef>
#include <cstdint>
#include <string>

#include "TaiXiuTableFeed.h"
#include "engine/GLView.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "framework/ScreenFactory.h"
#include "platform/AndroidLog.h"

namespace {

class FuzzHost : public GameBaseLayer {};

GameBaseLayer* bootOnce() {
  static GameBaseLayer* host = [] {
    platform::setLogSink([](platform::LogPriority, const std::string&, const std::string&) {});
    engine::WallClock::setNowForTesting(1700000000);
    engine::SpriteFrameCache::getInstance()->setPlaceholderSize(engine::Size(40, 40));
    engine::Director* director = engine::Director::getInstance();
    engine::GLView* view = engine::GLView::create("fuzz");
    view->setFrameSize(1280, 720);
    view->setDesignResolutionSize(1280, 720, engine::ResolutionPolicy::SHOW_ALL);
    director->setOpenGLView(view);
    engine::Scene* scene = engine::Scene::create();
    GameBaseLayer* layer = engine::Node::createNode<FuzzHost>();
    scene->addChild(layer);
    director->runWithScene(scene);
    director->mainLoop(1.f / 60.f);
    return layer;
  }();
  return host;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  taixiutablefuzz::feed(data, size, bootOnce());
  return 0;
}
