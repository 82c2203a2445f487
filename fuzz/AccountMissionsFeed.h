#pragma once
// One fuzz input = one game event sent to the mission screen with the friend invitation
// open over it (both real account screens behind the screen factory). Byte 0 picks the
// event id, byte 1 the shape of the text (none or as given), byte 2 what happens next
// (frames, a tap on the popup's or the screen's buttons); the rest is the text. Shared by
// the libFuzzer target and the corpus replay in the account tests.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "account/AccountWiring.h"
#include "account/FacebookUserInfoSprite.h"
#include "account/InviteFBFriendLayer.h"
#include "account/MissionScene.h"
#include "core/CommonFunction.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"
#include "engine/SpriteFrameCache.h"
#include "framework/FrameworkStartup.h"
#include "framework/GameBaseLayer.h"
#include "framework/ScreenFactory.h"
#include "platform/AndroidLog.h"
#include "platform/RecordingJavaBridge.h"

namespace missionfuzz {

// The events the mission screen and the invitation take, and a few around them.
constexpr int kIds[] = {92, 93, 85, 80, 81, 111, 112, 113, 114, 94, 57, 58};
constexpr size_t kIdCount = sizeof(kIds) / sizeof(kIds[0]);

class Screen : public GameBaseLayer {
 public:
  static engine::Scene* createScene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(createNode<Screen>());
    return scene;
  }
  const char* typeName() const override { return "FuzzScreen"; }
};

inline platform::RecordingJavaBridge& bridge() {
  static platform::RecordingJavaBridge b;
  return b;
}

inline GameBaseLayer* topScreen() {
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  if (!scene || scene->getChildren().empty()) return nullptr;
  return dynamic_cast<GameBaseLayer*>(scene->getChildren().front());
}

inline InviteFBFriendLayer* invitation() {
  GameBaseLayer* top = topScreen();
  if (!top) return nullptr;
  for (engine::Node* child : top->getChildren()) {
    if (auto* popup = dynamic_cast<InviteFBFriendLayer*>(child)) return popup;
  }
  return nullptr;
}

// A fresh mission screen with the invitation over it; events flowing.
inline void start() {
  platform::setLogSink([](platform::LogPriority, const std::string&, const std::string&) {});
  engine::Director* director = engine::Director::getInstance();
  director->reset();
  engine::AutoreleasePool::drain();
  CommonFunction::resetForTesting();
  GameBaseLayer::resetLoginStateForTesting();
  platform::setJavaBridge(&bridge());
  bridge().clearCalls();
  engine::SettingsStore::setDataFolder("");
  engine::SettingsStore::resetForTesting();
  engine::SpriteFrameCache::getInstance()->setPlaceholderSize(engine::Size(200, 100));
  engine::GLView* view = engine::GLView::create("fuzz");
  view->setFrameSize(1280, 720);
  view->setDesignResolutionSize(1280, 720, engine::ResolutionPolicy::SHOW_ALL);
  director->setOpenGLView(view);

  ScreenFactory factory;
  factory.createLoginScene = [](bool) { return Screen::createScene(); };
  factory.createLobbyScene = [](int) { return Screen::createScene(); };
  factory.createBauCuaLobbyScene = [] { return Screen::createScene(); };
  factory.createShoppingScene = [](int) { return Screen::createScene(); };
  account::registerAccountScreens(factory);
  setScreenFactory(factory);
  installFrameworkHooks();

  director->runWithScene(MissionScene::createScene(GAME_TYPE_TIEN_LEN_MIEN_NAM));
  director->mainLoop(1.f / 60);
  if (GameBaseLayer* top = topScreen())
    top->addChild(InviteFBFriendLayer::create(), InviteFBFriendLayer::Z_ORDER);
  director->mainLoop(1.f / 60);
}

inline void stop() {
  engine::Director::getInstance()->reset();
  engine::AutoreleasePool::drain();
  GameBaseLayer::resetLoginStateForTesting();
  setScreenFactory(ScreenFactory());
  CommonFunction::resetForTesting();
  engine::SpriteFrameCache::getInstance()->clearPlaceholderSize();
  platform::setJavaBridge(nullptr);
  platform::resetLogSink();
}

inline void tapCentre(const engine::Node* node) {
  if (!node) return;
  const engine::Rect box = node->getBoundingBox();
  const engine::Vec2 point =
      node->getParent() ? node->getParent()->convertToWorldSpace(engine::Vec2(box.getMidX(), box.getMidY()))
                        : engine::Vec2(box.getMidX(), box.getMidY());
  engine::Director* director = engine::Director::getInstance();
  director->queueTouch(engine::TouchPhase::Began, 1, point);
  director->mainLoop(1.f / 60);
  director->queueTouch(engine::TouchPhase::Ended, 1, point);
  director->mainLoop(1.f / 60);
}

inline void feed(const uint8_t* data, size_t size) {
  if (size < 3) return;
  const int id = kIds[data[0] % kIdCount];
  const bool noText = data[1] % 4 == 0;
  const uint8_t then = data[2];
  const std::string text(reinterpret_cast<const char*>(data + 3), size - 3);
  CommonFunction::SendBroadCastGameEvent(id, noText ? nullptr : text.c_str());

  engine::Director* director = engine::Director::getInstance();
  const int frames = 1 + (then & 0x1f);
  for (int i = 0; i < frames; ++i) director->mainLoop(1.f / 60);
  if (then & 0x20) {
    // A friend's checkbox, select-all or the invitation's buttons; without the popup, a tab.
    if (InviteFBFriendLayer* popup = invitation()) {
      const auto& cells = popup->getFriendCells();
      switch ((then >> 6) & 3) {
        case 0:
          if (!cells.empty()) tapCentre(cells.front()->getCheckbox());
          break;
        case 1:
          tapCentre(popup->getSelectAllCheckbox());
          break;
        case 2:
          tapCentre(popup->getInviteButton());
          break;
        default:
          tapCentre(popup->getCloseButton());
          break;
      }
    } else if (auto* missions = dynamic_cast<MissionScene*>(topScreen())) {
      tapCentre((then & 0x40) ? missions->getChipTab() : missions->getVipTab());
    }
  }
  for (int i = 0; i < 40 && director->isInTransition(); ++i) director->mainLoop(1.f / 60);
  // The recorders would only grow.
  bridge().clearCalls();
  engine::AudioEngine::resetForTesting();
  if (director->getSceneStackSize() == 0 || !topScreen()) start();
}

}  // namespace missionfuzz
