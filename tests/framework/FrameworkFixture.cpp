#include "framework/FrameworkFixture.h"

#include <zlib.h>

#include "core/AppLifecycle.h"
#include "core/CommonFunction.h"
#include "core/NativeHelper.h"
#include "engine/AudioEngine.h"
#include "engine/Base64.h"
#include "engine/Clock.h"
#include "engine/HttpClient.h"
#include "engine/SettingsStore.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Transition.h"
#include "framework/FrameworkStartup.h"
#include "framework/MessageBoxLayer.h"
#include "framework/RoomRegistry.h"
#include "framework/ScreenFactory.h"
#include "platform/JavaBridge.h"
#include "support/PackedPayload.h"
#include "support/ScreenTestState.h"

namespace frameworktest {

std::string pack(const std::string& text) {
  return testsupport::packPayload(text);
}

StandInScreen* StandInScreen::create(const std::string& name) {
  StandInScreen* screen = createNode<StandInScreen>();
  if (screen) screen->name = name;
  return screen;
}

engine::Scene* StandInScreen::createScene(const std::string& name) {
  engine::Scene* scene = engine::Scene::create();
  scene->addChild(create(name));
  return scene;
}

StandInInvitePopup* StandInInvitePopup::create() {
  return createNode<StandInInvitePopup>();
}
StandInPlayerNameDialog* StandInPlayerNameDialog::create() {
  return createNode<StandInPlayerNameDialog>();
}

void FrameworkTest::SetUp() {
  testsupport::beginScreenTest(bridge, now, engine::Size(200, 100));
  bridge.setStringAnswer("getDeviceID", std::string("device-1"));

  ScreenFactory factory;
  // Most callbacks capture this and write to the fixture's vectors, so they must not be called
  // once the fixture is gone.
  factory.createLoginScene = [this](bool autoLogin) {
    loginScenes.push_back(autoLogin);
    return StandInScreen::createScene(autoLogin ? "login-auto" : "login");
  };
  factory.createLobbyScene = [this](int gameType) {
    lobbyScenes.push_back(gameType);
    return StandInScreen::createScene("lobby " + std::to_string(gameType));
  };
  factory.createBauCuaLobbyScene = [this] {
    // This callback gets no game type, so 8 is noted by hand and both kinds of lobby can be
    // checked through one vector.
    lobbyScenes.push_back(8);
    return StandInScreen::createScene("baucua lobby");
  };
  factory.createShoppingScene = [this](int gameType) {
    shoppingScenes.push_back(gameType);
    return StandInScreen::createScene("shop");
  };
  factory.createRegisterPlayerNameLayer = [](RegisterNameDelegate*) -> engine::Node* {
    return StandInPlayerNameDialog::create();
  };
  factory.onErrorWhileRegisterPlayerName = [this](engine::Node*, const char* message) {
    playerNameErrors.push_back(message);
  };
  setScreenFactory(factory);
  roomRegistry().clear();
  // Only these game types have a room. Tests use the gap: a join for type 2 finds no entry.
  for (int gameType : {0, 1, 3, 5, 8}) {
    RoomEntry entry;
    const std::string name = "room " + std::to_string(gameType);
    entry.createScene = [this, gameType, name](const std::string& json) {
      // The type comes first and the JSON follows unchanged, so type 1 with {"id":4} is noted as
      // 1|{"id":4}.
      roomScenes.push_back(std::to_string(gameType) + "|" + json);
      return StandInScreen::createScene(name);
    };
    entry.isRoom = [name](const GameBaseLayer* layer) {
      auto* screen = dynamic_cast<const StandInScreen*>(layer);
      return screen && screen->name == name;
    };
    entry.pingCommand = gameType == 1 ? "tlmn.ping" : "";
    // The hooks tests name the connected rooms themselves.
    entry.leavesServerInBackground = false;
    roomRegistry().add(gameType, entry);
  }
  installFrameworkHooks();
}

void FrameworkTest::TearDown() {
  // The entries' createScene callbacks hold this, so they are dropped while the fixture is still
  // alive.
  roomRegistry().clear();
  testsupport::endScreenTest();
}

StandInScreen* FrameworkTest::runScreen(const std::string& name) {
  engine::Scene* scene = StandInScreen::createScene(name);
  harness.runScene(scene);
  harness.step();
  return static_cast<StandInScreen*>(scene->getChildren().front());
}

GameBaseLayer* FrameworkTest::currentScreen() const {
  engine::Scene* scene = harness.runningScene();
  // During a transition the running scene is the transition itself, so the search goes on in the
  // scene it shows.
  if (auto* t = dynamic_cast<engine::TransitionScene*>(scene)) scene = t->getShownScene();
  if (!scene) return nullptr;
  for (engine::Node* child : scene->getChildren()) {
    if (auto* layer = dynamic_cast<GameBaseLayer*>(child)) return layer;
  }
  return nullptr;
}

std::string FrameworkTest::currentScreenName() const {
  auto* screen = dynamic_cast<StandInScreen*>(currentScreen());
  return screen ? screen->name : "";
}

void FrameworkTest::send(int eventId, const char* text) {
  CommonFunction::SendBroadCastGameEvent(eventId, text);
}

engine::Node* FrameworkTest::popup() const {
  GameBaseLayer* screen = currentScreen();
  return screen ? screen->getChildByTag(TAG_POPUP_MESSAGE) : nullptr;
}

namespace {
// The box's labels in order: title, message, then the button labels.
std::vector<engine::Label*> boxLabels(engine::Node* popupNode) {
  std::vector<engine::Label*> labels;
  // Also unchecked: the node was found by its tag, so only a MessageBoxLayer may carry
  // TAG_POPUP_MESSAGE.
  auto* box = static_cast<MessageBoxLayer*>(popupNode);
  for (engine::Node* child : box->getBox()->getChildren()) {
    if (auto* label = dynamic_cast<engine::Label*>(child)) labels.push_back(label);
  }
  return labels;
}
}  // namespace

std::string FrameworkTest::popupTitle() const {
  engine::Node* p = popup();
  if (!p) return "";
  auto labels = boxLabels(p);
  return labels.size() > 0 ? labels[0]->getString() : "";
}

std::string FrameworkTest::popupMessage() const {
  engine::Node* p = popup();
  if (!p) return "";
  auto labels = boxLabels(p);
  return labels.size() > 1 ? labels[1]->getString() : "";
}

void FrameworkTest::tapPopupOk() {
  auto* box = static_cast<MessageBoxLayer*>(popup());
  // A cast from null stays null, so a missing popup is caught here. The assertion leaves only this
  // helper; the calling test goes on.
  ASSERT_NE(box, nullptr);
  harness.advance(0.6f);
  harness.tapNode(box->getOkButton());
  harness.step();
}

void FrameworkTest::tapPopupCancel() {
  auto* box = static_cast<MessageBoxLayer*>(popup());
  ASSERT_NE(box, nullptr);
  ASSERT_NE(box->getCancelButton(), nullptr);
  harness.advance(0.6f);
  harness.tapNode(box->getCancelButton());
  harness.step();
}

}  // namespace frameworktest
