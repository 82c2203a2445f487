#pragma once
// One fuzz input = one game event sent to a running account screen: the shop, the exchange,
// the cash-out screen, or the cash-out confirmation pushed over a cash-out screen. Byte 0
// picks the event id, byte 1 the screen, byte 2 what happens next (frames, the popup's
// buttons); the rest is the text. Shared by the libFuzzer target and the corpus replay in
// the account tests.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "account/AccountWiring.h"
#include "account/CashOutConfirmScene.h"
#include "account/CashOutScene.h"
#include "account/ExchangeScene.h"
#include "account/ShoppingScene.h"
#include "core/CJsonSerializer.h"
#include "core/CommonFunction.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/HttpClient.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"
#include "engine/SpriteFrameCache.h"
#include "framework/FrameworkStartup.h"
#include "framework/GameBaseLayer.h"
#include "framework/MessageBoxLayer.h"
#include "framework/ScreenFactory.h"
#include "model/CashOut.h"
#include "platform/AndroidLog.h"
#include "platform/RecordingJavaBridge.h"

namespace accountfuzz {

// The events the account screens handle, those of the base they lean on, and one without a
// row.
constexpr int kIds[] = {-1, 59, 67, 68, 69, 70, 71, 72, 73, 76, 77, 78, 79, 80, 81, 97, 98, 86};
constexpr size_t kIdCount = sizeof(kIds) / sizeof(kIds[0]);
constexpr int kScreens = 4;

constexpr const char* kCard =
    R"({"status":1,"listProviders":[{"provider":2,"status":1,"imageName":"mobiCard.png","providerName":"Mobi"}],)"
    R"("listPackages":[{"id":1,"status":1,"requireMoney":10,"displayMoney":"10K"}]})";

class Lobby : public GameBaseLayer {
 public:
  static engine::Scene* createScene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(createNode<Lobby>());
    return scene;
  }
  const char* typeName() const override { return "FuzzLobby"; }
};

inline platform::RecordingJavaBridge& bridge() {
  static platform::RecordingJavaBridge b;
  return b;
}

inline int& shownScreen() {
  static int screen = -1;
  return screen;
}

inline GameBaseLayer* topScreen() {
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  if (!scene || scene->getChildren().empty()) return nullptr;
  return dynamic_cast<GameBaseLayer*>(scene->getChildren().front());
}

// The screen of that number on its own, the confirmation over a cash-out screen.
inline void show(int screen) {
  engine::Director* director = engine::Director::getInstance();
  director->reset();
  engine::AutoreleasePool::drain();
  CommonFunction::resetForTesting();
  switch (screen) {
    case 0:
      director->runWithScene(ShoppingScene::createScene(GAME_TYPE_TIEN_LEN_MIEN_NAM));
      break;
    case 1:
      director->runWithScene(ExchangeScene::createScene(GAME_TYPE_BAU_CUA));
      break;
    case 2:
      director->runWithScene(CashOutScene::createScene(GAME_TYPE_TALA));
      break;
    default: {
      director->runWithScene(CashOutScene::createScene(GAME_TYPE_SAM));
      CashOutCard card;
      CJsonSerializer::Deserialize(&card, kCard);
      director->pushScene(CashOutConfirmScene::createScene(GAME_TYPE_SAM, &card, nullptr, 0, 0));
      break;
    }
  }
  director->mainLoop(1.f / 60);
  shownScreen() = screen;
}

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
  engine::HttpClient::getInstance()->reset();
  engine::HttpClient::getInstance()->setFakeTransportForTesting(true);
  engine::GLView* view = engine::GLView::create("fuzz");
  view->setFrameSize(1280, 720);
  view->setDesignResolutionSize(1280, 720, engine::ResolutionPolicy::SHOW_ALL);
  director->setOpenGLView(view);

  ScreenFactory factory;
  factory.createLoginScene = [](bool) { return Lobby::createScene(); };
  factory.createLobbyScene = [](int) { return Lobby::createScene(); };
  factory.createBauCuaLobbyScene = [] { return Lobby::createScene(); };
  factory.createInformationScene = [](int) { return Lobby::createScene(); };
  account::registerAccountScreens(factory);
  setScreenFactory(factory);
  installFrameworkHooks();
  // A player with balances, so the screens get past their affordability checks.
  Lobby* holder = engine::Node::createNode<Lobby>();
  holder->dispatchGameEvent(58, R"({"userName":"fuzz","tel":"0900000000"})");
  holder->dispatchGameEvent(59, R"({"playerName":"fuzz","totalChip":100000,"totalZubo":100000})");
  show(0);
}

inline void stop() {
  engine::Director::getInstance()->reset();
  engine::AutoreleasePool::drain();
  GameBaseLayer::resetLoginStateForTesting();
  setScreenFactory(ScreenFactory());
  CommonFunction::resetForTesting();
  engine::HttpClient::getInstance()->reset();
  engine::SpriteFrameCache::getInstance()->clearPlaceholderSize();
  platform::setJavaBridge(nullptr);
  platform::resetLogSink();
  shownScreen() = -1;
}

inline void feed(const uint8_t* data, size_t size) {
  if (size < 3) return;
  const int id = kIds[data[0] % kIdCount];
  const int screen = data[1] % kScreens;
  const uint8_t then = data[2];
  const std::string text(reinterpret_cast<const char*>(data + 3), size - 3);
  if (screen != shownScreen() || !topScreen()) show(screen);
  CommonFunction::SendBroadCastGameEvent(id, text.c_str());

  engine::Director* director = engine::Director::getInstance();
  const int frames = 1 + (then & 0x3f);
  for (int i = 0; i < frames; ++i) director->mainLoop(1.f / 60);
  if (then & 0x40) {
    if (GameBaseLayer* top = topScreen()) {
      if (auto* box = dynamic_cast<MessageBoxLayer*>(top->getChildByTag(TAG_POPUP_MESSAGE))) {
        if (then & 0x80) {
          box->buttonNoClicked();
        } else {
          box->buttonYesClicked();
        }
        for (int i = 0; i < 3; ++i) director->mainLoop(1.f / 60);
      }
    }
  }
  for (int i = 0; i < 40 && director->isInTransition(); ++i) director->mainLoop(1.f / 60);
  if (CommonFunction::isPending()) std::abort();
  bridge().clearCalls();
  engine::AudioEngine::resetForTesting();
  // A log-out or a scene change leaves the account screens: the next input starts again.
  if (!dynamic_cast<AccountScreen*>(topScreen())) shownScreen() = -1;
}

}  // namespace accountfuzz
