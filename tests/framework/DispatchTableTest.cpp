// The event table: every id reaches its handler with its text, the listener rule, and the
// hold and release of events around scene changes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CommonFunction.h"
#include "core/GameEventId.h"
#include "engine/EventDispatcher.h"
#include "engine/HttpClient.h"
#include "engine/Transition.h"
#include "framework/FrameworkFixture.h"
#include "framework/ScreenFactory.h"

namespace frameworktest {
namespace {

// Records each handler call as "handler|text" (no text for handlers without one).
class RecordingScreen : public GameBaseLayer {
 public:
  // The instance goes through the same createNode helper that the framework's nodes use.
  static RecordingScreen* create() { return createNode<RecordingScreen>(); }
  // Holds the calls in the order they came, which the tests on held events compare.
  std::vector<std::string> calls;

// Stringises the method's name, so the names in kTable must be spelled exactly like the handlers.
// Adding text to a string needs a pointer that is not null; the dispatcher has to turn a missing
// text into an empty one before it gets here.
#define GC_RECORD(name)                             \
  void name(const char* text) override {            \
    calls.push_back(std::string(#name "|") + text); \
  }
#define GC_RECORD_NO_TEXT(name) \
  void name() override {        \
    calls.push_back(#name);     \
  }
  GC_RECORD(onReceivedSFSCustomError)
  GC_RECORD(onReceivedInitInfo)
  GC_RECORD(onChangePrivateProfileInfo)
  GC_RECORD(onChangePublicProfileInfo)
  GC_RECORD(onReceivedRoomStates)
  GC_RECORD(onGameRoomJoin)
  GC_RECORD(onUpdateGameRoomVariableListPlayer)
  GC_RECORD(onUpdateGameRoomVariableBoardData)
  GC_RECORD(onReceivedPrivateCards)
  GC_RECORD(onReceivedShoppingInfo)
  GC_RECORD(onSuccessShopping)
  GC_RECORD(onFailShopping)
  GC_RECORD(onSuccessGetInAppInfo)
  GC_RECORD(onSuccessBuyInApp)
  GC_RECORD(onFailBuyInApp)
  GC_RECORD(onReceivedPublicMessage)
  GC_RECORD(onReceivedLeaderBoardInfo)
  GC_RECORD(onReceivedCashOutInfo)
  GC_RECORD(onSuccessCashOut)
  GC_RECORD(onReceivedExchangeInfo)
  GC_RECORD(onSuccessExchangeInfo)
  GC_RECORD(onSuccessLoadImage)
  GC_RECORD(onFailLoadImage)
  GC_RECORD(onReceivedMessageBoxInfo)
  GC_RECORD(onReceivedRegisterExitZubo)
  GC_RECORD(onSuccessActivateTel)
  GC_RECORD(onSuccessChangePassword)
  GC_RECORD(onSuccessRemoveTel)
  GC_RECORD(onReceivedAnnoucement)
  GC_RECORD(onReceivedMissionInfo)
  GC_RECORD(onReceivedAddMoneyInfo)
  GC_RECORD(onReceivedPushEventInfo)
  GC_RECORD(onReceivedEventInfo)
  GC_RECORD(onChangeGameRoomInfo)
  GC_RECORD(onReceivedBetInfo)
  GC_RECORD(onReceivedBetRedoInfo)
  GC_RECORD(onReceivedBetDoubleInfo)
  GC_RECORD(onReceivedTaiXiuGameInfo)
  GC_RECORD(onReceivedTaiXiuBetInfo)
  GC_RECORD(onReceivedRefundTaiXiuBetInfo)
  GC_RECORD(onReceivedTaiXiuResult)
  GC_RECORD(onReceivedNewTaiXiuGame)
  GC_RECORD(onReceivedFBInviteFriends)
  GC_RECORD(onReceivedNextQueryFBInviteFriends)
  GC_RECORD_NO_TEXT(onConnectionLost)
  GC_RECORD_NO_TEXT(onGameLoginError)
  GC_RECORD_NO_TEXT(onRestartNewGame)
  GC_RECORD_NO_TEXT(onFailGetInAppInfo)
  GC_RECORD_NO_TEXT(onLeaveLobbyRoom)
  GC_RECORD_NO_TEXT(onFailWhileGetIniviteFBFriends)
  GC_RECORD_NO_TEXT(onFinishGetInviteFBFriends)
#undef GC_RECORD
#undef GC_RECORD_NO_TEXT
  bool onReceivedRegisterExit(const char* text) override {
    // Written by hand because the macros make handlers that return nothing. The override replaces
    // the base handler, so just the call is recorded and none of the base screen's reactions run.
    calls.push_back(std::string("onReceivedRegisterExit|") + text);
    return false;
  }
  int onCompleteMission(const char* text) override {
    calls.push_back(std::string("onCompleteMission|") + text);
    return -1;
  }
  int onReceivedPing(const char* text) override {
    calls.push_back(std::string("onReceivedPing|") + text);
    return 0;
  }
  void showLoadingIndicator(bool hide) override {
    // Records the flag as well as the name, since the table expects the dispatcher to pass false.
    calls.push_back(hide ? "showLoadingIndicator(true)" : "showLoadingIndicator(false)");
  }
  void closeLoadingIndicator(bool show) override {
    calls.push_back(show ? "closeLoadingIndicator(true)" : "closeLoadingIndicator(false)");
  }
};

// One expected outcome for an event id. withText is not read for rows with an empty handler,
// because both loops leave such rows before looking at it.
struct Row {
  int id;
  const char* handler;  // "" for ids without a row
  bool withText;
};

// Several ids may share a handler: 17 and 61 both join a room, 63 and 65 both carry board data, 98
// and 99 both close the loading indicator. Rows with an empty handler are expectations too: the
// screen must stay silent for them. A new event id needs a row here and a recorded handler above.
const Row kTable[] = {
    {-1, "onReceivedSFSCustomError", true},
    {5, "onConnectionLost", false},
    {12, "onGameLoginError", false},
    {17, "onGameRoomJoin", true},
    {57, "onReceivedInitInfo", true},
    {58, "onChangePrivateProfileInfo", true},
    {59, "onChangePublicProfileInfo", true},
    {60, "onReceivedRoomStates", true},
    {61, "onGameRoomJoin", true},
    {62, "onUpdateGameRoomVariableListPlayer", true},
    {63, "onUpdateGameRoomVariableBoardData", true},
    {64, "onReceivedPrivateCards", true},
    {65, "onUpdateGameRoomVariableBoardData", true},
    {66, "onRestartNewGame", false},
    {67, "onReceivedShoppingInfo", true},
    {68, "onSuccessShopping", true},
    {69, "onFailShopping", true},
    {70, "onSuccessGetInAppInfo", true},
    {71, "onFailGetInAppInfo", false},
    {72, "onSuccessBuyInApp", true},
    {73, "onFailBuyInApp", true},
    {74, "onReceivedPublicMessage", true},
    {75, "onReceivedLeaderBoardInfo", true},
    {76, "onReceivedExchangeInfo", true},
    {77, "onSuccessExchangeInfo", true},
    {78, "onReceivedCashOutInfo", true},
    {79, "onSuccessCashOut", true},
    {80, "onSuccessLoadImage", true},
    {81, "onFailLoadImage", true},
    {82, "onReceivedMessageBoxInfo", true},
    {83, "onReceivedRegisterExit", true},
    {84, "onLeaveLobbyRoom", false},
    {85, "onSuccessActivateTel", true},
    {87, "onSuccessChangePassword", true},
    {89, "onSuccessRemoveTel", true},
    {91, "onReceivedAnnoucement", true},
    {92, "onReceivedMissionInfo", true},
    {93, "onCompleteMission", true},
    {94, "onReceivedAddMoneyInfo", true},
    {95, "onReceivedPushEventInfo", true},
    {96, "onReceivedEventInfo", true},
    {97, "showLoadingIndicator(false)", false},
    {98, "closeLoadingIndicator(false)", false},
    {99, "closeLoadingIndicator(false)", false},
    {100, "onReceivedPing", true},
    {101, "onChangeGameRoomInfo", true},
    {102, "onReceivedRegisterExitZubo", true},
    {103, "onReceivedBetInfo", true},
    {104, "onReceivedBetRedoInfo", true},
    {105, "onReceivedBetDoubleInfo", true},
    {106, "onReceivedTaiXiuGameInfo", true},
    {107, "onReceivedTaiXiuBetInfo", true},
    {108, "onReceivedRefundTaiXiuBetInfo", true},
    {109, "onReceivedTaiXiuResult", true},
    {110, "onReceivedNewTaiXiuGame", true},
    // Only the invitation popup takes these.
    {111, "", true},
    {112, "", true},
    {113, "", false},
    {114, "", false},
    // No row.
    {0, "", true},
    {86, "", true},
    {88, "", true},
    {90, "", true},
    {999, "", true},
};

class DispatchTableTest : public FrameworkTest {};

TEST_F(DispatchTableTest, EveryIdReachesItsHandlerWithItsText) {
  engine::Scene* scene = engine::Scene::create();
  RecordingScreen* screen = RecordingScreen::create();
  scene->addChild(screen);
  harness.runScene(scene);
  // Lets the scene enter before the first event. Events sent during a scene change are held, and
  // the calls would then be missing.
  harness.step();
  for (const Row& row : kTable) {
    SCOPED_TRACE(row.id);
    screen->calls.clear();
    // The id is part of the text, so text left over from another event would be noticed.
    const std::string text = "payload-" + std::to_string(row.id);
    send(row.id, text);
    if (row.handler[0] == '\0') {
      EXPECT_TRUE(screen->calls.empty());
      continue;
    }
    // Exactly one call: an id that reached two handlers fails here as well.
    ASSERT_EQ(screen->calls.size(), 1u);
    EXPECT_EQ(screen->calls[0],
              row.withText ? std::string(row.handler) + "|" + text : std::string(row.handler));
    EXPECT_TRUE(harness.logContains("GameBaseLayer::_gameEventListener " + std::to_string(row.id)));
  }
}

// A null text must arrive as an empty string, because handlers may use the pointer straight away,
// as the recording ones do. The expected record is then the name and a bar with nothing after it,
// such as "onReceivedBetInfo|".
TEST_F(DispatchTableTest, AnEventWithoutTextReachesTextHandlersAsEmptyText) {
  engine::Scene* scene = engine::Scene::create();
  RecordingScreen* screen = RecordingScreen::create();
  scene->addChild(screen);
  harness.runScene(scene);
  harness.step();
  for (const Row& row : kTable) {
    if (row.handler[0] == '\0' || !row.withText) continue;
    screen->calls.clear();
    send(row.id, nullptr);
    ASSERT_EQ(screen->calls.size(), 1u) << row.id;
    EXPECT_EQ(screen->calls[0], std::string(row.handler) + "|") << row.id;
  }
}

// Runs the base class's own handlers, which the recording screen replaces. The range goes past
// both ends of the table's main block, from -1 to 114, to take in unknown ids. There is nothing to
// compare: getting to the end without a crash is the result.
TEST_F(DispatchTableTest, EveryBaseHandlerSurvivesEveryIdWithoutText) {
  runScreen("login");
  for (int id = -2; id <= 201; ++id) send(id, nullptr);
  // Gives whatever the handlers started, such as actions or popups, a second to run.
  harness.advance(1.f);
  SUCCEED();
}

TEST_F(DispatchTableTest, ServerTextIsLoggedAsItIsNeverReadAsAFormat) {
  runScreen("login");
  // Text full of printf directives. Used as a format it would read arguments that were not passed,
  // and %n would even write to memory, so it must be logged as plain data.
  const std::string text = "%s%s%n%x%p %1$s";
  send(GAME_EVENT_PUBLIC_MESSAGE, text);
  // The whole text has to appear in the log unchanged, on the line after the handler's name.
  EXPECT_TRUE(harness.logContains("GameBaseLayer::onReceivedPublicMessage\n" + text));
  send(GAME_EVENT_ROOM_VARIABLE_BOARD_DATA, text);
  EXPECT_TRUE(harness.logContains("GameBaseLayer::onUpdateGameRoomVariableBoardData\n" + text));
  // Repeats the sweep over the ids with the same text, for handlers that log or parse it in their
  // own way.
  for (int id = -2; id <= 201; ++id) send(id, text);
  harness.advance(1.f);
}

// Events 111 to 114 skip the normal screens, as the empty rows in kTable show, and go to the
// invitation popup. The last two handlers take no text, so their records have no bar.
TEST_F(DispatchTableTest, FriendInviteEventsReachOnlyTheInvitationPopup) {
  StandInScreen* screen = runScreen("lobby");
  StandInInvitePopup* invite = StandInInvitePopup::create();
  screen->addChild(invite, 5);
  send(GAME_EVENT_FB_INVITE_FRIENDS, "a");
  send(GAME_EVENT_FB_INVITE_NEXT_QUERY, "b");
  send(GAME_EVENT_FB_INVITE_FAIL, "");
  send(GAME_EVENT_FB_INVITE_FINISH, nullptr);
  EXPECT_EQ(invite->calls, (std::vector<std::string>{"friends|a", "next|b", "fail", "finish"}));
  // The base screen showed no popup for 113: the failure belongs to the invitation popup.
  EXPECT_EQ(screen->getChildByTag(TAG_POPUP_MESSAGE), nullptr);
}

// Three listeners live at once: a screen covered by a pushed scene, the screen on top and a layer
// added to it. The event goes to them all without being used up by the first, so a covered screen
// can still keep its data current.
TEST_F(DispatchTableTest, CoveredScreensAndPopupLayersReceiveEveryEvent) {
  engine::Scene* below = engine::Scene::create();
  RecordingScreen* covered = RecordingScreen::create();
  below->addChild(covered);
  harness.runScene(below);
  harness.step();
  engine::Scene* above = engine::Scene::create();
  RecordingScreen* top = RecordingScreen::create();
  above->addChild(top);
  harness.director()->pushScene(above);
  harness.step();
  RecordingScreen* popupLayer = RecordingScreen::create();
  top->addChild(popupLayer, 5);
  send(GAME_EVENT_CASHOUT_INFO, "x");
  EXPECT_EQ(covered->calls, (std::vector<std::string>{"onReceivedCashOutInfo|x"}));
  EXPECT_EQ(top->calls, (std::vector<std::string>{"onReceivedCashOutInfo|x"}));
  EXPECT_EQ(popupLayer->calls, (std::vector<std::string>{"onReceivedCashOutInfo|x"}));
}

TEST_F(DispatchTableTest, ThePlayerNameDialogRegistersNoListener) {
  StandInScreen* screen = runScreen("lobby");
  // Compares against the count at this moment, so the test does not depend on how many listeners
  // the lobby itself has.
  const size_t before =
      harness.director()->getEventDispatcher()->getListenerCount(CommonFunction::GLOBAL_GAME_EVENT);
  screen->addChild(StandInPlayerNameDialog::create(), 1);
  EXPECT_EQ(harness.director()->getEventDispatcher()->getListenerCount(CommonFunction::GLOBAL_GAME_EVENT),
            before);
  // The counterpart: an ordinary layer does raise the count by one, which shows that the unchanged
  // number above means something.
  screen->addChild(StandInScreen::create("popup"), 5);
  EXPECT_EQ(harness.director()->getEventDispatcher()->getListenerCount(CommonFunction::GLOBAL_GAME_EVENT),
            before + 1);
}

// A listener that outlived its layer would call into a node that is gone, so the count must be
// back at its earlier value once the layer is removed.
TEST_F(DispatchTableTest, AListenerGoesWithItsLayer) {
  StandInScreen* screen = runScreen("lobby");
  const size_t before =
      harness.director()->getEventDispatcher()->getListenerCount(CommonFunction::GLOBAL_GAME_EVENT);
  StandInScreen* layer = StandInScreen::create("popup");
  screen->addChild(layer, 5);
  layer->removeFromParent();
  harness.step();
  EXPECT_EQ(harness.director()->getEventDispatcher()->getListenerCount(CommonFunction::GLOBAL_GAME_EVENT),
            before);
}

// ---- hold and release

TEST_F(DispatchTableTest, EventsDuringAFadeAreHeldAndDeliveredInOrderAfterTheEntry) {
  engine::Scene* first = engine::Scene::create();
  RecordingScreen* old = RecordingScreen::create();
  first->addChild(old);
  harness.runScene(first);
  harness.step();
  // Starts from the released state, so the hold seen below must come from the fade.
  EXPECT_FALSE(CommonFunction::isPending());

  engine::Scene* second = engine::Scene::create();
  RecordingScreen* next = RecordingScreen::create();
  second->addChild(next);
  // The fade lasts 0.5 s. One event is sent right at its start and one 0.2 s later, both while
  // events are held.
  harness.director()->replaceScene(engine::TransitionFade::create(0.5f, second));
  harness.step();
  EXPECT_TRUE(CommonFunction::isPending());
  send(GAME_EVENT_SHOPPING_SUCCESS, "1");
  harness.advance(0.2f);
  send(GAME_EVENT_SHOPPING_FAIL, "2");
  EXPECT_TRUE(next->calls.empty());
  // Brings the time to at least 0.7 s, past the end of the fade. The new screen has then entered
  // and released the events, the older one first.
  harness.advance(0.5f);
  EXPECT_FALSE(CommonFunction::isPending());
  EXPECT_EQ(next->calls, (std::vector<std::string>{"onSuccessShopping|1", "onFailShopping|2"}));
}

TEST_F(DispatchTableTest, APopupLayerReleasesWhenAddedAndDoesNotHoldWhenRemoved) {
  StandInScreen* screen = runScreen("lobby");
  // Sets the hold by hand, as if a scene change were under way. Adding the layer has to lift it.
  // Removing the layer must not set it again, because no new scene would follow to release it, and
  // later events would stay queued.
  CommonFunction::SetEventReceiveState(true);
  StandInScreen* popupLayer = StandInScreen::create("password popup");
  screen->addChild(popupLayer, 5);
  EXPECT_FALSE(CommonFunction::isPending());
  popupLayer->removeFromParent();
  EXPECT_FALSE(CommonFunction::isPending());
  // Lost connection still gets through after the popup closed.
  send(GAME_EVENT_CONNECTION_LOST, nullptr);
  // The title is set by the base screen's reaction, so it proves that the event was delivered and
  // not just accepted.
  EXPECT_EQ(popupTitle(), "Mất kết nối");
}

// Both directions must end released. After the pop the uncovered screen is the one that has to let
// events through again; a hold left behind would keep them from reaching it.
TEST_F(DispatchTableTest, PushAndPopHoldAndRelease) {
  runScreen("cash out");
  harness.director()->pushScene(StandInScreen::createScene("confirm"));
  harness.step();
  EXPECT_FALSE(CommonFunction::isPending());
  harness.director()->popScene();
  harness.step();
  EXPECT_FALSE(CommonFunction::isPending());
  EXPECT_EQ(currentScreenName(), "cash out");
}

}  // namespace
}  // namespace frameworktest
