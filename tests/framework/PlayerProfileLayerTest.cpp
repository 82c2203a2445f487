/*
 * Opens the player profile card over a host layer and checks its texts, pictures, touch handling
 * and close button. The profile is built from JSON and destroyed right after the card is created,
 * so whatever the card shows later must be its own. A listener on the host counts touches that get
 * past the card. Widgets are found by their text or picture name, searching down the node tree.
 */
#include <memory>
#include <string>

#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouch.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "framework/widgets/LevelProgressSprite.h"
#include "framework/widgets/PlayerProfileLayer.h"
#include "model/PublicUserProfile.h"

#include "SharedWidgetFixture.h"

namespace widgettest {
namespace {

// Only the avatar varies between tests. The zubo total of 9876543210 does not fit in 32 bits, so
// the card shows it correctly only if the amount stays 64 bits wide all the way.
std::unique_ptr<PublicUserProfile> makeProfile(int avatarId) {
  Json::Value value(Json::objectValue);
  value["playerId"] = 918273;
  value["playerName"] = "hoangminh88";
  value["avatarId"] = avatarId;
  value["level"] = 14;
  value["levelProgress"] = 60;
  value["vipLevel"] = 2;
  value["vipLevelScore"] = 10;
  value["totalChip"] = Json::UInt64(1234567);
  value["totalZubo"] = Json::UInt64(9876543210ull);
  value["winCounter"] = 31;
  value["loseCounter"] = 12;
  auto profile = std::make_unique<PublicUserProfile>();
  profile->Deserialize(value);
  return profile;
}

// The label showing exactly this text under root, or null.
engine::Label* labelWithText(engine::Node* root, const std::string& text) {
  // Depth first, with the root itself included. A label whose text differs is still searched for
  // children, and the first exact match wins.
  if (auto* label = dynamic_cast<engine::Label*>(root)) {
    if (label->getString() == text) return label;
  }
  for (engine::Node* child : root->getChildren()) {
    if (engine::Label* found = labelWithText(child, text)) return found;
  }
  return nullptr;
}

class PlayerProfileLayerTest : public SharedWidgetTest {
 protected:
  void SetUp() override {
    SharedWidgetTest::SetUp();
    host = runHost();
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](engine::Touch*, engine::Event*) {
      ++roomTouches;
      // Claims the touch and so records it; with the card open the count has to stay 0.
      return true;
    };
    harness.director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, host);
  }
  PlayerProfileLayer* open(int avatarId = 6) {
    auto profile = makeProfile(avatarId);
    PlayerProfileLayer* card = PlayerProfileLayer::create(profile.get());
    profile.reset();  // the seat's record may go at any time
    // A null card fails the test here but is still returned, so tests that use the pointer check
    // it again.
    EXPECT_NE(card, nullptr);
    if (card) host->addChild(card, 9);
    harness.step();
    return card;
  }

  engine::Layer* host = nullptr;
  int roomTouches = 0;
};

