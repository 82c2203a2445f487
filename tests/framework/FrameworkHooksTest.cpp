// What the framework installs for the core at start-up, and the seams it leaves to the
// screens above it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/AppLifecycle.h"
#include "core/CommonFunction.h"
#include "core/GameEventId.h"
#include "core/GameUtils.h"
#include "core/GlobalConstant.h"
#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/EventDispatcher.h"
#include "framework/FrameworkFixture.h"
#include "framework/FrameworkStartup.h"
#include "framework/GameMessage.h"
#include "framework/ScreenFactory.h"
#include "model/GameSetting.h"

namespace frameworktest {
namespace {

class FrameworkHooksTest : public FrameworkTest {};

// Kept outside the test because RoomScreen writes to it. It outlives a single test, so it has to
// be cleared before use.
std::vector<std::string> indicatorCalls;

// A room that tells when the loading indicator is asked for.
struct RoomScreen : StandInScreen {
  // Notes the request and then passes it to the base class, so the indicator still comes up as
  // usual.
  void showLoadingIndicator(bool hide) override {
    indicatorCalls.push_back(hide ? "shown, web views hidden" : "shown");
    StandInScreen::showLoadingIndicator(hide);
  }
};

TEST_F(FrameworkHooksTest, BackToTheForegroundFromARoomShowsTheIndicatorClearsAndLogsInAgain) {
  AppLifecycleScreens screens;
  screens.isConnectedRoom = [](GameBaseLayer* layer) {
    auto* s = dynamic_cast<StandInScreen*>(layer);
    return s && s->name == "room 1";
  };
  installFrameworkHooks(screens);
  AppLifecycle::startHook();
  indicatorCalls.clear();
  engine::Scene* scene = engine::Scene::create();
  auto* room = engine::Node::createNode<RoomScreen>();
  room->name = "room 1";
  scene->addChild(room);
  harness.runScene(scene);
  harness.step();
  // Game settings must be held before the trip to the background, or the later check for null
  // would prove nothing.
  send(GAME_EVENT_INIT_INFO, pack("{}"));
  ASSERT_NE(GameBaseLayer::getGameSetting(), nullptr);
  GlobalConstant::curGameLayer = room;
  AppLifecycle::getInstance()->applicationDidEnterBackground();
  AppLifecycle::getInstance()->applicationWillEnterForeground();
  EXPECT_EQ(indicatorCalls, std::vector<std::string>{"shown"});
  EXPECT_EQ(GameBaseLayer::getGameSetting(), nullptr);
  EXPECT_EQ(loginScenes, std::vector<bool>{true});
  // Cleared before the frame that brings in the log-in scene, so the global no longer names the
  // room being replaced.
  GlobalConstant::curGameLayer = nullptr;
  harness.step();
  EXPECT_EQ(currentScreenName(), "login-auto");
  AppLifecycle::destroyForTesting();
}

TEST_F(FrameworkHooksTest, CompletedMissionsAreAskedForOnlyWhileGameSettingsAreHeld) {
  GameUtils::checkMissionComplete();
  EXPECT_EQ(bridge.countOf("checkCompletedMission"), 0u);
  runScreen("lobby");
  send(GAME_EVENT_INIT_INFO, pack("{}"));
  // Init info itself asks for completed missions once. Without clearing, that call would be
  // counted with the one made below.
  bridge.clearCalls();
  GameUtils::checkMissionComplete();
  EXPECT_EQ(bridge.countOf("checkCompletedMission"), 1u);
}

TEST_F(FrameworkHooksTest, TheGameMessageChannelReachesItsHandler) {
  struct MessageScreen : StandInScreen {
    std::vector<std::string> got;
    void onGameMessageEvent(GAME_MESSAGE_TYPE, std::string text, bool flag) override {
      got.push_back(text + (flag ? "|1" : "|0"));
    }
  };
  engine::Scene* scene = engine::Scene::create();
  auto* screen = engine::Node::createNode<MessageScreen>();
  scene->addChild(screen);
  harness.runScene(scene);
  GameMessageData data;
  data.text = "x";
  data.flag = true;
  // The handler gets a pointer to a local object and runs during the dispatch: the result is
  // checked without running a frame.
  harness.director()->getEventDispatcher()->dispatchCustomEvent(GLOBAL_GAME_MESSAGE, &data);
  EXPECT_EQ(screen->got, std::vector<std::string>{"x|1"});
}

TEST_F(FrameworkHooksTest, LaterSubsystemsGetTheirEventsThroughTheirSeams) {
  std::vector<std::string> seen;
  // These callbacks write to a local vector by reference, so they are valid only while the test
  // body runs.
  screenFactory().onTaiXiuEvent = [&](GameBaseLayer*, int id, const char* text) {
    seen.push_back(std::to_string(id) + "|" + text);
  };
  screenFactory().completeMission = [&](GameBaseLayer*, const char* text) {
    seen.push_back(std::string("mission|") + text);
    return 3;
  };
  screenFactory().forwardImageToEventBox = [&](GameBaseLayer*, const char* url, bool loaded) {
    seen.push_back(std::string(loaded ? "image|" : "no image|") + url);
  };
  screenFactory().openTaiXiuTable = [&](GameBaseLayer*, int price) {
    seen.push_back("table|" + std::to_string(price));
  };
  StandInScreen* screen = runScreen("lobby");
  // The click opens the table with price 0, which gives the first expected entry, "table|0".
  screen->buttonTaiXiuClicked(nullptr);
  engine::Node* table = engine::Node::create();
  screen->addChild(table, 6);
  screen->setTaiXiuLayer(table);
  // Closing has to do two things: take the table node off the screen and forget the pointer to it.
  screen->onCloseTaiXiuGame();
  EXPECT_EQ(table->getParent(), nullptr);
  EXPECT_EQ(screen->getTaiXiuLayer(), nullptr);
  // The loop relies on the event ids being consecutive; the expected list shows them as 106 to
  // 110.
  for (int id = GAME_EVENT_TAIXIU_GAME_INFO; id <= GAME_EVENT_TAIXIU_NEW_GAME; ++id) send(id, "t");
  EXPECT_EQ(screen->onCompleteMission("m"), 3);
  send(GAME_EVENT_LOAD_IMAGE_SUCCESS, "http://a/b.png");
  send(GAME_EVENT_LOAD_IMAGE_FAIL, "http://a/c.png");
  EXPECT_EQ(seen, (std::vector<std::string>{"table|0", "106|t", "107|t", "108|t", "109|t", "110|t",
                                            "mission|m", "image|http://a/b.png", "no image|http://a/c.png"}));
}

TEST_F(FrameworkHooksTest, WithoutAMissionSeamACompletedMissionShowsNothing) {
  StandInScreen* screen = runScreen("lobby");
  // The result is -1 when no completeMission callback is set, unlike the 3 its callback returns in
  // the seam test.
  EXPECT_EQ(screen->onCompleteMission(R"({"missionId":2})"), -1);
  EXPECT_EQ(popup(), nullptr);
}

TEST_F(FrameworkHooksTest, EventsAreAskedForUnlessFreshOnesAreHeld) {
  StandInScreen* screen = runScreen("lobby");
  screen->sendRequestGetEvents();
  EXPECT_EQ(bridge.callsTo("sendZoneExtensionRequest").back().argsText(), "zone.getEvents");
  // An empty object is enough to count as held events, so the second request is not sent.
  send(GAME_EVENT_EVENT_INFO, "{}");
  bridge.clearCalls();
  screen->sendRequestGetEvents();
  EXPECT_EQ(bridge.countOf("sendZoneExtensionRequest"), 0u);
}

TEST_F(FrameworkHooksTest, FailoverActsOnceWithACoveredScreenAndAPopupLayer) {
  runScreen("login");
  // The pushed scene covers the log-in scene but leaves it alive. With the popup layer added
  // below, three game layers exist when the event arrives, and only one may act on it.
  harness.director()->pushScene(StandInScreen::createScene("register"));
  harness.step();
  currentScreen()->addChild(StandInScreen::create("popup"), 5);
  send(GAME_EVENT_CONNECTION_LOST, nullptr);
  // Boxes are counted by tag because popup() returns a single node and would hide a second one.
  int boxes = 0;
  for (engine::Node* child : currentScreen()->getChildren())
    boxes += child->getTag() == TAG_POPUP_MESSAGE ? 1 : 0;
  EXPECT_EQ(boxes, 1);
  send(GAME_EVENT_LOGIN_NEXT_SERVER, nullptr);  // no bootstrap: one maintenance popup
  EXPECT_EQ(popupTitle(), "Bảo trì hệ thống");
}

}  // namespace
}  // namespace frameworktest
