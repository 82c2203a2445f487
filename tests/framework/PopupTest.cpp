// The message box, the loading indicator, toasts and the popup catalogue.
#include <gtest/gtest.h>

#include <string>

#include "core/GameEventId.h"
#include "core/GlobalConstant.h"
#include "engine/ActionsInstant.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouch.h"
#include "engine/Label.h"
#include "engine/Node.h"
#include "framework/FrameworkFixture.h"
#include "framework/LoadingIndicatorLayer.h"
#include "framework/MessageBoxLayer.h"
#include "model/GameSetting.h"

#include <functional>

namespace frameworktest {
namespace {

// A missing button and a button without a label both give an empty string, so the catalogue test
// can expect "" where there is no cancel button. Only direct children are searched.
std::string buttonText(engine::Node* button) {
  if (!button) return "";
  for (engine::Node* child : button->getChildren()) {
    if (auto* label = dynamic_cast<engine::Label*>(child)) return label->getString();
  }
  return "";
}

class PopupTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    screen = runScreen("lobby");
  }
  // The cast is unchecked, so use this only when the popup is a message box. With no popup the
  // result is null.
  MessageBoxLayer* box() const { return static_cast<MessageBoxLayer*>(popup()); }
  int countTag(int tag) const {
    int n = 0;
    // Counts direct children of the screen only, which is where the box and the indicator are
    // added.
    for (engine::Node* child : screen->getChildren()) n += child->getTag() == tag ? 1 : 0;
    return n;
  }
  StandInScreen* screen = nullptr;
};

TEST_F(PopupTest, InfoMessageIsOneBoxAtZ100WithOneOkButtonInTheMiddle) {
  screen->showInfoMessage("Xin chào");
  ASSERT_NE(box(), nullptr);
  EXPECT_EQ(box()->getLocalZOrder(), 100);
  EXPECT_EQ(popupTitle(), "Thông báo");
  EXPECT_EQ(popupMessage(), "Xin chào");
  EXPECT_EQ(buttonText(box()->getOkButton()), "OK");
  EXPECT_EQ(box()->getCancelButton(), nullptr);
  EXPECT_FLOAT_EQ(box()->getOkButton()->getPositionX(), 0.5f * MessageBoxLayer::BOX_WIDTH);
  tapPopupOk();
  EXPECT_EQ(popup(), nullptr);
}

TEST_F(PopupTest, ACancelActionGivesTwoButtonsAtAQuarterAndThreeQuarters) {
  int ok = 0, cancel = 0;
  screen->showPopUpMessage("T", "M", nullptr, engine::CallFunc::create([&] { ++ok; }), nullptr,
                           engine::CallFunc::create([&] { ++cancel; }), nullptr);
  ASSERT_NE(box()->getCancelButton(), nullptr);
  // OK takes the right-hand place at three quarters of the width and cancel the left at one
  // quarter. A single OK button stands in the middle instead.
  EXPECT_FLOAT_EQ(box()->getOkButton()->getPositionX(), 0.75f * MessageBoxLayer::BOX_WIDTH);
  EXPECT_FLOAT_EQ(box()->getCancelButton()->getPositionX(), 0.25f * MessageBoxLayer::BOX_WIDTH);
  // The cancel text was passed as null, so the button falls back to its default word.
  EXPECT_EQ(buttonText(box()->getCancelButton()), "Không");
  tapPopupCancel();
  EXPECT_EQ(cancel, 1);
  EXPECT_EQ(ok, 0);
  EXPECT_EQ(popup(), nullptr);
}

TEST_F(PopupTest, ACancelTextWithoutACancelActionShowsNoCancelButton) {
  // The action, not the text, decides whether there is a cancel button: here the text is given but
  // the action is null.
  screen->showPopUpMessage("T", "M", nullptr, nullptr, "Có", nullptr, "Không");
  EXPECT_EQ(box()->getCancelButton(), nullptr);
  EXPECT_EQ(buttonText(box()->getOkButton()), "Có");
}

TEST_F(PopupTest, TheOkActionRunsOnTheScreenAfterThePopupHasGone) {
  bool popupGoneWhenRun = false;
  screen->showPopUpMessage("T", "M", nullptr,
                           engine::CallFunc::create([&] { popupGoneWhenRun = popup() == nullptr; }), nullptr,
                           nullptr, nullptr);
  tapPopupOk();
  EXPECT_TRUE(popupGoneWhenRun);
}