TEST_F(PlayerProfileLayerTest, ShowsTheProfile) {
  PlayerProfileLayer* card = open();
  ASSERT_NE(card, nullptr);
  auto* dim = dynamic_cast<engine::LayerColor*>(card->getChildren().front());
  ASSERT_NE(dim, nullptr);
  // The negative z order draws the dimming layer behind the rest of the card's content.
  EXPECT_EQ(dim->getLocalZOrder(), -1);
  EXPECT_EQ(dim->getFillColor().a, 200);
  EXPECT_EQ(card->getCard()->getSpriteFrameName(), "bg_messagebox.png");
  EXPECT_EQ(card->getCard()->getContentSize(), engine::Size(1022, 648));
  EXPECT_EQ(card->getCard()->getPosition(), engine::Vec2(640, 360));

  engine::Label* title = labelWithText(card, "Thông tin người chơi");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->getFontSize(), 48);
  EXPECT_EQ(title->getTextColor(), engine::Color4B(170, 233, 250, 255));
  // The title is centred on the 1022 wide card (511) and sits at 0.9306 of its height of 648,
  // about 603 from the bottom.
  EXPECT_EQ(title->getPosition(), engine::Vec2(511, 0.9306f * 648));

  // The last amounts also check the grouping: 1234567 is shown as 1,234,567, with commas between
  // groups of three digits.
  for (const char* text : {"Tên người chơi:", "hoangminh88", "Số lần thắng:", "31", "Số lần thua:", "12",
                           "Cấp độ:", "Tổng số Chip:", "1,234,567", "Tổng số Zubo:", "9,876,543,210"}) {
    engine::Label* label = labelWithText(card, text);
    ASSERT_NE(label, nullptr) << text;
    EXPECT_EQ(label->getFontSize(), 28) << text;
  }
  ASSERT_NE(labelWithText(card, "ID: 918273"), nullptr);
  EXPECT_EQ(labelWithText(card, "ID: 918273")->getFontSize(), 28);
  ASSERT_NE(labelWithText(card, "VIP LEVEL 2"), nullptr);
  EXPECT_EQ(labelWithText(card, "VIP LEVEL 2")->getFontSize(), 32);

  // findByText matches picture names as well as label texts, which is how sprites are located
  // here.
  EXPECT_NE(harness.findByText("avatar_6.png"), nullptr);
  for (const char* picture : {"avatar_info_background.png", "avatar_user_blue.png", "avatar_id_black_bg.png",
                              "vip_level_background.png", "profile_line.png", "icon_chip.png",
                              "icon_zubo.png", "popup_content.png", "popup_horizontal_line.png"}) {
    EXPECT_NE(harness.findByText(picture), nullptr) << picture;
  }
  // The cast shows that the node carrying the star picture is the level widget itself, so its
  // label and bar can be read directly.
  auto* level = dynamic_cast<LevelProgressSprite*>(harness.findByText("img_star_icon.png"));
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->getLevelLabel()->getString(), "14");
  EXPECT_FLOAT_EQ(level->getProgressBar()->getPercentage(), 60.f);

  EXPECT_EQ(card->getCloseButton()->getSpriteFrameName(), "popup_button_yes.png");
  EXPECT_EQ(card->getCloseButton()->getPosition(), engine::Vec2(511, 0.12f * 648));
  // Searching from the button instead of the card proves that the text belongs to the button.
  engine::Label* close = labelWithText(card->getCloseButton(), "Đóng");
  ASSERT_NE(close, nullptr);
  EXPECT_EQ(close->getFontSize(), 44);
}

TEST_F(PlayerProfileLayerTest, SwallowsEveryTouch) {
  open();
  harness.tap(engine::Vec2(20, 20));    // outside the card
  harness.tap(engine::Vec2(640, 400));  // on the card
  EXPECT_EQ(roomTouches, 0);
  EXPECT_TRUE(sounds().empty());
  // The card is still there: neither tap, on it or beside it, dismisses it.
  EXPECT_EQ(host->getChildrenCount(), 1u);
}

TEST_F(PlayerProfileLayerTest, CloseButtonTintsAndClosesWhenLiftedOverIt) {
  PlayerProfileLayer* card = open();
  // Keeps the button alive after the card has been removed, so its colour can be read at the end.
  engine::RefPtr<engine::Node> button(card->getCloseButton());
  const engine::Vec2 centre = harness.worldCentre(button.get());
  harness.touchDown(centre);
  EXPECT_EQ(button->getColor(), engine::Color3B(166, 166, 166));
  harness.touchMove(engine::Vec2(centre.x, centre.y + 200));
  EXPECT_EQ(button->getColor(), engine::Color3B::white());
  // Pressed on the button but lifted 200 units above it, so the card stays. The tint already went
  // back to white when the finger left the button.
  harness.touchUp(engine::Vec2(centre.x, centre.y + 200));
  EXPECT_EQ(card->getParent(), host);

  harness.tapNode(button.get());
  EXPECT_EQ(host->getChildrenCount(), 0u);
  EXPECT_EQ(sounds(), std::vector<std::string>{"sfx_select.mp3"});
  // The tap that closes the card also clears the pressed tint.
  EXPECT_EQ(button->getColor(), engine::Color3B::white());
}

TEST_F(PlayerProfileLayerTest, AvatarWithoutPictureShowsNone) {
  // No picture exists for avatar 250. The card must open all the same, leaving the avatar out and
  // logging the id, whereas a null profile gives no card at all.
  PlayerProfileLayer* card = open(250);
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(harness.findByText("avatar_250.png"), nullptr);
  EXPECT_TRUE(harness.logContains("no picture for avatar id 250"));
  EXPECT_EQ(PlayerProfileLayer::create(nullptr), nullptr);
}

TEST_F(PlayerProfileLayerTest, Snapshot) {
  open();
  EXPECT_TRUE(harness.writeSnapshot(snapshotPath("player_profile.svg")));
}

}  // namespace
}  // namespace widgettest
