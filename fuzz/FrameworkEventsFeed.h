#pragma once
// One fuzz input = one game event sent to a running stack of screens: a covered screen, the
// screen on top and a popup-type layer on it, all GameBaseLayer stand-ins behind the screen
// factory. Byte 0 picks the event id, byte 1 the shape of the text (none, as given, or packed
// as the server packs its large payloads), byte 2 what happens next (frames, a tap on the
// popup's buttons); the rest is the text. Shared by the libFuzzer target and the corpus
// replay in the framework tests.
#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/CommonFunction.h"
#include "engine/AudioEngine.h"
#include "engine/Base64.h"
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
#include "framework/RoomRegistry.h"
#include "framework/ScreenFactory.h"
#include "platform/AndroidLog.h"
#include "platform/RecordingJavaBridge.h"
#include "support/PackedPayload.h"

namespace frameworkfuzz {

// Every id of the event table, a few without a row, and the edges of the id range.
constexpr int kIds[] = {
    -1,        2,   5,   12,  17,  52,  53,  54,  56,  57,  58,  59,  60,  61,
    62,        63,  64,  65,  66,  67,  68,  69,  70,  71,  72,  73,  74,  75,
    76,        77,  78,  79,  80,  81,  82,  83,  84,  85,  87,  89,  91,  92,
    93,        94,  95,  96,  97,  98,  99,  100, 101, 102, 103, 104, 105, 106,
    107,       108, 109, 110, 111, 112, 113, 114, 200, 0,   86,  88,  90,  -2147483647 - 1,
    2147483647};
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

class Dialog : public GameBaseLayer {
 protected:
  bool init() override { return engine::Layer::init(); }
};

inline platform::RecordingJavaBridge& bridge() {
  static platform::RecordingJavaBridge b;
  return b;
}

inline std::string pack(const std::string& text) {
  return testsupport::packPayload(text, 6);
}

inline GameBaseLayer* topScreen() {
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  if (!scene || scene->getChildren().empty()) return nullptr;
  return dynamic_cast<GameBaseLayer*>(scene->getChildren().front());
}

// A fresh stack: covered screen, top screen, popup layer; events flowing.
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
  factory.createLoginScene = [](bool) { return Screen::createScene(); };
  factory.createLobbyScene = [](int) { return Screen::createScene(); };
  factory.createBauCuaLobbyScene = [] { return Screen::createScene(); };
  factory.createShoppingScene = [](int) { return Screen::createScene(); };
  factory.createRegisterPlayerNameLayer = [](RegisterNameDelegate*) -> engine::Node* {
    return engine::Node::createNode<Dialog>();
  };
  factory.onErrorWhileRegisterPlayerName = [](engine::Node*, const char*) {};
  setScreenFactory(factory);
  roomRegistry().clear();
  for (int gameType : {0, 1, 3, 5, 8}) {
    RoomEntry entry;
    entry.createScene = [](const std::string&) { return Screen::createScene(); };
    entry.isRoom = [](const GameBaseLayer* layer) { return dynamic_cast<const Screen*>(layer) != nullptr; };
    entry.pingCommand = "tlmn.ping";
    entry.leavesServerInBackground = false;
    roomRegistry().add(gameType, entry);
  }
  installFrameworkHooks();

  director->runWithScene(Screen::createScene());
  director->pushScene(Screen::createScene());
  if (GameBaseLayer* top = topScreen()) top->addChild(engine::Node::createNode<Screen>(), 5);
  director->mainLoop(1.f / 60);
}

inline void stop() {
  engine::Director::getInstance()->reset();
  engine::AutoreleasePool::drain();
  GameBaseLayer::resetLoginStateForTesting();
  setScreenFactory(ScreenFactory());
  roomRegistry().clear();
  CommonFunction::resetForTesting();
  engine::HttpClient::getInstance()->reset();
  engine::SpriteFrameCache::getInstance()->clearPlaceholderSize();
  platform::setJavaBridge(nullptr);
  platform::resetLogSink();
}

inline void feed(const uint8_t* data, size_t size) {
  if (size < 3) return;
  const int id = kIds[data[0] % kIdCount];
  const uint8_t shape = data[1] % 3;
  const uint8_t then = data[2];
  const std::string rest(reinterpret_cast<const char*>(data + 3), size - 3);
  const std::string text = shape == 2 ? pack(rest) : rest;
  CommonFunction::SendBroadCastGameEvent(id, shape == 0 ? nullptr : text.c_str());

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
  // Answer whatever HTTP request went out, so nothing piles up.
  engine::HttpClient* http = engine::HttpClient::getInstance();
  for (engine::HttpRequest* request : http->getRequestsAwaitingReplyForTesting()) {
    http->replyForTesting(request, 200, rest);
  }
  director->mainLoop(1.f / 60);
  // A fade still running finishes; after it no event may stay held.
  for (int i = 0; i < 40 && director->isInTransition(); ++i) director->mainLoop(1.f / 60);
  if (CommonFunction::isPending()) std::abort();
  // The recorders would only grow.
  bridge().clearCalls();
  engine::AudioEngine::resetForTesting();
  if (director->getSceneStackSize() == 0 || !topScreen()) start();
}

}  // namespace frameworkfuzz