TEST_F(PopupTest, TapsDuringTheSlideInChangeNothing) {
  int ok = 0;
  screen->showPopUpMessage("T", "M", nullptr, engine::CallFunc::create([&] { ++ok; }), nullptr, nullptr,
                           nullptr);
  harness.step();
  // Mid-slide the box is on its way; tapping where the button will be does nothing.
  harness.advance(0.2f);
  harness.tap(harness.worldCentre(box()->getOkButton()));
  harness.step();
  EXPECT_EQ(ok, 0);
  EXPECT_NE(popup(), nullptr);
  // Once the box accepts taps, the action runs exactly once. A count of 2 would mean the early tap
  // had been remembered.
  tapPopupOk();
  EXPECT_EQ(ok, 1);
}

TEST_F(PopupTest, PressingMovingOffAndLiftingElsewhereRunsNothing) {
  int ok = 0;
  screen->showPopUpMessage("T", "M", nullptr, engine::CallFunc::create([&] { ++ok; }), nullptr, nullptr,
                           nullptr);
  // Lets the slide-in finish first, since a box that is still moving ignores taps and the press
  // would prove nothing.
  harness.advance(0.6f);
  const engine::Vec2 on = harness.worldCentre(box()->getOkButton());
  harness.touchDown(on, 7);
  // The grey of every pressed button.
  EXPECT_EQ(box()->getOkButton()->getColor(), engine::Color3B(166, 166, 166));
  // 300 units across and 200 up is clear of the button, so the grey goes away. Lifting there
  // neither runs the action nor closes the box.
  harness.touchMove(engine::Vec2(on.x + 300, on.y + 200), 7);
  EXPECT_EQ(box()->getOkButton()->getColor(), engine::Color3B::white());
  harness.touchUp(engine::Vec2(on.x + 300, on.y + 200), 7);
  harness.step();
  EXPECT_EQ(ok, 0);
  EXPECT_NE(popup(), nullptr);
}

TEST_F(PopupTest, ATapOutsideTheBoxDoesNothingAndReachesNothingBelow) {
  bool below = false;
  auto* listener = engine::EventListenerTouchOneByOne::create();
  listener->onTouchBegan = [&](engine::Touch*, engine::Event*) {
    // Set only if the touch gets through the popup to the screen below.
    below = true;
    return true;
  };
  harness.director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, screen);
  screen->showInfoMessage("x");
  harness.advance(0.6f);
  harness.tap(engine::Vec2(5, 5));
  EXPECT_FALSE(below);
  EXPECT_NE(popup(), nullptr);
}

TEST_F(PopupTest, OnlyOneOfTheBoxAndTheIndicatorExists) {
  int ok = 0;
  screen->showPopUpMessage("T", "M", nullptr, engine::CallFunc::create([&] { ++ok; }), nullptr, nullptr,
                           nullptr);
  // Showing the indicator removes the box that is open, and showing a box removes the indicator,
  // so the two tag counts swap between 0 and 1.
  screen->showLoadingIndicator(false);
  EXPECT_EQ(countTag(TAG_POPUP_MESSAGE), 0);
  EXPECT_EQ(countTag(TAG_LOADING_INDICATOR), 1);
  EXPECT_EQ(screen->getChildByTag(TAG_LOADING_INDICATOR)->getLocalZOrder(), 100);
  // Gives an action that was wrongly left running a full second to show itself before the count is
  // checked.
  harness.advance(1.f);
  EXPECT_EQ(ok, 0);  // removed without running its action

  screen->showInfoMessage("x");
  EXPECT_EQ(countTag(TAG_LOADING_INDICATOR), 0);
  EXPECT_EQ(countTag(TAG_POPUP_MESSAGE), 1);
  screen->showInfoMessage("y");
  // A second box replaces the first instead of stacking on it: the count stays 1 and the text is
  // the new one.
  EXPECT_EQ(countTag(TAG_POPUP_MESSAGE), 1);
  EXPECT_EQ(popupMessage(), "y");

  // Closing the indicator leaves a message box alone; closeShowingPopUp removes both.
  screen->closeLoadingIndicator(false);
  EXPECT_EQ(countTag(TAG_POPUP_MESSAGE), 1);
  screen->closeShowingPopUp();
  EXPECT_EQ(countTag(TAG_POPUP_MESSAGE), 0);
}

