/*
 * Tests the popup that announces granted money, from the JSON text of a grant to the closed popup.
 * The text is read into a record; if that works, the popup is added to the screen with its sound,
 * and a mission list held by the screens is passed to a marker callback. The loading indicator is
 * closed even when the text cannot be read. The marker is static and outlives a single popup, so
 * the fixture clears it before and after each test.
 */
#include <string>
#include <vector>

#include "core/CJsonSerializer.h"
#include "core/GameEventId.h"
#include "engine/ActionsComposite.h"
#include "engine/AudioEngine.h"
#include "engine/LayerColor.h"
#include "framework/ScreenFactory.h"
#include "framework/widgets/AddMoneyBoxLayer.h"
#include "framework/widgets/AddMoneyInfo.h"

#include "SharedWidgetFixture.h"

namespace widgettest {
namespace {

// Looks at direct children only and returns the first match, or null when no popup is showing.
AddMoneyBoxLayer* findPopup(engine::Node* screen) {
  for (engine::Node* child : screen->getChildren()) {
    if (auto* popup = dynamic_cast<AddMoneyBoxLayer*>(child)) return popup;
  }
  return nullptr;
}

class AddMoneyBoxLayerTest : public WidgetScreenTest {
 protected:
  void SetUp() override {
    WidgetScreenTest::SetUp();
    screen = runScreen("lobby");
    // Starts without a marker, so a grant in one test cannot call a function set by another.
    AddMoneyBoxLayer::setMissionOutOfDateMarker(nullptr);
  }
  void TearDown() override {
    // A marker may capture the locals of the test that set it, so it has to go before anything
    // else can show a popup.
    AddMoneyBoxLayer::setMissionOutOfDateMarker(nullptr);
    WidgetScreenTest::TearDown();
  }
  // Calls the popup's entry point directly, past the event route, which also lets a test pass a
  // null text. The result is null when no popup was shown.
  AddMoneyBoxLayer* grant(const char* text) {
    AddMoneyBoxLayer::showFromGameEvent(screen, text);
    return findPopup(screen);
  }
  GameBaseLayer* screen = nullptr;
};

TEST_F(AddMoneyBoxLayerTest, GameEvent94ShowsThePopupOverTheScreen) {
  // Goes in as a game event, so the screen's own handling of the event is covered as well as the
  // popup.
  send(GAME_EVENT_ADD_MONEY_INFO, R"({"title": "Quà", "msg": "Chúc mừng", "amount": 5000, "moneyType": 0})");
  AddMoneyBoxLayer* popup = findPopup(screen);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->getLocalZOrder(), AddMoneyBoxLayer::Z_ORDER);
}

TEST_F(AddMoneyBoxLayerTest, RecordReading) {
  struct Case {
    const char* text;
    bool reads;
    std::string title, message;
    uint64_t amount;
    int moneyType;
  };
  // The first amount is the largest 64-bit unsigned value, which a signed integer or a double
  // could not hold exactly. Missing and null fields read as empty or zero, while a field of the
  // wrong type or a top level that is not an object fails the whole read.
  const Case cases[] = {
      {R"({"title": "Quà", "msg": "Chúc mừng", "amount": 18446744073709551615, "moneyType": 1})", true, "Quà",
       "Chúc mừng", 18446744073709551615ull, 1},
      {R"({})", true, "", "", 0, 0},
      {R"({"title": null, "amount": null})", true, "", "", 0, 0},
      {R"({"amount": "many"})", false, "", "", 0, 0},
      {R"([1, 2])", false, "", "", 0, 0},
      {"not json", false, "", "", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // A new record for each case, so a missing field shows its default and not the value left by
    // the case before.
    AddMoneyInfo info;
    EXPECT_EQ(CJsonSerializer::Deserialize(&info, c.text), c.reads);
    // After a failed read the fields are not compared; the empty values in those rows are only
    // fillers.
    if (!c.reads) continue;
    EXPECT_EQ(info.getTitle(), c.title);
    EXPECT_EQ(info.getMessage(), c.message);
    EXPECT_EQ(info.getAmount(), c.amount);
    EXPECT_EQ(info.getMoneyType(), c.moneyType);
  }
}

TEST_F(AddMoneyBoxLayerTest, GrantShowsThePopup) {
  // Opened first so that the check further down can show that the grant closes it.
  screen->showLoadingIndicator(false);
  AddMoneyBoxLayer* popup =
      grant(R"({"title": "Quà tặng", "msg": "Bạn được tặng Zubo", "amount": 1500000, "moneyType": 1})");
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->getLocalZOrder(), 10);
  EXPECT_EQ(screen->getChildByTag(TAG_LOADING_INDICATOR), nullptr);
  EXPECT_EQ(sounds(), std::vector<std::string>{"sfx_bonus.mp3"});

  // The dimming layer has z -1, below the other parts, and is expected as the first child.
  auto* dim = dynamic_cast<engine::LayerColor*>(popup->getChildren().front());
  ASSERT_NE(dim, nullptr);
  EXPECT_EQ(dim->getLocalZOrder(), -1);
  EXPECT_EQ(dim->getFillColor().a, 150);
  EXPECT_EQ(dim->getContentSize(), engine::Size(1280, 1280));

  engine::ui::Scale9Sprite* box = popup->getBox();
  EXPECT_EQ(box->getContentSize(), engine::Size(870.4f, 619.2f));
  EXPECT_EQ(box->getPosition(), engine::Vec2(640, 360));
  EXPECT_EQ(popup->getLight()->getSpriteFrameName(), "rotate_light_yellow.png");
  EXPECT_FLOAT_EQ(popup->getLight()->getScale(), 2.5f);
  // Half of 870.4 by 619.2: the parts are placed in the box's own coordinates, so this is the
  // box's centre and not the screen's.
  EXPECT_EQ(popup->getLight()->getPosition(), engine::Vec2(435.2f, 309.6f));
  EXPECT_EQ(popup->getMoneyBag()->getSpriteFrameName(), "moneybag_zubo.png");
  EXPECT_FLOAT_EQ(popup->getMoneyBag()->getScale(), 1.5f);
  EXPECT_EQ(popup->getMoneyBag()->getPosition(), engine::Vec2(435.2f, 309.6f));
  // The amount is written with a plus sign and with commas between the thousands.
  EXPECT_EQ(popup->getAmountLabel()->getString(), "+1,500,000");
  EXPECT_EQ(popup->getAmountLabel()->getFontKind(), engine::Label::FontKind::BMFONT);
  EXPECT_EQ(popup->getAmountLabel()->getFontName(), "add_money.fnt");
  // Heights are fractions of the box, here 0.3 * 619.2 = 185.76, so a change to the box size moves
  // the labels too.
  EXPECT_EQ(popup->getAmountLabel()->getPosition(), engine::Vec2(435.2f, 0.3f * 619.2f));
  EXPECT_EQ(popup->getTitleLabel()->getString(), "Quà tặng");
  EXPECT_EQ(popup->getTitleLabel()->getFontSize(), 50);
  EXPECT_EQ(popup->getTitleLabel()->getTextColor(), engine::Color4B(255, 255, 0, 255));
  EXPECT_EQ(popup->getMessageLabel()->getString(), "Bạn được tặng Zubo");
  EXPECT_EQ(popup->getMessageLabel()->getFontSize(), 42);
  EXPECT_EQ(popup->getMessageLabel()->getDimensions(), engine::Size(0.8f * 870.4f, 0.45f * 619.2f));
  EXPECT_EQ(popup->getMessageLabel()->getHorizontalAlignment(), engine::TextHAlignment::CENTER);
  EXPECT_EQ(popup->getMessageLabel()->getVerticalAlignment(), engine::TextVAlignment::TOP);
  EXPECT_EQ(popup->getMessageLabel()->getPosition(), engine::Vec2(435.2f, 0.63f * 619.2f));
  EXPECT_EQ(popup->getOkButton()->getSpriteFrameName(), "popup_button_yes.png");
  EXPECT_EQ(popup->getOkButton()->getPosition(), engine::Vec2(435.2f, 73));
  EXPECT_NE(harness.findByText("OK"), nullptr);
}

TEST_F(AddMoneyBoxLayerTest, BoxGrowsInOneSecondAndTheLightTurns) {
  AddMoneyBoxLayer* popup = grant(R"({"amount": 5})");
  ASSERT_NE(popup, nullptr);
  EXPECT_FLOAT_EQ(popup->getBox()->getScale(), 0.5f);
  harness.step();
  harness.advance(0.5f);
  // Growth is linear from 0.5 to 1 over one second, so halfway it is 0.75. A frame changes the
  // scale by less than 0.01, so the tolerance covers the extra step.
  EXPECT_NEAR(popup->getBox()->getScale(), 0.75f, 0.02f);
  harness.advance(0.5f);
  EXPECT_FLOAT_EQ(popup->getBox()->getScale(), 1.f);
  harness.advance(4.f);
  // About five seconds have passed for half a turn, which makes 36 degrees a second.
  EXPECT_NEAR(popup->getLight()->getRotation(), 180.f, 2.f);
}

TEST_F(AddMoneyBoxLayerTest, WithoutMoneyTypeShowsTheChipBag) {
  AddMoneyBoxLayer* popup = grant(R"({"title": "Quà", "amount": 1000})");
  ASSERT_NE(popup, nullptr);
  // A missing moneyType reads as 0, and that selects the chip bag.
  EXPECT_EQ(popup->getMoneyBag()->getSpriteFrameName(), "moneybag_chip.png");
  EXPECT_EQ(popup->getAmountLabel()->getString(), "+1,000");
}

TEST_F(AddMoneyBoxLayerTest, UnreadableGrantShowsNothingButClosesTheIndicator) {
  screen->showLoadingIndicator(false);
  EXPECT_EQ(grant("{broken"), nullptr);
  // A null text is treated like unreadable text and does not crash.
  EXPECT_EQ(grant(nullptr), nullptr);
  EXPECT_EQ(screen->getChildByTag(TAG_LOADING_INDICATOR), nullptr);
  EXPECT_EQ(popup(), nullptr);
  EXPECT_TRUE(sounds().empty());
}

TEST_F(AddMoneyBoxLayerTest, OkClosesAndTouchesAreSwallowed) {
  AddMoneyBoxLayer* popup = grant(R"({"amount": 5})");
  // Waits out the one-second growth, so the button has reached its final place before its centre
  // is taken.
  harness.advance(1.1f);
  // A tap in the corner, away from the button, must not close the popup.
  harness.tap(engine::Vec2(10, 10));
  EXPECT_EQ(findPopup(screen), popup);
  // Forgets the sound of the popup's opening, so the list below holds only the one for closing.
  engine::AudioEngine::resetForTesting();
  const engine::Vec2 ok = harness.worldCentre(popup->getOkButton());
  harness.touchDown(ok);
  // The button is darkened while held; the popup closes on release, not on press.
  EXPECT_EQ(popup->getOkButton()->getColor(), engine::Color3B(166, 166, 166));
  harness.touchUp(ok);
  EXPECT_EQ(findPopup(screen), nullptr);
  EXPECT_EQ(sounds(), std::vector<std::string>{"sfx_select.mp3"});
}

// A mission list as the account screens hold it: fresh until marked.
class StandInMissions : public IJsonSerializable {
 public:
  // Accepts whatever the event carries, since the test needs only an object to be held.
  void Deserialize(Json::Value&) override {}
  bool outOfDate = false;
};

TEST_F(AddMoneyBoxLayerTest, HeldMissionsAreMarkedOutOfDate) {
  std::vector<IJsonSerializable*> marked;
  AddMoneyBoxLayer::setMissionOutOfDateMarker([&](IJsonSerializable* mission) {
    marked.push_back(mission);
    // The cast is valid because the factory set below creates no other type of mission here.
    static_cast<StandInMissions*>(mission)->outOfDate = true;
  });
  // With no mission list held the marker is not called at all, so it need not expect a null
  // pointer.
  grant(R"({"amount": 5})");
  EXPECT_TRUE(marked.empty());  // no mission list held yet

  // The screen gets its mission object from this factory when the mission event arrives, which is
  // how the test puts its own type in place.
  screenFactory().createMission = [] { return new StandInMissions(); };
  send(GAME_EVENT_MISSION_INFO, "{}");
  auto* missions = dynamic_cast<StandInMissions*>(GameBaseLayer::getMission());
  ASSERT_NE(missions, nullptr);
  grant(R"({"amount": 5})");
  ASSERT_EQ(marked.size(), 1u);
  // The marker receives the held object itself, so setting the flag on it changes what the account
  // screens read later.
  EXPECT_EQ(marked[0], missions);
  EXPECT_TRUE(missions->outOfDate);
}

TEST_F(AddMoneyBoxLayerTest, NullRecordGivesNull) {
  // A null record gives no popup, so callers of create have to check the result.
  EXPECT_EQ(AddMoneyBoxLayer::create(nullptr), nullptr);
}

}  // namespace
}  // namespace widgettest
