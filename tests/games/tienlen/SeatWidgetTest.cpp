// The seat widget, the card slot, the labelled button and the card back.
#include <gtest/gtest.h>

#include "core/JsonRead.h"
#include "engine/Clock.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "framework/widgets/SmallBannerSprite.h"
#include "games/tienlen/OpenCardNode.h"
#include "games/tienlen/PlayerCard.h"
#include "games/tienlen/PlayerInfoSprite.h"
#include "games/tienlen/RoomFixture.h"
#include "games/tienlen/TLMNButtonSprite.h"
#include "model/PlayerInfo.h"

using namespace roomtest;
using namespace TienLenMienNam;

namespace {

// Drives the widgets of an open room one at a time. The fixture opens the room and seats its
// players, after which seat index 0 is the account's own and indexes 1 to 3 follow the order of
// the player list. A test then feeds a widget either a whole player list through sendPlayers or a
// single record built by seat(). Effects that take time are checked by a harness.step() followed
// by harness.advance() with the seconds to pass.
class SeatWidgetTest : public RoomTest {
 protected:
  void SetUp() override {
    RoomTest::SetUp();
    openRoom();
    seatPlayers();
  }
  // A seat record read from a one-seat board.
  std::unique_ptr<PlayerCard> seat(const SeatSpec& spec) {
    // The spec goes through board JSON and PlayerCard::read, so a widget is given a record filled
    // by the parser and not one set field by field.
    BoardSpec board;
    board.seats = {spec};
    Json::Value root;
    jsonread::parse(boardJson(board), root);
    // Callers pass seat(...).get() from a temporary, so the record dies at the end of that
    // statement. A widget has to take what it needs during the call; a pointer kept for a later
    // frame would dangle.
    auto record = std::make_unique<PlayerCard>();
    record->read(root["listPlayerCards"][0]);
    return record;
  }
};

TEST_F(SeatWidgetTest, AnEmptySeatHidesAndTheNextPlayerShowsAfresh) {
  PlayerInfoSprite* widget = room->getPlayerInfoSprite(1);
  // Id 0 in the list stands for an empty seat, here at index 1.
  sendPlayers({{kMe, "Tôi"}, {0}, {33, "Ba"}, {44, "Bốn"}});
  EXPECT_FALSE(widget->isVisible());
  // The shown id falls back to -1 and not to the 0 of the empty entry, so no real player id can
  // match it when the seat fills again.
  EXPECT_EQ(widget->getShownPlayerId(), -1);
  sendPlayers({{kMe, "Tôi"}, {66, "Sáu", 1, false, 9, 12345}, {33, "Ba"}, {44, "Bốn"}});
  EXPECT_TRUE(widget->isVisible());
  EXPECT_EQ(widget->getNameLabel()->getString(), "Sáu");
  EXPECT_EQ(widget->getAvatar()->getSpriteFrameName(), "avatar_9.png");
  // 12345 is 12.345 thousand, shown with two decimals and a K as 12.35 K.
  EXPECT_EQ(widget->getMoneyLabel()->getString(), "12.35 K");
}

TEST_F(SeatWidgetTest, OwnerAndVipMarks) {
  PlayerSpec vip(77, "Bảy");  // a new player: the marks are set when the player changes
  vip.vipLevel = 2;
  sendPlayers({{kMe, "Tôi", 1, true}, vip, {33, "Ba"}, {44, "Bốn"}});
  EXPECT_TRUE(room->getPlayerInfoSprite(0)->getOwnerMark()->isVisible());
  EXPECT_FALSE(room->getPlayerInfoSprite(1)->getOwnerMark()->isVisible());
  EXPECT_TRUE(room->getPlayerInfoSprite(1)->getVipMark()->isVisible());
  // Seat 2 holds a player without a VIP level, which proves the mark follows the player's level
  // and is not switched on for the whole table.
  EXPECT_FALSE(room->getPlayerInfoSprite(2)->getVipMark()->isVisible());
}

TEST_F(SeatWidgetTest, WatchingPlayers) {
  // The 2 after the name marks a player as watching; the fourth player has none and stays in the
  // game.
  sendPlayers({{kMe, "Tôi", 2}, {22, "Hai", 2}, {33, "Ba", 2}, {44, "Bốn"}});
  PlayerInfoSprite* right = room->getPlayerInfoSprite(1);
  PlayerInfoSprite* top = room->getPlayerInfoSprite(2);
  EXPECT_EQ(right->getTitleLabel()->getString(), "Đang xem");
  // The caption's place depends on the seat: below the origin for index 1, left of it for index 2.
  EXPECT_LT(right->getTitleLabel()->getPositionY(), 0.f);
  EXPECT_LT(top->getTitleLabel()->getPositionX(), 0.f);
  EXPECT_EQ(right->getColor(), PlayerInfoSprite::WATCHING_TINT);
  engine::Label* status = room->getPlayerInfoSprite(0)->getStatusLabel();
  EXPECT_EQ(status->getString(), "Xin đợi ván mới bắt đầu.");
  harness.step();
  // The waiting text changes every 0.3 s and cycles through one, two and three dots, so after 0.9
  // s it is back at one.
  harness.advance(0.3f);
  EXPECT_EQ(status->getString(), "Xin đợi ván mới bắt đầu..");
  harness.advance(0.3f);
  EXPECT_EQ(status->getString(), "Xin đợi ván mới bắt đầu...");
  harness.advance(0.3f);
  EXPECT_EQ(status->getString(), "Xin đợi ván mới bắt đầu.");
  // Seating the players again without the watching state must undo both the text and the tint.
  seatPlayers();
  EXPECT_EQ(status->getString(), "");
  EXPECT_EQ(right->getColor(), engine::Color3B::white());
}

TEST_F(SeatWidgetTest, TurnRingAndTitle) {
  PlayerInfoSprite* widget = room->getPlayerInfoSprite(0);
  int timeOuts = 0;
  // The turn has 2 seconds left and, with loadPercent 50, starts from a half-full ring. The ring
  // empties from there at 25 points a second: 50 at the start, about 25 after one second, 0 after
  // two.
  SeatSpec spec(kMe, ACTION_LEAD_TURN, true, 2);
  spec.loadPercent = 50;
  widget->displayForPlayerCard(seat(spec).get(), [&] { ++timeOuts; });
  EXPECT_FLOAT_EQ(widget->getTurnRing()->getPercentage(), 50.f);
  EXPECT_EQ(widget->getNameLabel()->getString(), "Đang đánh");
  harness.step();
  harness.advance(1.f);
  EXPECT_NEAR(widget->getTurnRing()->getPercentage(), 25.f, 1.f);
  // Together with the first second this makes 2.05 s, just past the end of the turn, and the
  // callback must have run exactly once.
  harness.advance(1.05f);
  EXPECT_EQ(timeOuts, 1);
  // A pass ends the turn display: the ring drops to 0 and the name replaces the turn title in the
  // same label.
  widget->displayForPlayerCard(seat(SeatSpec(kMe, ACTION_PASS)).get(), nullptr);
  EXPECT_FLOAT_EQ(widget->getTurnRing()->getPercentage(), 0.f);
  EXPECT_EQ(widget->getNameLabel()->getString(), "Tôi");
}

TEST_F(SeatWidgetTest, APassOverlayStaysTwoSecondsWhenBackWithinOne) {
  PlayerInfoSprite* widget = room->getPlayerInfoSprite(1);
  SeatSpec passed(22, ACTION_PASS);
  passed.ignoredTurn = true;
  widget->displayForPlayerCard(seat(passed).get(), nullptr);
  EXPECT_TRUE(widget->getPassOverlay()->isVisible());
  // The player's next turn comes at once, well within a second of the pass, so the overlay is not
  // cut short and goes only when its two seconds of frame time are over.
  widget->displayForPlayerCard(seat(SeatSpec(22, ACTION_FOLLOW_TURN)).get(), nullptr);
  EXPECT_TRUE(widget->getPassOverlay()->isVisible());
  harness.step();
  harness.advance(2.f);
  EXPECT_FALSE(widget->getPassOverlay()->isVisible());

  widget->displayForPlayerCard(seat(passed).get(), nullptr);
  // Only the wall clock moves here and no frames run. The gap since the pass is now over a second,
  // so the next record hides the overlay at once.
  engine::WallClock::advanceForTesting(2);
  widget->displayForPlayerCard(seat(SeatSpec(22, ACTION_FOLLOW_TURN)).get(), nullptr);
  EXPECT_FALSE(widget->getPassOverlay()->isVisible());
}

TEST_F(SeatWidgetTest, ResultBannerAndExperience) {
  SeatSpec mine(kMe, ACTION_GAME_OVER);
  mine.rank = 1;
  mine.exp = 30;
  room->getPlayerInfoSprite(0)->showGameResult(seat(mine).get());
  // The cast yields null both for a missing banner and for a node of another type, so one check
  // covers the two.
  auto* banner = dynamic_cast<SmallBannerSprite*>(room->getPlayerInfoSprite(0)->getResultBanner());
  ASSERT_NE(banner, nullptr);
  EXPECT_TRUE(showsText("+30 exp"));
  SeatSpec other(22, ACTION_GAME_OVER);
  other.rank = 2;
  other.exp = 30;
  room->getPlayerInfoSprite(1)->showGameResult(seat(other).get());
  EXPECT_NE(room->getPlayerInfoSprite(1)->getResultBanner(), nullptr);
  // Both records carry 30 exp, yet the whole scene may hold just one such label: experience is
  // shown for the account's own seat and not for others.
  EXPECT_EQ(harness
                .findAll(
                    [](const engine::Node* n, const void*) {
                      auto* label = dynamic_cast<const engine::Label*>(n);
                      return label && label->getString() == "+30 exp";
                    },
                    nullptr)
                .size(),
            1u);
  // No rank, no banner.
  room->getPlayerInfoSprite(2)->showGameResult(seat(SeatSpec(33)).get());
  EXPECT_EQ(room->getPlayerInfoSprite(2)->getResultBanner(), nullptr);
  harness.step();
  harness.advance(5.f);
  // The banner and the experience text remove themselves; five seconds is long enough for both to
  // be gone.
  EXPECT_EQ(room->getPlayerInfoSprite(0)->getResultBanner(), nullptr);
  EXPECT_FALSE(showsText("+30 exp"));
}

TEST_F(SeatWidgetTest, ASecondEmotionReplacesTheFirst) {
  PlayerInfoSprite* widget = room->getPlayerInfoSprite(3);
  widget->showEmotion(1);
  engine::Node* first = widget->getChildByTag(PlayerInfoSprite::TAG_EMOTION);
  widget->showEmotion(2);
  engine::Node* second = widget->getChildByTag(PlayerInfoSprite::TAG_EMOTION);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  size_t count = 0;
  // A lookup by tag returns a single child, so it can't tell whether the first emotion is still
  // there beside the second. Counting the children with the tag can.
  for (engine::Node* child : widget->getChildren()) count += child->getTag() == PlayerInfoSprite::TAG_EMOTION;
  EXPECT_EQ(count, 1u);
  harness.step();
  harness.advance(3.1f);
  EXPECT_EQ(widget->getChildByTag(PlayerInfoSprite::TAG_EMOTION), nullptr);
}

TEST_F(SeatWidgetTest, ChatBubblesWrapAndOpenTowardTheTable) {
  PlayerInfoSprite* left = room->getPlayerInfoSprite(1);
  // The text has no spaces, so keeping to the 320 limit can't depend on breaks between words.
  left->showChatMessage(std::string(200, 'x'));
  engine::Node* bubble = left->getChildByTag(PlayerInfoSprite::TAG_CHAT_BUBBLE);
  ASSERT_NE(bubble, nullptr);
  EXPECT_LE(bubble->getContentSize().width, 320.f);
  EXPECT_FLOAT_EQ(bubble->getScaleX(), 1.f);
  room->getPlayerInfoSprite(0)->showChatMessage("chào");
  // A scale of -1 mirrors the bubble, so the own seat's opens to the opposite side from the one at
  // index 1.
  EXPECT_FLOAT_EQ(room->getPlayerInfoSprite(0)->getChildByTag(PlayerInfoSprite::TAG_CHAT_BUBBLE)->getScaleX(),
                  -1.f);
  harness.step();
  harness.advance(3.1f);
  EXPECT_EQ(left->getChildByTag(PlayerInfoSprite::TAG_CHAT_BUBBLE), nullptr);
}

TEST_F(SeatWidgetTest, CardSlotsSelectGreyAndHideNewCards) {
  OpenCardNode* slot = room->getHandSlot(0);
  Card fresh;
  Json::Value value;
  jsonread::parse(R"({"id": 9, "isNew": 1})", value);
  fresh.Deserialize(value);
  slot->displayForCard(&fresh);
  EXPECT_EQ(slot->getCardSprite()->getSpriteFrameName(), "card_9.png");
  // A new card already has its picture set but stays hidden; the card without isNew below is shown
  // straight away.
  EXPECT_FALSE(slot->getCardSprite()->isVisible());
  Card plain;
  jsonread::parse(R"({"id": 10})", value);
  plain.Deserialize(value);
  slot->displayForCard(&plain);
  EXPECT_TRUE(slot->getCardSprite()->isVisible());
  const float base = slot->getPositionY();
  slot->setIsSelected(true);
  harness.step();
  harness.advance(0.2f);
  // A selected card rises by a fifth of its height, so one 100 units tall would end 20 above the
  // slot.
  EXPECT_FLOAT_EQ(slot->getCardSprite()->getPositionY(),
                  base + 0.2f * slot->getCardSprite()->getBoundingBox().size.height);
  slot->setIsSelected(true);  // unchanged: nothing runs
  EXPECT_EQ(slot->getCardSprite()->getNumberOfRunningActions(), 0u);
  slot->setCardGray(true);
  EXPECT_EQ(slot->getCardSprite()->getColor(), engine::Color3B(64, 65, 66));
  // The sprite is positioned in the same space as the slot, so moving the slot has to move it too.
  // It lands exactly on the new position, without the lift, although the slot is still selected.
  slot->setPosition(engine::Vec2(5, 6));
  EXPECT_EQ(slot->getCardSprite()->getPosition(), engine::Vec2(5, 6));
  slot->displayForCard(nullptr);
  EXPECT_FALSE(slot->getCardSprite()->isVisible());
}

TEST_F(SeatWidgetTest, ButtonsAndCardBacks) {
  TLMNButtonSprite* button = room->getPassButton();
  EXPECT_EQ(button->getTextLabel()->getString(), "Bỏ lượt");
  EXPECT_EQ(room->getPlayButton()->getTextLabel()->getString(), "Đánh bài");
  button->setIsEnable(true);
  button->setShowActiveSign(true);
  EXPECT_TRUE(button->isActiveSignShown());
  // Disabling the button also takes away its active sign, so a sign is not left on a button that
  // can't be used.
  button->setIsEnable(false);
  EXPECT_FALSE(button->isActiveSignShown());
  EXPECT_NE(button->getColor(), engine::Color3B::white());
  TLMNHiddenCardSprite* back = room->getHiddenCardSprite(1);
  back->setRemainCards(4);
  back->increase();
  EXPECT_EQ(back->getCountLabel()->getString(), "5");
}

}  // namespace