TEST_F(PopupTest, TheIndicatorSpinsAndSwallowsTouches) {
  bool below = false;
  auto* listener = engine::EventListenerTouchOneByOne::create();
  listener->onTouchBegan = [&](engine::Touch*, engine::Event*) {
    below = true;
    return true;
  };
  harness.director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, screen);
  screen->showLoadingIndicator(false);
  auto* indicator = static_cast<LoadingIndicatorLayer*>(screen->getChildByTag(TAG_LOADING_INDICATOR));
  harness.advance(0.25f);
  // 90 degrees after a quarter of a second means one full turn a second. At that speed the
  // tolerance of 6 degrees is one sixtieth of a second.
  EXPECT_NEAR(indicator->getSpinner()->getRotation(), 90.f, 6.f);
  harness.tap(engine::Vec2(100, 100));
  EXPECT_FALSE(below);
}

// Follows one web view through the calls in order, each step starting from the visibility the last
// one left. Opening a box hides it, and it returns only through a close call that is passed true.
TEST_F(PopupTest, WebViewsHideUnderPopupsAndShowAgainOnlyWhenAsked) {
  engine::Node* web = engine::Node::create();
  screen->addChild(web);
  screen->addWebView(web);
  screen->showInfoMessage("x");
  EXPECT_FALSE(web->isVisible());
  tapPopupOk();
  EXPECT_FALSE(web->isVisible());  // the box closing itself does not show them
  screen->showLoadingIndicator(true);
  EXPECT_FALSE(web->isVisible());
  screen->closeLoadingIndicator(true);
  EXPECT_TRUE(web->isVisible());
  // With false, the indicator opens without hiding the web view.
  screen->showLoadingIndicator(false);
  EXPECT_TRUE(web->isVisible());
  screen->closeShowingPopUp2(true);
  EXPECT_TRUE(web->isVisible());
  screen->showInfoMessage("x");
  // This time the view really was hidden by the box, so the call has to bring it back, not merely
  // leave it visible as above.
  screen->closeShowingPopUp2(true);
  EXPECT_TRUE(web->isVisible());
}

TEST_F(PopupTest, LoadingEventsLeaveTheWebViewsAlone) {
  engine::Node* web = engine::Node::create();
  screen->addChild(web);
  screen->addWebView(web);
  send(GAME_EVENT_SHOW_LOADING, nullptr);
  EXPECT_EQ(countTag(TAG_LOADING_INDICATOR), 1);
  // An indicator shown by the event behaves like showLoadingIndicator(false): the web view stays
  // visible. Both close events remove it.
  EXPECT_TRUE(web->isVisible());
  send(GAME_EVENT_CLOSE_LOADING, nullptr);
  EXPECT_EQ(countTag(TAG_LOADING_INDICATOR), 0);
  send(GAME_EVENT_SHOW_LOADING, nullptr);
  send(GAME_EVENT_CLOSE_LOADING_2, nullptr);
  EXPECT_EQ(countTag(TAG_LOADING_INDICATOR), 0);
  EXPECT_TRUE(web->isVisible());
}

TEST_F(PopupTest, AToastLastsTwoSecondsAndToastsOverlap) {
  screen->showToasMessage("một");
  // The second toast neither replaces nor delays the first; both are found at the same time.
  screen->showToasMessage("một thông báo dài hơn nhiều");
  engine::Node* first = harness.findByText("một");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->getLocalZOrder(), 6);
  const engine::Size visible = harness.director()->getVisibleSize();
  EXPECT_FLOAT_EQ(first->getPositionX(), harness.director()->getVisibleOrigin().x + visible.width / 2);
  EXPECT_NE(harness.findByText("một thông báo dài hơn nhiều"), nullptr);
  // The checks at 1.9 and 2.1 seconds bracket the two second life. Both toasts were shown without
  // time passing between them, so both are gone at the second check.
  harness.advance(1.9f);
  EXPECT_NE(harness.findByText("một"), nullptr);
  harness.advance(0.2f);
  EXPECT_EQ(harness.findByText("một"), nullptr);
  EXPECT_EQ(harness.findByText("một thông báo dài hơn nhiều"), nullptr);
}

