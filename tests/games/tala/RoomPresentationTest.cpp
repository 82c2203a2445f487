// The Tá Lả table on screen: where the seats, slots, pile and buttons stand, the slots the
// board fills (cut to their number), the deal, the flights of draws, eats with the rebalance
// of throws, throws and lay-downs, and the money labels, on the test clock.
#include <gtest/gtest.h>

#include "TaLaCardText.h"
#include "TalaRoomFixture.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "games/tala/CommonConstant.h"
#include "games/tala/PlayerInfoSprite.h"

using namespace talaroom;
using namespace TaLa;

namespace {

BoardSpec running(int myAction = ACTION_NONE, bool myTurn = false) {
  BoardSpec board;
  board.seats = {{kMe, myAction, myTurn, myTurn ? 20 : 0}, {22}, {33}, {44}};
  return board;
}

// Empty slots are skipped, so an empty text means that no slot holds a card. The text gives the
// order of the cards but not which slot each one stands in.
std::string shown(const std::vector<OpenCardNode*>& slots) {
  CardList cards;
  for (const OpenCardNode* slot : slots)
    if (slot->getCard()) cards.push_back(slot->getCard());
  return talatext::names(cards);
}

class TalaRoomPresentationTest : public TalaRoomTest {
 protected:
  engine::Size win() const { return engine::Director::getInstance()->getWinSize(); }
  // Half a point of tolerance absorbs the float rounding of fractions multiplied by the window
  // size.
  void expectAt(const engine::Node* node, float x, float y) const {
    EXPECT_NEAR(node->getPositionX(), x, 0.5f);
    EXPECT_NEAR(node->getPositionY(), y, 0.5f);
  }
};

TEST_F(TalaRoomPresentationTest, SeatsSlotsPileAndButtonsStandWhereTheTableHasThem) {
  openRoom();
  const engine::Size w = win();
  const engine::Size hidden = CommonConstant::HIDDEN_CARD_SIZE;
  // Fractions of the window size, one pair per seat in the order local, right, top, left.
  const float seats[4][2] = {{0.1328f, 0.1295f}, {0.936f, 0.6066f}, {0.5688f, 0.8677f}, {0.0657f, 0.6086f}};
  const float throws[4][2] = {{0.6227f, 0.3687f}, {0.6492f, 0.7746f}, {0.2461f, 0.7045f}, {0.2703f, 0.3659f}};
  const float grids[4][2] = {{0.4641f, 0.475f}, {0.6586f, 0.68f}, {0.3422f, 0.8f}, {0.1961f, 0.6028f}};
  // Throw slots overlap by half a card, so the fourth starts 1.5 card widths right of the first.
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    expectAt(room->getPlayerInfoSprite(i), seats[i][0] * w.width, seats[i][1] * w.height);
    ASSERT_EQ(room->getThrowSlots(i).size(), 4u);
    for (int k = 0; k < 4; ++k)
      expectAt(room->getThrowSlots(i)[static_cast<size_t>(k)],
               throws[i][0] * w.width + k * 0.5f * hidden.width, throws[i][1] * w.height);
    // The top seat's grid starts half a card width to the right of its listed fraction; the other
    // three start exactly on theirs.
    const float x1 = grids[i][0] * w.width + (i == 2 ? 0.5f * hidden.width : 0.f);
    // Rows step down by half a card height. Checking slot 12 covers the spacing of the whole row:
    // 12 half widths put it six card widths from the first.
    for (int r = 0; r < 3; ++r) {
      ASSERT_EQ(room->getWinRow(i, r).size(), 13u);
      expectAt(room->getWinRow(i, r)[12], x1 + 12 * 0.5f * hidden.width,
               grids[i][1] * w.height - r * 0.5f * hidden.height);
    }
  }
  // The local seat has neither a card back nor slots for eaten cards.
  EXPECT_EQ(room->getCardBack(0), nullptr);
  EXPECT_TRUE(room->getScoreSlots(0).empty());
  // Card backs stand on the inner side of each widget: to the right for the left seat, to the left
  // for the right and top seats.
  for (int i = 1; i < 4; ++i) {
    const float widget = room->getPlayerInfoSprite(i)->getPositionX();
    if (i == 3)
      EXPECT_GT(room->getCardBack(i)->getPositionX(), widget);
    else
      EXPECT_LT(room->getCardBack(i)->getPositionX(), widget);
    EXPECT_EQ(room->getScoreSlots(i).size(), 3u);
    EXPECT_EQ(room->getLooseSlots(i).size(), 10u);
    EXPECT_TRUE(room->getLooseSlots(i)[0]->isCardGray());
  }
  expectAt(room->getCardSet(), 0.5f * w.width, 0.62f * w.height);
  EXPECT_FALSE(room->getCardSet()->isVisible());
  const engine::Size button = room->getReorderButton()->getContentSize();
  // Both edges keep a margin of 10, and the position is the button's centre, hence the half sizes.
  expectAt(room->getReorderButton(), w.width - button.width / 2 - 10, button.height / 2 + 10);
  EXPECT_GT(room->getPlayButton()->getPositionY(), room->getReorderButton()->getPositionY() + button.height);
  EXPECT_EQ(room->getReorderButton()->getTextLabel()->getString(), "Xếp bài");
  EXPECT_TRUE(room->getPlayButton()->isActiveSignShown());
  EXPECT_FALSE(room->getPlayButton()->isVisible());
  EXPECT_FALSE(room->getEatMarker()->isVisible());
}

