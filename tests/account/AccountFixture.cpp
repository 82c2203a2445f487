#include "account/AccountFixture.h"

#include "account/AccountWiring.h"
#include "core/CommonFunction.h"
#include "core/GameEventId.h"
#include "core/GlobalConstant.h"
#include "core/JsonRead.h"
#include "engine/AudioEngine.h"
#include "engine/Label.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Transition.h"
#include "framework/FrameworkStartup.h"
#include "framework/LoadingIndicatorLayer.h"
#include "framework/MessageBoxLayer.h"
#include "framework/ScreenFactory.h"
#include "framework/lobbykit/LobbySeams.h"
#include "support/PackedPayload.h"
#include "support/ScreenTestState.h"

namespace accounttest {

StandInScreen* StandInScreen::create() {
  return createNode<StandInScreen>();
}

engine::Scene* StandInScreen::createScene() {
  engine::Scene* scene = engine::Scene::create();
  scene->addChild(create());
  return scene;
}

void AccountTest::SetUp() {
  testsupport::beginScreenTest(bridge, now, engine::Size(200, 100));
  GlobalConstant::isSoundOn = true;
  ScreenFactory factory;
  factory.createLobbyScene = [this](int gameType) {
    lobbies.push_back(gameType);
    return StandInScreen::createScene();
  };
  factory.createBauCuaLobbyScene = [this] {
    lobbies.push_back(8);
    return StandInScreen::createScene();
  };
  account::registerAccountScreens(factory);
  // The information screen is a stand-in that records what opened it.
  factory.createInformationScene = [this](int gameType) {
    informationScreens.push_back(gameType);
    return StandInScreen::createScene();
  };
  setScreenFactory(factory);
  AppLifecycleScreens screens;
  installFrameworkHooks(screens);
}

// The lobby seams and sprite frames are shared beyond one test, so they are reset here to keep one
// test's setup out of the next.
void AccountTest::TearDown() {
  lobbykit::setLobbySeams(lobbykit::LobbySeams());
  testsupport::endScreenTest();
  engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
}

// A null scene fails the test but returns only from this helper; the calling test goes on.
void AccountTest::run(engine::Scene* scene) {
  ASSERT_NE(scene, nullptr);
  harness.runScene(scene);
  harness.step();
}

// During a transition the running scene is the transition itself, so its shown scene is searched
// instead. The first child that is a GameBaseLayer wins; the result is null when there is no scene
// or no such child.
GameBaseLayer* AccountTest::currentScreen() const {
  engine::Scene* scene = harness.runningScene();
  if (auto* t = dynamic_cast<engine::TransitionScene*>(scene)) scene = t->getShownScene();
  if (!scene) return nullptr;
  for (engine::Node* child : scene->getChildren()) {
    if (auto* layer = dynamic_cast<GameBaseLayer*>(child)) return layer;
  }
  return nullptr;
}

// Sends the log-in events through a temporary layer that is in no scene; retain and release keep
// it alive across the three dispatches. The phone number goes into the JSON unescaped, so it must
// hold no quote or backslash.
void AccountTest::holdLoginState(uint64_t chips, uint64_t zubo, const std::string& tel,
                                 bool exchangeConfirm) {
  StandInScreen* layer = StandInScreen::create();
  layer->retain();
  layer->dispatchGameEvent(GAME_EVENT_PRIVATE_PROFILE_CHANGED,
                           (R"({"userName":"player1","type":1,"tel":")" + tel + R"("})").c_str());
  layer->dispatchGameEvent(GAME_EVENT_PUBLIC_PROFILE_CHANGED,
                           (R"({"playerId":7,"playerName":"Người chơi","totalChip":)" +
                            std::to_string(chips) + R"(,"totalZubo":)" + std::to_string(zubo) + "}")
                               .c_str());
  const std::string settings = std::string(R"({"listGames":[],"cashOutEnable":true,"exchangeConfirm":)") +
                               (exchangeConfirm ? "true" : "false") + "}";
  // Unlike the two profiles, which go out as plain JSON, the settings event is given a packed
  // payload.
  layer->dispatchGameEvent(GAME_EVENT_INIT_INFO, testsupport::packPayload(settings).c_str());
  layer->release();
  // Drops sounds recorded so far, so that soundsPlayed starts empty for the test's own steps.
  engine::AudioEngine::getInstance()->clearRecord();
}

// Same path as holdLoginState, but the texts are passed on as given, so a test can leave out or
// change single fields.
void AccountTest::holdState(const std::string& privateJson, const std::string& publicJson,
                            const std::string& settingsJson) {
  StandInScreen* layer = StandInScreen::create();
  layer->retain();
  layer->dispatchGameEvent(GAME_EVENT_PRIVATE_PROFILE_CHANGED, privateJson.c_str());
  layer->dispatchGameEvent(GAME_EVENT_PUBLIC_PROFILE_CHANGED, publicJson.c_str());
  layer->dispatchGameEvent(GAME_EVENT_INIT_INFO, testsupport::packPayload(settingsJson).c_str());
  layer->release();
  engine::AudioEngine::getInstance()->clearRecord();
}

void AccountTest::send(int eventId, const std::string& text) {
  CommonFunction::SendBroadCastGameEvent(eventId, text.c_str());
}

// Sends a null pointer, which a receiver sees differently from the empty text that send("")
// delivers.
void AccountTest::sendNull(int eventId) {
  CommonFunction::SendBroadCastGameEvent(eventId, nullptr);
}

// Slightly longer than the 0.5 s fade, so rounding of frame times cannot leave it unfinished.
void AccountTest::finishFade() {
  harness.advance(0.6f);
}

namespace {
// Lists the labels directly inside the box in child order. The callers depend on that order: title
// first, message second. A null node or one that is not a message box gives an empty list.
std::vector<engine::Label*> boxLabels(engine::Node* popupNode) {
  std::vector<engine::Label*> labels;
  auto* box = dynamic_cast<MessageBoxLayer*>(popupNode);
  if (!box) return labels;
  for (engine::Node* child : box->getBox()->getChildren()) {
    if (auto* label = dynamic_cast<engine::Label*>(child)) labels.push_back(label);
  }
  return labels;
}
}  // namespace

// An empty result means no popup, a popup without labels or an empty title, so it does not by
// itself prove that no popup is open.
std::string AccountTest::popupTitle() const {
  GameBaseLayer* screen = currentScreen();
  auto labels = boxLabels(screen ? screen->getChildByTag(TAG_POPUP_MESSAGE) : nullptr);
  return labels.size() > 0 ? labels[0]->getString() : "";
}

// Needs a second label; a box with only one gives its text as the title and "" here.
std::string AccountTest::popupMessage() const {
  GameBaseLayer* screen = currentScreen();
  auto labels = boxLabels(screen ? screen->getChildByTag(TAG_POPUP_MESSAGE) : nullptr);
  return labels.size() > 1 ? labels[1]->getString() : "";
}

bool AccountTest::hasLoadingIndicator() const {
  GameBaseLayer* screen = currentScreen();
  return screen && screen->getChildByTag(TAG_LOADING_INDICATOR) != nullptr;
}

std::vector<std::string> AccountTest::commands(const std::string& name) const {
  std::vector<std::string> out;
  for (const platform::JavaCall& call : bridge.calls()) {
    if (call.methodName == "sendZoneExtensionRequest" && call.arg(0) == name) out.push_back(call.arg(1));
  }
  return out;
}

// Uses EXPECT because ASSERT cannot return from a function with a result. With no command or
// several, the test is marked failed and a null JSON value comes back.
Json::Value AccountTest::sentJson(const std::string& name) const {
  const std::vector<std::string> sent = commands(name);
  Json::Value value;
  EXPECT_EQ(sent.size(), 1u) << name;
  if (sent.size() == 1) {
    EXPECT_TRUE(jsonread::parse(sent[0], value)) << sent[0];
  }
  return value;
}

// The step after the tap lets the engine run a frame before the caller checks the outcome.
void AccountTest::tapNode(const engine::Node* node) {
  ASSERT_NE(node, nullptr);
  harness.tapNode(node);
  harness.step();
}

std::vector<std::string> AccountTest::soundsPlayed() const {
  std::vector<std::string> out;
  for (const engine::AudioRecord& record : engine::AudioEngine::getInstance()->getRecord()) {
    if (record.kind == engine::AudioRecord::Kind::PlayEffect) out.push_back(record.file);
  }
  return out;
}

}  // namespace accounttest