TEST_F(PopupTest, AToastAtAPositionIsFramedTenUnitsAround) {
  screen->showToasMessage("x", engine::Vec2(100, 200));
  engine::Node* label = harness.findByText("x");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->getPosition(), engine::Vec2(100, 200));
  ASSERT_EQ(label->getChildrenCount(), 1u);
  engine::Node* frame = label->getChildren().front();
  EXPECT_EQ(frame->getLocalZOrder(), -1);
  // The position is relative to the label, so the frame starts 10 units left of and below the
  // text's corner, and its z order of -1 puts it behind the text.
  EXPECT_EQ(frame->getPosition(), engine::Vec2(-10, -10));
}

// One row of the catalogue: a call that opens a popup and the exact texts the box must then show.
struct CatalogueCase {
  const char* name;
  std::function<void(GameBaseLayer*)> show;
  const char* title;
  const char* message;
  const char* okText;
  const char* cancelText;  // "" when there is none
};

TEST_F(PopupTest, CatalogueTexts) {
  // Where a call takes a code or detail not meant for the player, the row passes a marker such as
  // "hidden" and expects a general text instead. Calls that do show the given text are also tried
  // with an empty one, and showRealSystemError with null too, to pin down the fallback wording.
  const CatalogueCase cases[] = {
      {"info", [](GameBaseLayer* l) { l->showInfoMessage("abc"); }, "Thông báo", "abc", "OK", ""},
      {"network", [](GameBaseLayer* l) { l->showNetworkError(-1, "hidden"); }, "Lỗi kết nối",
       "Hãy kiểm tra lại kết nối mạng và thử lại lần nữa.", "OK", ""},
      {"system", [](GameBaseLayer* l) { l->showSystemError(500, "hidden"); }, "Thông báo", "Có lỗi xảy ra",
       "OK", ""},
      {"unknown", [](GameBaseLayer* l) { l->showUnknonwError(7, "hidden"); }, "Thông báo", "Có lỗi xảy ra",
       "OK", ""},
      {"real", [](GameBaseLayer* l) { l->showRealSystemError(3, "Sai mật khẩu"); }, "Thông báo",
       "Sai mật khẩu", "OK", ""},
      {"real empty", [](GameBaseLayer* l) { l->showRealSystemError(3, ""); }, "Thông báo", "Có lỗi xảy ra",
       "OK", ""},
      {"real null", [](GameBaseLayer* l) { l->showRealSystemError(3, nullptr); }, "Thông báo",
       "Có lỗi xảy ra", "OK", ""},
      {"parse", [](GameBaseLayer* l) { l->showErrorParseData("{\"token\":\"secret\""); }, "Thông báo",
       "Có lỗi xảy ra", "OK", ""},
      {"maintain", [](GameBaseLayer* l) { l->showMaintainMessage("Nghỉ"); }, "Bảo trì hệ thống", "Nghỉ", "OK",
       ""},
      {"maintain empty", [](GameBaseLayer* l) { l->showMaintainMessage(""); }, "Bảo trì hệ thống",
       "Hệ thống đang bảo trì.\nBạn hãy quay lại sau ít phút!", "OK", ""},
      {"update", [](GameBaseLayer* l) { l->showForceUpdateMessage("", "http://store/x"); },
       "Cập nhật phiên bản", "Bạn cần cập nhật phiên bản mới nhất để chơi", "Tải về", ""},
      {"lost", [](GameBaseLayer* l) { l->showLostConnection(); }, "Mất kết nối", "Mất kết nối tới máy chủ",
       "Thử lại", "Đóng"},
      {"logout", [](GameBaseLayer* l) { l->showSystemErrorAndLogOut(-1, "someReader"); }, "Thông báo",
       "Có lỗi xảy ra", "OK", ""},
      {"money", [](GameBaseLayer* l) { l->showNotEnoughMoneyMessage(); }, "Không đủ tiền",
       "Bạn có muốn nạp thêm tiền vào tài khoản?", "Đồng Ý", "Không"},
  };
  for (const CatalogueCase& c : cases) {
    SCOPED_TRACE(c.name);
    // No row closes its box. The next call replaces it, so each check sees only the newest popup.
    c.show(screen);
    ASSERT_NE(box(), nullptr);
    EXPECT_EQ(popupTitle(), c.title);
    EXPECT_EQ(popupMessage(), c.message);
    EXPECT_EQ(buttonText(box()->getOkButton()), c.okText);
    EXPECT_EQ(buttonText(box()->getCancelButton()), c.cancelText);
  }
}