// With one seat empty, the local player gets ten cards and the two others nine each: 10 + 9 + 9 =
// 28.
TEST_F(TalaRoomPresentationTest, ADealForThreeSeatsSendsTwentyEightCardsAndEndsAfterThreePointOneSeconds) {
  openRoom();
  seatFourPlayers();
  BoardSpec board = running(ACTION_NEED_TO_THROW_CARD, true);
  // Player id 0 makes the seat empty, so it must get no dealt cards and no card back at the end.
  board.seats[2].playerId = 0;
  sendBoard(board);
  send(64, privateCardsJson("3S 4S 5S 9H 9D 7C 8C KC 2D JS", true));
  harness.step();
  const unsigned sound = room->getDealSoundId();
  ASSERT_NE(sound, 0u);
  // Flying cards are told apart from the room's other direct children only by their z-order, so
  // they must be counted while they are still in the air.
  size_t flying = 0;
  for (engine::Node* child : room->getChildren())
    if (child->getLocalZOrder() == cards::DealAnimation::Z_FLYING_CARD) ++flying;
  EXPECT_EQ(flying, 28u);
  // The deal sound serves as the end mark: still playing after 3.0 seconds, stopped 0.15 seconds
  // later.
  harness.advance(3.0f);
  EXPECT_TRUE(engine::AudioEngine::getInstance()->isEffectPlaying(sound));
  harness.advance(0.15f);
  EXPECT_FALSE(engine::AudioEngine::getInstance()->isEffectPlaying(sound));
  EXPECT_TRUE(room->getCardBack(1)->isVisible());
  EXPECT_FALSE(room->getCardBack(2)->isVisible());
}

TEST_F(TalaRoomPresentationTest, ListsLongerThanTheirSlotsAreCut) {
  openRoom();
  seatFourPlayers();
  send(64, privateCardsJson("3S", false));
  BoardSpec board = running(ACTION_NEED_TO_THROW_CARD, true);
  // A reconnecting board fills the slots directly, with no flights, which is why the slots are
  // read without advancing the clock.
  board.reconnect = true;
  // Six throws meet four slots and four eaten cards meet three; in both the first cards are kept
  // and the rest dropped.
  board.seats[1].throwCards = "AS 2S 3S 4S 5S 6S";
  board.seats[1].scoreCards = "AH 2H 3H 4H";
  // Four phỏm for three rows: the fourth has no row, while the third must still be whole. The
  // thirteen-card run on the next seat just fills a row and must not be cut.
  board.seats[2].winCardSets = {"AC 2C 3C", "AD 2D 3D", "4C 5C 6C", "4D 5D 6D"};
  board.seats[3].winCardSets = {"AS 2S 3S 4S 5S 6S 7S 8S 9S 10S JS QS KS"};
  sendBoard(board);
  EXPECT_EQ(shown(room->getThrowSlots(1)), "AS 2S 3S 4S");
  EXPECT_EQ(shown(room->getScoreSlots(1)), "AH 2H 3H");
  EXPECT_EQ(shown(room->getWinRow(2, 2)), "4C 5C 6C");
  EXPECT_EQ(shown(room->getWinRow(3, 0)).size(),
            std::string("AS 2S 3S 4S 5S 6S 7S 8S 9S 10S JS QS KS").size());
  // Lists that are too long are cut quietly and do not count as an unreadable board.
  EXPECT_FALSE(systemErrorShown());
}

TEST_F(TalaRoomPresentationTest, AThrowWithoutMovingTimeLandsAtOnce) {
  startGame("3S 4S", running());
  BoardSpec board = running(ACTION_NEED_TO_GET_CARD, true);
  board.seats[3].cardAction = ACTION_THROW_CARD;
  // A negative moving time stands for no flight, so two steps without advancing the clock are
  // enough for the card to be in its slot.
  board.seats[3].movingTime = -1.f;
  board.seats[3].actionCards = {"QH"};
  board.seats[3].throwCards = "QH";
  sendBoard(board);
  harness.step();
  harness.step();
  EXPECT_EQ(shown(room->getThrowSlots(3)), "QH");
}

