#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/AppLifecycle.h"
#include "core/CommonFunction.h"
#include "core/GameUtils.h"
#include "core/GlobalConstant.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "platform/AndroidLog.h"
#include "platform/RecordingJavaBridge.h"

// The core knows screens only by address; these stand-ins take the place of the lobby and
// room classes, which live in layers above it.
class GameBaseLayer {
 public:
  // The virtual destructor makes the type polymorphic, which the dynamic_cast in the fixture's
  // screen predicates requires.
  virtual ~GameBaseLayer() = default;
};

namespace {

struct StandInConnectedRoom : GameBaseLayer {};  // a Tiến Lên room, say
// Matches neither predicate of the fixture, so the core sees a screen that is neither a connected
// room nor the lobby.
struct StandInMauBinhRoom : GameBaseLayer {};
struct StandInLobby : GameBaseLayer {};

// One row of the launch table: the frame size that goes in, then the design width and the two
// scales expected from it. The design height is not a column because every row expects 720.
struct LaunchCase {
  float frameWidth, frameHeight;
  float designWidth, contentScale, absoluteContentScale;
};

class AppLifecycleTest : public ::testing::Test {
 protected:
  // The director and the event bus are reset before the listener is added, so nothing left by an
  // earlier test reaches this one. The log sink is in place before any launch, which lets a test
  // check the very first line logged.
  void SetUp() override {
    engine::Director::getInstance()->reset();
    CommonFunction::resetForTesting();
    platform::setJavaBridge(&bridge);
    platform::setLogSink([this](platform::LogPriority, const std::string& tag, const std::string& text) {
      logLines.push_back(tag + ": " + text);
    });
    AppLifecycleScreens s;
    // Both factories keep the scene they return, so a test can tell by pointer which of the two
    // the director is running.
    s.createFirstScene = [this] {
      firstScene = engine::Scene::create();
      return firstScene;
    };
    s.createAutoLoginScene = [this] {
      autoLoginScene = engine::Scene::create();
      return autoLoginScene;
    };
    s.isConnectedRoom = [](GameBaseLayer* l) { return dynamic_cast<StandInConnectedRoom*>(l) != nullptr; };
    s.isLobby = [](GameBaseLayer* l) { return dynamic_cast<StandInLobby*>(l) != nullptr; };
    // These callbacks share one list, so comparing it with an expected vector checks their order
    // as well as whether they ran.
    s.closeTaiXiuGame = [this](GameBaseLayer*) { steps.push_back("closeTaiXiu"); };
    s.showLoadingIndicator = [this](GameBaseLayer*) { steps.push_back("showLoading"); };
    s.clearUserInfo = [this] { steps.push_back("clearUserInfo"); };
    AppLifecycle::setScreens(s);
    engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        CommonFunction::GLOBAL_GAME_EVENT, [this](engine::EventCustom* e) {
          events.push_back(static_cast<GameEventData*>(e->getUserData())->eventId);
        });
  }

  // The current layer usually points at a local of the test body, which is gone by now, so it is
  // cleared before anything else is torn down. The bridge, the screen callbacks and the log sink
  // all refer to this fixture and must be detached before it is destroyed.
  void TearDown() override {
    GlobalConstant::curGameLayer = nullptr;
    AppLifecycle::destroyForTesting();
    AppLifecycle::setScreens({});
    engine::Director::getInstance()->reset();
    CommonFunction::resetForTesting();
    platform::setJavaBridge(nullptr);
    platform::resetLogSink();
    engine::AutoreleasePool::drain();
  }

  // Installs a view of the given frame size before launching, because the design resolution is
  // worked out from that frame. The start hook runs before launch(), and a failed launch ends only
  // this helper.
  void launchOn(float width, float height) {
    auto* view = engine::GLView::createWithRect("test", engine::Rect(0, 0, width, height));
    engine::Director::getInstance()->setOpenGLView(view);
    AppLifecycle::startHook();
    ASSERT_TRUE(AppLifecycle::getInstance()->launch());
  }

  platform::RecordingJavaBridge bridge;
  std::vector<std::string> logLines;
  std::vector<std::string> steps;
  std::vector<int> events;
  engine::Scene* firstScene = nullptr;
  engine::Scene* autoLoginScene = nullptr;
};

