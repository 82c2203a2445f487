// The events popup on a made-up lobby: opened by the events button or by an arriving list,
// one at a time; its pages, arrows, title, buttons and actions; the downloaded pictures.
#include <gtest/gtest.h>

#include "core/GameEventId.h"
#include "engine/PageView.h"
#include "engine/Sprite.h"
#include "engine/Transition.h"
#include "framework/lobbykit/EventBoxLayer.h"
#include "framework/lobbykit/KitLobbyFixture.h"

namespace kittest {
namespace {

// Ids count from 0 and every event gets the same type: eventList(2) names its events "Sự kiện 0"
// and "Sự kiện 1". A count of 0 still gives a valid document, with an empty listEvents array.
std::string eventList(int count, int type = 1) {
  std::string list;
  for (int i = 0; i < count; ++i) {
    if (i) list += ",";
    list += R"({"id":)" + std::to_string(i) + R"(,"name":"Sự kiện )" + std::to_string(i) +
            R"(","eventType":)" + std::to_string(type) + R"(,"imageLink":"http://img/)" + std::to_string(i) +
            R"(.png","extraInfo":"http://event/)" + std::to_string(i) + R"("})";
  }
  return R"({"scheduleTime":1800,"listEvents":[)" + list + "]}";
}

class EventBoxLayerTest : public LobbyKitTest {
 protected:
  // The popup is looked up afresh on each call, so the result becomes null once it has closed. It
  // is also null when there is no lobby.
  EventBoxLayer* eventBox() const {
    return dynamic_cast<EventBoxLayer*>(lobby() ? lobby()->getChildByTag(TAG_EVENT_BOX) : nullptr);
  }
  // Each comparison adds 0 or 1 to the count. Unlike eventBox, this needs an open lobby.
  size_t eventBoxCount() const {
    size_t n = 0;
    for (engine::Node* child : lobby()->getChildren()) n += child->getTag() == TAG_EVENT_BOX;
    return n;
  }
};

// No list has been sent here, so the button has nothing to open and the toast appears instead of
// the popup.
TEST_F(EventBoxLayerTest, EventButtonWithoutEventsShowsTheToast) {
  KitLobby* kit = openLobby();
  tapNode(kit->frame.getButton("btn_sukien.png"));
  EXPECT_NE(harness.findByText("Chưa có sự kiện mới."), nullptr);
  EXPECT_EQ(eventBox(), nullptr);
}

TEST_F(EventBoxLayerTest, OneEventsPopupAtATimeAndANewListReplacesItsPages) {
  KitLobby* kit = openLobby();
  send(GAME_EVENT_EVENT_INFO, eventList(3));
  harness.step();
  ASSERT_NE(eventBox(), nullptr);
  EXPECT_EQ(eventBox()->getPageCount(), 3);
  EXPECT_EQ(eventBox()->getLocalZOrder(), 5);
  // One picture is requested for each of the three pages.
  EXPECT_EQ(bridge.countOf("loadImageFromUrl"), 3u);
  send(GAME_EVENT_EVENT_INFO, eventList(2));
  harness.step();
  EXPECT_EQ(eventBoxCount(), 1u);
  EXPECT_EQ(eventBox()->getPageCount(), 2);
  // Tapping the button while the popup is open must not stack a second one on top.
  tapNode(kit->frame.getButton("btn_sukien.png"));
  EXPECT_EQ(eventBoxCount(), 1u);
  // An empty list leaves an open popup without pages: the arrows go nowhere.
  send(GAME_EVENT_EVENT_INFO, eventList(0));
  harness.step();
  EventBoxLayer* box = eventBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->getPageCount(), 0);
  // The handlers are called directly with zero pages, where wrapping around or reading the current
  // event would have no valid index.
  box->buttonForwardClicked();
  box->buttonPreviousClicked();
  box->buttonExecuteClicked();
  EXPECT_TRUE(box->getOkButton()->isVisible());
  // Unreadable: no list held.
  send(GAME_EVENT_EVENT_INFO, "not json");
  harness.step();
  box->buttonForwardClicked();
  EXPECT_EQ(box->getPageCount(), 0);
}

// An empty list behaves differently here than with a popup already open: there it empties the
// pages, here it opens nothing.
TEST_F(EventBoxLayerTest, AnEmptyListOpensNoPopup) {
  openLobby();
  send(GAME_EVENT_EVENT_INFO, eventList(0));
  harness.step();
  EXPECT_EQ(eventBox(), nullptr);
}