TEST_F(TalaRoomPresentationTest, AnEatTakesTheDiscardAndRebalancesTheThrows) {
  BoardSpec before = running();
  before.seats[0].throwCards = "JS";
  before.seats[2].throwCards = "QH";
  before.seats[3].throwCards = "KD";
  startGame("3S 4S", before);
  // Sent again as a reconnection, the board puts the three throws straight into their slots,
  // giving the eat below a known start.
  before.reconnect = true;
  sendBoard(before);
  ASSERT_EQ(shown(room->getThrowSlots(0)), "JS");
  BoardSpec eat = running();
  eat.seats[1].cardAction = ACTION_SCORE_CARD;
  eat.seats[1].actionCards = {"JS"};
  eat.seats[1].scoreCards = "JS";
  // The board after the eat already holds the final lists: QH has gone from the top seat to the
  // local seat, whose JS was eaten, and KD stays where it was.
  eat.seats[2].throwCards = "";
  eat.seats[0].throwCards = "QH";
  eat.seats[3].throwCards = "KD";
  // The moved throw names player 22, who is the eater at seat 1.
  eat.seats[2].compensationUserId = 22;
  sendBoard(eat);
  // The eaten card left the local seat's slot; the top seat's throw moves over to it.
  EXPECT_EQ(shown(room->getThrowSlots(0)), "");
  EXPECT_EQ(shown(room->getThrowSlots(2)), "");
  // Until the flights land, QH is in neither throw slot; 0.35 seconds is enough for both the eaten
  // card and the moved throw to arrive.
  harness.advance(0.35f);
  EXPECT_EQ(shown(room->getThrowSlots(0)), "QH");
  EXPECT_EQ(shown(room->getScoreSlots(1)), "JS");
}

TEST_F(TalaRoomPresentationTest, ALayDownFillsTheNextGridRowGreysTheThrowsAndEmptiesTheEatenCards) {
  BoardSpec before = running();
  before.reconnect = true;
  before.seats[2].throwCards = "KD";
  before.seats[2].scoreCards = "9C";
  // One phỏm is already on the table, so the new one must go to row 1 and leave row 0 alone.
  before.seats[2].winCardSets = {"AC 2C 3C"};
  startGame("3S 4S", before);
  BoardSpec lay = running();
  lay.seats[2].cardAction = ACTION_SHOW_CARD;
  lay.seats[2].throwCards = "KD";
  // The action lists both phỏm, old and new. It names 9C without the eaten mark, which appears
  // only in winCardSets, and the filled row must show it.
  lay.seats[2].actionCards = {"AC 2C 3C", "9C 9H 9D"};
  lay.seats[2].winCardSets = {"AC 2C 3C", "9C* 9H 9D"};
  sendBoard(lay);
  // Greying the throws and clearing the eaten cards happen at once; only the laid cards need time
  // to fly.
  EXPECT_TRUE(room->getThrowSlots(2)[0]->isCardGray());
  EXPECT_EQ(shown(room->getScoreSlots(2)), "");
  harness.advance(0.35f);
  EXPECT_EQ(shown(room->getWinRow(2, 0)), "AC 2C 3C");
  EXPECT_EQ(shown(room->getWinRow(2, 1)), "9C* 9H 9D");
}

TEST_F(TalaRoomPresentationTest, ASecondMoneyChangeForASeatStartsOneSecondLater) {
  startGame("3S 4S", running());
  BoardSpec end = running(ACTION_END_GAME);
  end.seats[1].moneyAdd = "+1,000";
  sendBoard(end);
  // The same change sent twice must queue a second label and not replace the first.
  sendBoard(end);
  std::vector<engine::Label*> labels;
  // Labels are found by the tag base plus the seat index, here seat 1, and come in the order they
  // were added.
  for (engine::Node* child : room->getChildren())
    if (child->getTag() == TalaRoomScene::TAG_MONEY_LABEL + 1)
      labels.push_back(dynamic_cast<engine::Label*>(child));
  ASSERT_EQ(labels.size(), 2u);
  // At 0.75 seconds the first label is clearly visible and the second still fully transparent; at
  // 1.75 the second has appeared.
  harness.advance(0.75f);
  EXPECT_GT(labels[0]->getOpacity(), 200);
  EXPECT_EQ(labels[1]->getOpacity(), 0);
  harness.advance(1.f);
  EXPECT_GT(labels[1]->getOpacity(), 200);
}

TEST_F(TalaRoomPresentationTest, ResultBannersStayLongerForAnEndingThanForAShowResult) {
  startGame("3S 4S", running());
  // Seat 0 ends the game while seat 1 only shows a result, so one board starts both banner
  // durations together.
  BoardSpec end = running(ACTION_END_GAME);
  end.seats[0].rank = 1;
  end.seats[1].cardAction = ACTION_SHOW_RESULT;
  end.seats[1].rank = 2;
  sendBoard(end);
  harness.advance(0.35f);
  ASSERT_NE(room->getPlayerInfoSprite(0)->getResultBanner(), nullptr);
  ASSERT_NE(room->getPlayerInfoSprite(1)->getResultBanner(), nullptr);
  // The checks fall at 0.35, 2.85 and 5.45 seconds: the show-result banner is gone by the second,
  // the ending banner only by the third.
  harness.advance(2.5f);
  EXPECT_NE(room->getPlayerInfoSprite(0)->getResultBanner(), nullptr);
  EXPECT_EQ(room->getPlayerInfoSprite(1)->getResultBanner(), nullptr);
  harness.advance(2.6f);
  EXPECT_EQ(room->getPlayerInfoSprite(0)->getResultBanner(), nullptr);
}

}  // namespace