// The rows fit a design width of 720 * width / height, capped at 1280. For 1280 x 800 that is
// 1152, and 1152 / 1280 gives the absolute scale of 0.9. 2340 x 1080 would give 1560 and is
// capped. The other scale drops below 1 only for 1024 x 768, where the design width of 960 is less
// than 1080; at exactly 1080, the last row, it is still 1.
TEST_F(AppLifecycleTest, LaunchComputesDesignResolutionAndContentScales) {
  const LaunchCase cases[] = {
      {1920, 1080, 1280, 1.0f, 1.0f},    {2340, 1080, 1280, 1.0f, 1.0f},
      {1280, 800, 1152, 1.0f, 0.9f},     {1024, 768, 960, 960.0f / 1080.0f, 0.75f},
      {1440, 960, 1080, 1.0f, 0.84375f},
  };
  for (const LaunchCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.frameWidth) + "x" + std::to_string(c.frameHeight));
    launchOn(c.frameWidth, c.frameHeight);
    EXPECT_FLOAT_EQ(AppLifecycle::getDesignResolution().width, c.designWidth);
    EXPECT_FLOAT_EQ(AppLifecycle::getDesignResolution().height, 720.0f);
    EXPECT_FLOAT_EQ(GlobalConstant::CONTENT_SCALE, c.contentScale);
    EXPECT_FLOAT_EQ(GlobalConstant::ABSOLUTE_CONTENT_SCALE, c.absoluteContentScale);
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    EXPECT_FLOAT_EQ(view->getDesignResolutionSize().width, c.designWidth);
    EXPECT_EQ(view->getResolutionPolicy(), engine::ResolutionPolicy::SHOW_ALL);
    // Each row needs a new lifecycle object and a clean director, otherwise the next launch would
    // start from the state this one left.
    AppLifecycle::destroyForTesting();
    engine::Director::getInstance()->reset();
  }
}

TEST_F(AppLifecycleTest, LaunchSetsSearchPathsLogsVersionsAndRunsTheFirstScene) {
  launchOn(1920, 1080);
  EXPECT_EQ(engine::FileUtils::getInstance()->getSearchPaths(),
            (std::vector<std::string>{"720p", "Texture", "Common", "Common/Avatar", "Common/BackGround",
                                      "Common/Emotions", "fonts", "sound"}));
  EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), firstScene);
  // The expected value is a float quotient widened to double. An interval computed as 1.0 / 60 in
  // double would differ by more than EXPECT_DOUBLE_EQ tolerates.
  EXPECT_DOUBLE_EQ(engine::Director::getInstance()->getAnimationInterval(), 1.0f / 60);
  std::vector<std::string> versions;
  for (const std::string& line : logLines) {
    // Only the version and store lines are picked out, so other log output can change without
    // breaking the comparison, while the order of these three stays fixed.
    if (line.find("GAME_") != std::string::npos || line.find("STORE_NAME") != std::string::npos)
      versions.push_back(line);
  }
  EXPECT_EQ(versions, (std::vector<std::string>{"engine: GAME_VERSION : 2.0", "engine: GAME_API_VERSION : 27",
                                                "engine: STORE_NAME : PlayStore"}));
  ASSERT_FALSE(logLines.empty());
  // rfind with position 0 is a "starts with" test: it can match only at the beginning of the line.
  EXPECT_EQ(logLines.front().rfind("main: ", 0), 0u);
}

// No view is installed here, so launch() has to create one. Its title tells it apart from the
// views made by launchOn, which are titled "test".
TEST_F(AppLifecycleTest, LaunchKeepsAnExistingViewAndCreatesOneOtherwise) {
  AppLifecycle::startHook();
  ASSERT_TRUE(AppLifecycle::getInstance()->launch());
  ASSERT_NE(engine::Director::getInstance()->getOpenGLView(), nullptr);
  EXPECT_EQ(engine::Director::getInstance()->getOpenGLView()->getTitle(), "Quendar");
}