TEST_F(PopupTest, ForceUpdateDownloadOpensTheStoreLink) {
  screen->showForceUpdateMessage("Cập nhật đi", "market://details?id=x");
  tapPopupOk();
  // Has to hold before the first call is indexed below. The link must reach the bridge unchanged,
  // and the box closes as well.
  ASSERT_EQ(bridge.countOf("openURL"), 1u);
  EXPECT_EQ(bridge.callsTo("openURL")[0].arg(0), "market://details?id=x");
  EXPECT_EQ(popup(), nullptr);
}

TEST_F(PopupTest, SystemErrorAndLogOutDisconnectsClearsAndOpensTheLogInScreen) {
  // Even an empty object creates the game setting. It has to exist before the log out, otherwise
  // finding it null afterwards would prove nothing.
  send(GAME_EVENT_INIT_INFO, pack("{}"));
  ASSERT_NE(GameBaseLayer::getGameSetting(), nullptr);
  screen->showSystemErrorAndLogOut(-1, "reader");
  tapPopupOk();
  // The scene change shows only after another step, so the screen name is read after this.
  harness.step();
  EXPECT_EQ(bridge.countOf("disconnectGame"), 1u);
  EXPECT_EQ(GameBaseLayer::getGameSetting(), nullptr);
  EXPECT_EQ(loginScenes, std::vector<bool>{false});
  EXPECT_EQ(currentScreenName(), "login");
}

TEST_F(PopupTest, LostConnectionRetryLogsInAgainAutomatically) {
  send(GAME_EVENT_CONNECTION_LOST, nullptr);
  tapPopupOk();
  harness.step();
  // True asks for the log in scene that signs in by itself, seen below as "login-auto". The retry
  // makes no disconnectGame call.
  EXPECT_EQ(loginScenes, std::vector<bool>{true});
  EXPECT_EQ(currentScreenName(), "login-auto");
  EXPECT_EQ(bridge.countOf("disconnectGame"), 0u);
}

TEST_F(PopupTest, LostConnectionCloseOpensTheLogInScreen) {
  send(GAME_EVENT_CONNECTION_LOST, nullptr);
  tapPopupCancel();
  harness.step();
  // Closing instead of retrying passes false, which opens the plain log in screen and waits for
  // the player.
  EXPECT_EQ(loginScenes, std::vector<bool>{false});
  EXPECT_EQ(currentScreenName(), "login");
}

TEST_F(PopupTest, NotEnoughMoneyAgreeFadesToTheShopAndNoCloses) {
  screen->showNotEnoughMoneyMessage();
  tapPopupCancel();
  EXPECT_EQ(popup(), nullptr);
  // Declining only closes the box. This check comes before the second popup, so the one shop scene
  // recorded later must come from agreeing.
  EXPECT_TRUE(shoppingScenes.empty());
  screen->showNotEnoughMoneyMessage();
  tapPopupOk();
  EXPECT_EQ(shoppingScenes, std::vector<int>{1});
  // The shop scene is created by the tap, but it becomes the current screen only after the fade,
  // so time has to pass before the name is read.
  harness.advance(0.6f);
  EXPECT_EQ(currentScreenName(), "shop");
}

TEST_F(PopupTest, ThePopupOpeningPlaysItsSoundAndClosingItsOwn) {
  GlobalConstant::isSoundOn = true;
  // Starts from an empty record, so that entry 0 is the opening sound. Sound is switched on first,
  // because popups would otherwise be silent.
  engine::AudioEngine::resetForTesting();
  screen->showInfoMessage("x");
  tapPopupOk();
  const auto& record = engine::AudioEngine::getInstance()->getRecord();
  // With a single entry, the first and last would be the same one. Only those two are compared, so
  // other sounds may be recorded in between.
  ASSERT_GE(record.size(), 2u);
  EXPECT_EQ(record[0].file, "sfx_popup_open.mp3");
  EXPECT_EQ(record.back().file, "sfx_popup_close.mp3");
}

}  // namespace
}  // namespace frameworktest
