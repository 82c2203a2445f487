#pragma once
// A running scene and a small asset catalogue for the widget tests; the caches and the
// keyboard state are cleared afterwards so tests do not see each other's frames.
#include <gtest/gtest.h>

#include "engine/KeyboardNotifier.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "support/EngineHarness.h"

namespace testsupport {

class WidgetFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    clearCaches();
    ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->loadCatalogue(R"({"frames": {
      "card_0.png": [100, 140], "avatar_3.png": [120, 120], "square.png": [100, 100],
      "square_win.png": [110, 110], "chat_message_area.png": [60, 40],
      "btn_ok.png": [200, 80], "btn_ok_press.png": [200, 80], "bg_text.png": [40, 40],
      "switch_mask.png": [120, 50], "switch_on.png": [160, 50], "switch_off.png": [160, 50],
      "switch_thumb.png": [50, 50], "yellow_star.png": [16, 16], "bg_green_progress.png": [200, 20]
    }})"));
    scene_ = engine::Scene::create();
    harness_.runScene(scene_);
  }
  void TearDown() override { clearCaches(); }
  static void clearCaches() {
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    engine::SpriteFrameCache::getInstance()->clearPlaceholderSize();
    engine::TextureCache::getInstance()->removeAllTextures();
    engine::KeyboardNotifier::getInstance()->reset();
  }

  EngineHarness harness_;
  engine::Scene* scene_ = nullptr;
};

}  // namespace testsupport