// Follows the whole round trip: going to the background disconnects, holds events and stops the
// animation; coming back restarts it, shows the loading indicator, clears the user, runs the
// auto-login scene and then lets the held event through.
TEST_F(AppLifecycleTest, BackgroundInAConnectedRoomDisconnectsAndForegroundLogsInAgain) {
  launchOn(1280, 720);
  // Releases the bus first, so that the later isPending() check proves that entering the
  // background set the hold.
  CommonFunction::SetEventReceiveState(false);
  StandInConnectedRoom room;
  GlobalConstant::curGameLayer = &room;

  AppLifecycle::getInstance()->applicationDidEnterBackground();
  EXPECT_EQ(bridge.countOf("disconnectGame"), 1u);
  EXPECT_TRUE(CommonFunction::isPending());
  EXPECT_FALSE(engine::Director::getInstance()->isAnimating());
  // Sent while the app is in the background, so it must stay queued until the foreground entry
  // releases it.
  CommonFunction::SendBroadCastGameEvent(60, "{}");
  EXPECT_TRUE(events.empty());

  AppLifecycle::getInstance()->applicationWillEnterForeground();
  EXPECT_TRUE(engine::Director::getInstance()->isAnimating());
  EXPECT_EQ(steps, (std::vector<std::string>{"showLoading", "clearUserInfo"}));
  EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), autoLoginScene);
  EXPECT_EQ(events, (std::vector<int>{60}));
  EXPECT_FALSE(CommonFunction::isPending());
}

// A room outside the connected-room predicate keeps its connection and its scene, and an event
// sent during the background stay still arrives exactly once by the time the app is back.
TEST_F(AppLifecycleTest, MauBinhRoomStaysConnectedAndOnScreen) {
  launchOn(1280, 720);
  CommonFunction::SetEventReceiveState(false);
  StandInMauBinhRoom room;
  GlobalConstant::curGameLayer = &room;

  AppLifecycle::getInstance()->applicationDidEnterBackground();
  CommonFunction::SendBroadCastGameEvent(63, "{}");
  AppLifecycle::getInstance()->applicationWillEnterForeground();
  EXPECT_EQ(bridge.countOf("disconnectGame"), 0u);
  EXPECT_TRUE(steps.empty());
  EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), firstScene);
  EXPECT_EQ(events, (std::vector<int>{63}));
}

// The lobby gets one step, closing the mini game on the way to the background. Coming back adds no
// loading indicator, no user reset and no scene change.
TEST_F(AppLifecycleTest, LobbyClosesTaiXiuInTheBackgroundAndStays) {
  launchOn(1280, 720);
  StandInLobby lobby;
  GlobalConstant::curGameLayer = &lobby;
  AppLifecycle::getInstance()->applicationDidEnterBackground();
  AppLifecycle::getInstance()->applicationWillEnterForeground();
  EXPECT_EQ(steps, (std::vector<std::string>{"closeTaiXiu"}));
  EXPECT_EQ(bridge.countOf("disconnectGame"), 0u);
  EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), firstScene);
}

// The mission request depends on the held query alone: none is sent while it answers false, and
// one is sent per foreground entry while it answers true, whether or not a background entry came
// before.
TEST_F(AppLifecycleTest, EveryForegroundAsksForCompletedMissionsWhileGameSettingsAreHeld) {
  launchOn(1280, 720);
  bool held = false;
  // The query captures a local by reference, so the test can flip the answer later. It has to be
  // removed at the end of the body, since TearDown does not do it.
  GameUtils::setGameSettingHeldQuery([&held] { return held; });
  AppLifecycle::getInstance()->applicationDidEnterBackground();
  AppLifecycle::getInstance()->applicationWillEnterForeground();
  EXPECT_EQ(bridge.countOf("checkCompletedMission"), 0u);

  held = true;
  StandInLobby lobby;
  GlobalConstant::curGameLayer = &lobby;
  AppLifecycle::getInstance()->applicationDidEnterBackground();
  AppLifecycle::getInstance()->applicationWillEnterForeground();
  EXPECT_EQ(bridge.countOf("checkCompletedMission"), 1u);
  AppLifecycle::getInstance()->applicationWillEnterForeground();  // without a background entry too
  EXPECT_EQ(bridge.countOf("checkCompletedMission"), 2u);
  GameUtils::setGameSettingHeldQuery(nullptr);
}

// Even with a connected room as the current layer, a foreground entry on its own must not start a
// new login. Its visible effect here is that event 17, held by hand, is delivered.
TEST_F(AppLifecycleTest, ForegroundWithoutBackgroundOnlyReleasesEvents) {
  launchOn(1280, 720);
  StandInConnectedRoom room;
  GlobalConstant::curGameLayer = &room;
  CommonFunction::SetEventReceiveState(true);
  CommonFunction::SendBroadCastGameEvent(17, "{}");
  AppLifecycle::getInstance()->applicationWillEnterForeground();
  EXPECT_TRUE(steps.empty());
  EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), firstScene);
  EXPECT_EQ(events, (std::vector<int>{17}));
}

}  // namespace