TEST_F(EventBoxLayerTest, PagesWrapAroundAndTheTitleFollows) {
  openLobby();
  send(GAME_EVENT_EVENT_INFO, eventList(5));
  harness.step();
  EventBoxLayer* box = eventBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->getTitleLabel()->getString(), "Sự kiện 0");
  EXPECT_TRUE(box->getExecuteButton()->isVisible());
  EXPECT_TRUE(box->getCloseButton()->isVisible());
  EXPECT_FALSE(box->getOkButton()->isVisible());
  harness.advance(1.1f);  // the panel has grown
  // Five events give pages 0 to 4, so going back from page 0 lands on 4, and going forward from 4
  // returns to 0.
  tapNode(box->getPreviousButton());
  EXPECT_EQ(box->getCurrentPage(), 4);
  EXPECT_EQ(box->getTitleLabel()->getString(), "Sự kiện 4");
  tapNode(box->getForwardButton());
  EXPECT_EQ(box->getCurrentPage(), 0);
  tapNode(box->getExecuteButton());
  // This is an ASSERT because the next line reads the first recorded call.
  ASSERT_EQ(bridge.countOf("openURL"), 1u);
  EXPECT_EQ(bridge.callsTo("openURL")[0].arg(0), "http://event/0");
  EXPECT_EQ(eventBox(), box);  // stays open after a link
  tapNode(box->getCloseButton());
  harness.step();
  EXPECT_EQ(eventBox(), nullptr);
}

TEST_F(EventBoxLayerTest, SingleEventHasNoArrowsAndThePictureReplacesTheSpinner) {
  openLobby();
  // Type 0 has no action to run, so the OK button takes the place of the execute and close pair
  // seen with type 1.
  send(GAME_EVENT_EVENT_INFO, eventList(1, 0));
  harness.step();
  EventBoxLayer* box = eventBox();
  ASSERT_NE(box, nullptr);
  EXPECT_FALSE(box->getForwardButton()->isVisible());
  EXPECT_FALSE(box->getPreviousButton()->isVisible());
  EXPECT_TRUE(box->getOkButton()->isVisible());
  EXPECT_FALSE(box->getExecuteButton()->isVisible());
  engine::Node* page = box->getPageView()->getItem(0);
  ASSERT_NE(page->getChildByTag(1), nullptr);
  // The child with tag 1 is the spinner. A failure for another picture's address must leave it
  // alone; only the page's own address removes it.
  send(GAME_EVENT_LOAD_IMAGE_FAIL, "http://img/elsewhere.png");
  harness.step();
  EXPECT_NE(page->getChildByTag(1), nullptr);
  send(GAME_EVENT_LOAD_IMAGE_FAIL, "http://img/0.png");
  harness.step();
  EXPECT_EQ(page->getChildByTag(1), nullptr);
}

TEST_F(EventBoxLayerTest, PhoneSecurityEventsWhenThePhoneIsActivated) {
  openLobby();
  // The tel field is what sets this test apart from the next one, where the profile sent by
  // openLobby has no phone.
  send(GAME_EVENT_PRIVATE_PROFILE_CHANGED, R"({"userName":"player1","type":1,"tel":"0912345678"})");
  send(GAME_EVENT_EVENT_INFO, eventList(1, 9));
  harness.step();
  EXPECT_FALSE(eventBox()->getExecuteButton()->isVisible());
  // The popup is removed by hand so that the next list opens a new one instead of replacing the
  // pages of this one.
  eventBox()->removeFromParent();
  send(GAME_EVENT_EVENT_INFO, eventList(1, 3));
  harness.step();
  EventBoxLayer* box = eventBox();
  EXPECT_TRUE(box->getExecuteButton()->isVisible());
  const size_t children = box->getChildrenCount();
  box->buttonExecuteClicked();
  // With a phone already set, the type 3 button is shown but pressing it adds no dialog, so the
  // child count stays the same.
  EXPECT_EQ(box->getChildrenCount(), children);
}

// The same type 3 event without a phone in the profile. The dialog is recognised by its type name
// among the popup's own children, not the lobby's.
TEST_F(EventBoxLayerTest, PhoneSecurityEventOpensTheSmsDialogInThePopup) {
  openLobby();
  send(GAME_EVENT_EVENT_INFO, eventList(1, 3));
  harness.step();
  EventBoxLayer* box = eventBox();
  box->buttonExecuteClicked();
  bool found = false;
  for (engine::Node* child : box->getChildren())
    found = found || std::string(child->typeName()) == "SendSMSLayer";
  EXPECT_TRUE(found);
}

TEST_F(EventBoxLayerTest, ShopEventFadesToTheShopWithTheLobbysGameType) {
  openLobby();
  send(GAME_EVENT_EVENT_INFO, eventList(1, 2));
  harness.step();
  eventBox()->buttonExecuteClicked();
  harness.step();
  ASSERT_EQ(shoppingScenes.size(), 1u);
  // 8 is the gameType of the second game in kKitSettings.
  EXPECT_EQ(shoppingScenes[0], 8);
  // Only one step has passed, so the half-second fade is still the running scene and its duration
  // can be read.
  auto* fade = dynamic_cast<engine::TransitionFade*>(harness.runningScene());
  ASSERT_NE(fade, nullptr);
  EXPECT_FLOAT_EQ(fade->getDuration(), 0.5f);
}

}  // namespace
}  // namespace kittest
