// Where the Tiến Lên room puts its widgets and how it animates a game, on the test clock.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/AudioEngine.h"
#include "engine/Label.h"
#include "framework/widgets/EffectSprite.h"
#include "games/tienlen/CommonConstant.h"
#include "games/tienlen/OpenCardNode.h"
#include "games/tienlen/PlayerInfoSprite.h"
#include "games/tienlen/RoomFixture.h"
#include "games/tienlen/TLMNButtonSprite.h"

using namespace roomtest;
using namespace TienLenMienNam;

namespace {

// Takes one suit from 1 to 13, which gives thirteen different cards, exactly a full hand.
std::vector<int> thirteen(int suit) {
  std::vector<int> ids;
  for (int number = 1; number <= 13; ++number) ids.push_back(card(number, suit));
  return ids;
}

// Opens and seats the room before each test but sends no board, so a test decides itself when the
// game starts. The helpers then play boards on top of that.
class RoomPresentationTest : public RoomTest {
 protected:
  void SetUp() override {
    RoomTest::SetUp();
    openRoom();
    seatPlayers();
    win = harness.winSize();
  }
  // Another seat plays these cards, on a started game.
  void otherPlays(const std::vector<int>& ids, int setType) {
    // Player 22 at seat 1 plays and the turn moves to 33. The cards stand both in the latest cards
    // and in the seat's action cards; the set type is the caller's and isn't checked against the
    // cards here.
    BoardSpec board;
    board.latestCards = ids;
    board.latestCardSetType = setType;
    board.latestPlayerId = 22;
    board.seats = {
        {kMe, ACTION_FOLLOW_TURN}, {22, ACTION_PLAY_CARDS}, {33, ACTION_FOLLOW_TURN, true, 20}, {44}};
    board.seats[1].actionCards = {ids};
    sendBoard(board);
  }
  void startGame() {
    BoardSpec board;
    board.seats = {{kMe, ACTION_LEAD_TURN, true, 20}, {22}, {33}, {44}};
    sendBoard(board);
    // The first running board only marks the game as started; the repeat is the one that sets up
    // turns and buttons.
    sendBoard(board);
  }

  engine::Size win;
};

TEST_F(RoomPresentationTest, SeatsButtonsAndHandStandWhereTheTableHasThem) {
  // Seat centres as fractions of the window, starting with the local seat and going on to right,
  // top and left.
  const engine::Vec2 seats[4] = {
      {0.1328f, 0.1295f}, {0.936f, 0.6066f}, {0.5688f, 0.8677f}, {0.0657f, 0.6086f}};
  for (int i = 0; i < 4; ++i) {
    const engine::Vec2 at = room->getPlayerInfoSprite(i)->getPosition();
    EXPECT_NEAR(at.x, seats[i].x * win.width, 0.01f) << i;
    EXPECT_NEAR(at.y, seats[i].y * win.height, 0.01f) << i;
  }
  // Card backs beside the widgets: right and top seats on the left, the left seat on the right.
  for (int i : {1, 2})
    EXPECT_LT(room->getHiddenCardSprite(i)->getPositionX(), room->getPlayerInfoSprite(i)->getPositionX());
  EXPECT_GT(room->getHiddenCardSprite(3)->getPositionX(), room->getPlayerInfoSprite(3)->getPositionX());
  for (int i = 1; i < 4; ++i) {
    EXPECT_FLOAT_EQ(room->getHiddenCardSprite(i)->getPositionY(),
                    room->getPlayerInfoSprite(i)->getPositionY());
    EXPECT_NEAR(room->getHiddenCardSprite(i)->getBoundingBox().size.width,
                CommonConstant::HIDDEN_CARD_SIZE.width, 0.01f);
  }
  // Open-card rows: the top seat's runs left to right, the side seats' top to bottom.
  const auto& top = room->getOpenCardRow(2);
  ASSERT_EQ(top.size(), 13u);
  // Neighbours lie half a card width apart, so thirteen cards span 12 × 0.5 = 6 widths. Starting 6
  // widths left of the card back puts the last card's centre exactly on it.
  EXPECT_NEAR(top[0]->getPositionX(),
              room->getHiddenCardSprite(2)->getPositionX() - 6 * CommonConstant::DUST_CARD_SIZE.width, 0.01f);
  EXPECT_NEAR(top[1]->getPositionX() - top[0]->getPositionX(), CommonConstant::DUST_CARD_SIZE.width / 2,
              0.01f);
  const auto& right = room->getOpenCardRow(1);
  // Twelve half-height steps make 6 heights. Starting 3 above the middle ends 3 below it, so the
  // column is centred in the window.
  EXPECT_NEAR(right[0]->getPositionY(), win.height / 2 + 3 * CommonConstant::DUST_CARD_SIZE.height, 0.01f);
  EXPECT_NEAR(right[0]->getPositionY() - right[1]->getPositionY(), CommonConstant::DUST_CARD_SIZE.height / 2,
              0.01f);
  // The local seat has no open-card row; its cards are shown in the hand slots.
  EXPECT_TRUE(room->getOpenCardRow(0).empty());
  EXPECT_TRUE(right[0]->isCardGray());

  TLMNButtonSprite* pass = room->getPassButton();
  EXPECT_FLOAT_EQ(pass->getPositionY(), 0.35f * win.height);
  // Pass and play stand one button width left and right of the centre, which leaves a full button
  // width free between them.
  EXPECT_FLOAT_EQ(pass->getPositionX(), 0.5f * win.width - pass->getContentSize().width);
  EXPECT_FLOAT_EQ(room->getPlayButton()->getPositionX(), 0.5f * win.width + pass->getContentSize().width);
  engine::Sprite* reorder = room->getReorderButton();
  EXPECT_FLOAT_EQ(reorder->getPositionX(), win.width - reorder->getContentSize().width / 2 - 10);
  EXPECT_FLOAT_EQ(reorder->getPositionY(), reorder->getContentSize().height / 2 + 10);
  EXPECT_EQ(room->getDeck()->getPosition(), engine::Vec2(0.5f * win.width, 0.62f * win.height));
  EXPECT_EQ(room->getStartButton()->getPosition(), engine::Vec2(0.5f * win.width, 0.4f * win.height));
  EXPECT_GT(room->getCountDownLabel()->getPositionY(), room->getStartButton()->getPositionY());
  EXPECT_GT(room->getStatusText()->getPositionY(), room->getCountDownLabel()->getPositionY());

  engine::Sprite* back = room->getBackButton();
  EXPECT_FLOAT_EQ(back->getPositionX(), back->getContentSize().width / 2 + 10);
  EXPECT_FLOAT_EQ(back->getPositionY(), win.height - 5 - back->getContentSize().height / 2);
  EXPECT_FLOAT_EQ(room->getChatButton()->getPositionX(), win.width - 10 - back->getContentSize().width / 2);

  for (int i = 0; i < 13; ++i) {
    // The expected place comes from the hand manager's own formula, so this checks that the room
    // uses it, not the formula's numbers. The two checks after the loop test the result against
    // the neighbouring widgets.
    const engine::Vec2 slot =
        PrivateCardManager::getSlotPosition(i, win, CommonConstant::OPEN_CARD_SIZE.width, 1.f);
    EXPECT_EQ(room->getHandSlot(i)->getPosition(), slot) << i;
  }
  // The hand row starts right of the local seat and stays clear of the play buttons.
  const engine::Rect mine = room->getPlayerInfoSprite(0)->getBoundingBox();
  // The one unit subtracted lets the first card touch or barely overlap the seat's edge.
  EXPECT_GT(room->getHandSlot(0)->getPositionX() - CommonConstant::OPEN_CARD_SIZE.width / 2,
            mine.origin.x + mine.size.width - 1);
  EXPECT_LT(room->getHandSlot(0)->getPositionY() + CommonConstant::OPEN_CARD_SIZE.height / 2,
            pass->getPositionY() - pass->getContentSize().height / 2);
}

TEST_F(RoomPresentationTest, AFourPlayerDealTakesFiftyTwoSteps) {
  BoardSpec board;
  board.seats = {{kMe, ACTION_LEAD_TURN, true, 20}, {22}, {33}, {44}};
  sendBoard(board);
  // The true flag asks for the animated deal. With false the cards are simply put into the hand.
  send(64, privateCardsJson(thirteen(0), true));
  // Sets the zero point for runTo, so the times below count from the start of the deal.
  mark();
  EXPECT_TRUE(room->isDealing());
  EXPECT_TRUE(room->getDeck()->isVisible());
  const unsigned sound = room->getDealSoundId();
  ASSERT_NE(sound, 0u);
  EXPECT_TRUE(engine::AudioEngine::getInstance()->isEffectPlaying(sound));
  runTo(0.35f);
  // Step k leaves at k × 0.1 s and lands 0.3 s later. Step 0 goes to the local seat, which leads,
  // so seat 1 gets step 1 at 0.1 + 0.3 = 0.4 s.
  EXPECT_EQ(room->getHiddenCardSprite(1)->getRemainCards(), 0);
  runTo(0.45f);
  EXPECT_EQ(room->getHiddenCardSprite(1)->getRemainCards(), 1);  // step 1 landed at 0.4 s
  EXPECT_TRUE(room->getHiddenCardSprite(1)->isVisible());
  // The left seat's first card is step 3, which lands at 0.6 s; its card back stays hidden until
  // then.
  EXPECT_FALSE(room->getHiddenCardSprite(3)->isVisible());
  // The last card (step 51, to the left seat) leaves at 5.1 s and lands at 5.4 s.
  runTo(5.35f);
  // The badges count the three other seats, 3 × 13 = 39. At 5.35 s step 50 has landed (5.3 s) and
  // step 51 hasn't, hence 38.
  EXPECT_EQ(badgeTotal(), 38);
  runTo(5.45f);
  EXPECT_EQ(badgeTotal(), 39);
  // The sound belongs to the whole deal and ends at 52 × 0.1 + 0.3 = 5.5 s, slightly after the
  // last landing.
  EXPECT_TRUE(engine::AudioEngine::getInstance()->isEffectPlaying(sound));
  // At 5.5 s the hand gathers at slot 0, then card i opens after 0.15 + (i + 1) × 0.1 s.
  runTo(5.55f);
  EXPECT_FALSE(engine::AudioEngine::getInstance()->isEffectPlaying(sound));
  EXPECT_FALSE(room->getDeck()->isVisible());
  PrivateCardManager* hand = room->getPrivateCardManager();
  // Card 0 opens at 5.5 + 0.15 + 0.1 = 5.75 s, so it's checked 0.05 s before and after that. Card
  // 1 follows at 5.85 s and must still be new at the second check.
  runTo(5.5f + 0.25f - 0.05f);
  EXPECT_TRUE(hand->getListPrivateCards()[0]->isNew());
  runTo(5.5f + 0.25f + 0.05f);
  EXPECT_FALSE(hand->getListPrivateCards()[0]->isNew());
  EXPECT_TRUE(hand->getListPrivateCards()[1]->isNew());
  EXPECT_TRUE(room->isDealing());
  // Card 12 opens last, at 5.5 + 0.15 + 1.3 = 6.95 s. Dealing ends only then, and the buttons come
  // back with it.
  runTo(5.5f + 0.15f + 1.3f + 0.05f);
  EXPECT_FALSE(room->isDealing());
  for (const Card* c : hand->getListPrivateCards()) EXPECT_FALSE(c->isNew());
  for (int i = 0; i < 13; ++i) EXPECT_TRUE(room->getHandSlot(i)->getCardSprite()->isVisible()) << i;
  EXPECT_TRUE(room->getReorderButton()->isVisible());
  EXPECT_TRUE(room->getPlayButton()->isVisible());
  EXPECT_TRUE(harness.logContains("TLMNRoomScene::finishOpenPrivateCardEffect"));
}

TEST_F(RoomPresentationTest, ASpectatorSeesTheDealToTheActiveSeats) {
  BoardSpec board;
  // The local player watches and the last seat is empty, since player id 0 means nobody. That
  // leaves players 22 and 33 as the active seats.
  board.seats = {{kMe}, {22, ACTION_LEAD_TURN, true, 20}, {33}, {0}};
  board.seats[0].spectator = true;
  sendBoard(board);
  send(64, privateCardsJson({}, true));
  mark();
  EXPECT_TRUE(room->isDealing());
  // Two active seats: 26 steps, the end at 26 × 0.1 + 0.3 s.
  runTo(2.85f);
  EXPECT_TRUE(room->isDealing());
  // 26 × 0.1 + 0.3 = 2.9 s. With no hand to open, the deal is over at that moment instead of going
  // on to the opening stage.
  runTo(2.95f);
  EXPECT_FALSE(room->isDealing());
  EXPECT_FALSE(room->getDeck()->isVisible());
  EXPECT_EQ(room->getDealSoundId(), 0u);
  EXPECT_EQ(room->getHiddenCardSprite(1)->getRemainCards(), 13);
  EXPECT_EQ(room->getHiddenCardSprite(2)->getRemainCards(), 13);
}

TEST_F(RoomPresentationTest, ABoardWithoutTurnOrActiveSeatsDealsWithoutDividing) {
  BoardSpec board;
  board.seats = {{kMe}, {22}, {33}, {44}};
  // With each seat a spectator and nobody on turn, there's no seat to start from and the number of
  // active seats is zero, which must not be used as a divisor.
  for (auto& seat : board.seats) seat.spectator = true;
  sendBoard(board);
  send(64, privateCardsJson(thirteen(1), true));
  // The animation is skipped: the room isn't dealing right after the event, and the hand is
  // already visible without a single frame having passed.
  EXPECT_FALSE(room->isDealing());
  EXPECT_TRUE(room->getHandSlot(12)->getCardSprite()->isVisible());
}

TEST_F(RoomPresentationTest, PlaysLieInARowAroundARandomPoint) {
  startGame();
  const float w = CommonConstant::HIDDEN_CARD_SIZE.width;
  // An odd and an even count, because the middle card, count / 2, has the same number of cards on
  // both sides only when the count is odd.
  for (size_t count : {5u, 4u}) {
    SCOPED_TRACE(count);
    std::vector<int> run;
    for (size_t i = 0; i < count; ++i) run.push_back(card(static_cast<int>(4 + i), 0));
    // The restart empties the table, so the current round holds just this run. The game then has
    // to be started again before a play is shown.
    send(66, "");
    startGame();
    otherPlays(run, CARD_SET_SEQUENCE);
    mark();
    // Cards leave 0.05 s apart and fly for 0.3 s; another 0.05 s is margin. Five cards need 0.6 s,
    // four need 0.55 s.
    runTo(0.05f * static_cast<float>(count) + 0.3f + 0.05f);
    const auto& cards = room->getCurrentRoundCards();
    ASSERT_EQ(cards.size(), count);
    // Index 2 is the anchor for both counts and the step is w / 2. Card 0 is therefore 2 × w / 2 =
    // w to the left. The last of five is w to the right, and the last of four only w / 2.
    const float xc = cards[count / 2]->getPositionX();
    // The point is random, so only its range can be checked: 0.45 to 0.55 of the width and 0.5 to
    // 0.6 of the height.
    EXPECT_GE(xc, 0.45f * win.width);
    EXPECT_LE(xc, 0.55f * win.width);
    EXPECT_NEAR(cards[0]->getPositionX(), xc - w, 0.01f);
    EXPECT_NEAR(cards[count - 1]->getPositionX(), count == 5 ? xc + w : xc + w / 2, 0.01f);
    EXPECT_GE(cards[0]->getPositionY(), 0.5f * win.height);
    EXPECT_LE(cards[0]->getPositionY(), 0.6f * win.height);
    EXPECT_NEAR(cards[0]->getBoundingBox().size.width, w, 0.01f);
  }
}

TEST_F(RoomPresentationTest, ALeadClosesTheRoundAndTheNextThrowTurnsItDown) {
  startGame();
  otherPlays({card(7, 0)}, CARD_SET_SINGLE);
  EXPECT_EQ(room->getCurrentRoundCards().size(), 1u);
  // Keeps hold of this one sprite, to show that the same object moves to the previous round
  // instead of being replaced.
  engine::Sprite* first = room->getCurrentRoundCards()[0].get();
  BoardSpec lead;
  lead.seats = {{kMe}, {22}, {33, ACTION_LEAD_TURN, true, 20}, {44}};
  sendBoard(lead);
  ASSERT_EQ(room->getPreviousRoundCards().size(), 1u);
  EXPECT_TRUE(room->getCurrentRoundCards().empty());
  // Closing the round only darkens the card and leaves it face up. It's turned down when the next
  // play is thrown.
  EXPECT_EQ(first->getColor(), engine::Color3B(64, 65, 66));
  otherPlays({card(9, 0)}, CARD_SET_SINGLE);
  EXPECT_EQ(first->getSpriteFrameName(), "Tala_hidden_player_cards.png");
}

TEST_F(RoomPresentationTest, SpecialSetsShowTheirEffect) {
  struct Case {
    std::vector<int> cards;
    int setType;
    int effect;  // -1: none
  };
  // Among singles, pairs and triples the tested effects are for sets of 2s: a pair of 2s has one
  // and a pair of aces has none. A single 2 shows nothing either.
  const std::vector<Case> cases = {
      {{card(2, 0)}, CARD_SET_SINGLE, -1},
      {{card(2, 0), card(2, 1)}, CARD_SET_PAIR, EFFECT_DOIHAI},
      {{card(1, 0), card(1, 1)}, CARD_SET_PAIR, -1},
      {{card(2, 0), card(2, 1), card(2, 3)}, CARD_SET_TRIPLE, EFFECT_BAHAI},
      {{card(9, 0), card(9, 1), card(9, 2), card(9, 3)}, CARD_SET_FOUR_OF_A_KIND, EFFECT_TUQUY},
      {{card(3, 0), card(3, 1), card(4, 0), card(4, 1), card(5, 0), card(5, 1)},
       CARD_SET_THREE_PAIR_SEQUENCE,
       EFFECT_BADOITHONG},
      {{card(3, 0), card(3, 1), card(4, 0), card(4, 1), card(5, 0), card(5, 1), card(6, 0), card(6, 1)},
       CARD_SET_FOUR_PAIR_SEQUENCE,
       EFFECT_BONDOITHONG},
  };
  startGame();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.effect);
    otherPlays(c.cards, c.setType);
    const auto shown = effects();
    if (c.effect < 0) {
      EXPECT_TRUE(shown.empty());
    } else {
      ASSERT_EQ(shown.size(), 1u);
      EXPECT_EQ(shown[0]->getEffect(), c.effect);
      EXPECT_FLOAT_EQ(shown[0]->getScale(), 0.7f);
      EXPECT_EQ(shown[0]->getAnchorPoint(), engine::Vec2(0.5f, 0.f));
      // The effect starts fully transparent and is checked before any frame runs.
      EXPECT_EQ(shown[0]->getOpacity(), 0);
    }
    // Lets the effect run out, so the next case can expect exactly one, or none, of its own.
    harness.advance(2.5f);
    EXPECT_TRUE(effects().empty());
  }
}

TEST_F(RoomPresentationTest, MoneyLabelsRiseFromTheirSeats) {
  startGame();
  BoardSpec board;
  board.seats = {
      {kMe, ACTION_FOLLOW_TURN}, {22, ACTION_FOLLOW_TURN}, {33, ACTION_FOLLOW_TURN, true, 10}, {44}};
  // Seats 0 and 2 get a change and seat 1 none, so seat 1 must have no label. The sign picks the
  // font: "+" the winning one, "-" the losing one.
  board.seats[0].moneyAdd = "+2,000";
  board.seats[2].moneyAdd = "-500";
  sendBoard(board);
  auto* mine = dynamic_cast<engine::Label*>(room->getChildByTag(TLMNRoomScene::TAG_MONEY_LABEL + 0));
  auto* top = dynamic_cast<engine::Label*>(room->getChildByTag(TLMNRoomScene::TAG_MONEY_LABEL + 2));
  ASSERT_NE(mine, nullptr);
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(room->getChildByTag(TLMNRoomScene::TAG_MONEY_LABEL + 1), nullptr);
  EXPECT_EQ(mine->getFontName(), "win_money.fnt");
  EXPECT_EQ(top->getFontName(), "lose_money.fnt");
  EXPECT_EQ(mine->getOpacity(), 0);
  const float startMine = mine->getPositionY(), startTop = top->getPositionY();
  // The local label starts at a fixed height, while the top seat's starts at its card back. From
  // there they move in opposite directions: the local one up, the top one down.
  EXPECT_FLOAT_EQ(startMine, 0.1215f * win.height);
  EXPECT_FLOAT_EQ(startTop, room->getHiddenCardSprite(2)->getPositionY());
  harness.advance(0.75f);
  EXPECT_GT(mine->getPositionY(), startMine);
  EXPECT_LT(top->getPositionY(), startTop);
  EXPECT_EQ(mine->getOpacity(), 255);
  // A newer change replaces the older label at once.
  sendBoard(board);
  // Looking up a tag finds one child even when there are two, so the children are counted to prove
  // that the old label is gone.
  size_t labels = 0;
  for (engine::Node* child : room->getChildren()) labels += child->getTag() == TLMNRoomScene::TAG_MONEY_LABEL;
  EXPECT_EQ(labels, 1u);
  harness.advance(3.f);
  EXPECT_EQ(room->getChildByTag(TLMNRoomScene::TAG_MONEY_LABEL + 0), nullptr);
}

TEST_F(RoomPresentationTest, MyThrowFinishesAfterTheLastCardThatFlew) {
  // The hand is given without the dealing animation, so no deal is running when the throw starts.
  send(64, privateCardsJson({card(5, 0), card(6, 0), card(9, 1)}, false));
  startGame();
  BoardSpec played;
  played.latestCards = {card(5, 0), card(8, 3)};
  played.latestPlayerId = kMe;
  played.seats = {{kMe, ACTION_PLAY_CARDS}, {22, ACTION_FOLLOW_TURN, true, 20}, {33}, {44}};
  // 8♥ is not in the hand: only 5♠ flies, and the hand closes up after it lands.
  played.seats[0].actionCards = {{card(5, 0), card(8, 3)}};
  sendBoard(played);
  // Touches are off while the card flies. The hand's list loses the card at once (3 - 1 = 2), but
  // the slots close up only after the landing.
  EXPECT_FALSE(room->isTouchEnabled());
  ASSERT_EQ(room->getCurrentRoundCards().size(), 1u);
  EXPECT_EQ(room->getPrivateCardManager()->getListPrivateCards().size(), 2u);
  harness.advance(0.4f);
  EXPECT_TRUE(room->isTouchEnabled());
  // The 5 has left, so the 6 moves into slot 0 and the 9 into slot 1, which leaves slot 2 empty.
  EXPECT_EQ(room->getHandSlot(0)->getCard()->getCardId(), card(6, 0));
  EXPECT_FALSE(room->getHandSlot(2)->getCardSprite()->isVisible());

  // Nothing left to fly: the throw completes at once.
  played.seats[0].actionCards = {{card(8, 3)}};
  sendBoard(played);
  // No flight means no landing to switch the touches back on, so it must happen directly.
  EXPECT_TRUE(room->isTouchEnabled());
}

TEST_F(RoomPresentationTest, TheLastThrowOfTheGameLeadsToTheResults) {
  startGame();
  BoardSpec end;
  end.latestCards = {card(9, 0)};
  end.latestPlayerId = 22;
  // One board carries both the last play and the end of the game. Seat 1 still reports a play
  // while the others are over, so the results have to wait for its card.
  end.seats = {
      {kMe, ACTION_GAME_OVER}, {22, ACTION_PLAY_CARDS}, {33, ACTION_GAME_OVER}, {44, ACTION_GAME_OVER}};
  end.seats[1].actionCards = {{card(9, 0)}};
  end.seats[1].rank = 1;
  end.seats[0].rank = 2;
  sendBoard(end);
  // One card needs about 0.05 + 0.3 = 0.35 s to land. At 0.2 s it's still flying and no banner may
  // show; by 0.8 s the results are up.
  harness.advance(0.2f);
  EXPECT_EQ(room->getPlayerInfoSprite(1)->getResultBanner(), nullptr);
  harness.advance(0.6f);
  EXPECT_NE(room->getPlayerInfoSprite(1)->getResultBanner(), nullptr);
  EXPECT_FALSE(room->getHiddenCardSprite(1)->isVisible());
  // The results turn the table's cards face down.
  ASSERT_FALSE(room->getPreviousRoundCards().empty());
  EXPECT_EQ(room->getPreviousRoundCards()[0]->getSpriteFrameName(), "Tala_hidden_player_cards.png");
}

TEST_F(RoomPresentationTest, SnapshotsAtTheDealMidGameAndResultsShowNothingOverlapping) {
  // The picture goes to the test's temporary folder and only the writing is checked. It's there to
  // be looked at, not compared.
  auto write = [&](const std::string& name) {
    const std::string path = ::testing::TempDir() + "tlmn_room_" + name + ".svg";
    EXPECT_TRUE(harness.writeSnapshot(path)) << path;
  };
  // The comparisons are strict, so boxes that merely share an edge don't count as overlapping.
  auto overlap = [](const engine::Rect& a, const engine::Rect& b) {
    return a.origin.x < b.origin.x + b.size.width && b.origin.x < a.origin.x + a.size.width &&
           a.origin.y < b.origin.y + b.size.height && b.origin.y < a.origin.y + a.size.height;
  };
  BoardSpec board;
  board.seats = {{kMe, ACTION_LEAD_TURN, true, 20}, {22}, {33}, {44}};
  sendBoard(board);
  send(64, privateCardsJson(thirteen(2), true));
  // 3 s lies inside the 5.5 s of dealing, so the picture shows cards in the air. The further 5 s
  // pass the end of the opening at 6.95 s.
  harness.advance(3.f);
  write("deal");
  harness.advance(5.f);
  // The board before the deal only marked the start; this one sets up the turn and the buttons.
  sendBoard(board);
  otherPlays({card(7, 0), card(7, 1)}, CARD_SET_PAIR);
  harness.advance(1.f);
  write("midgame");

  // Seats, hand row, buttons and the cards on the table keep apart.
  std::vector<std::pair<std::string, engine::Rect>> boxes;
  for (int i = 0; i < 4; ++i)
    boxes.emplace_back("seat " + std::to_string(i), room->getPlayerInfoSprite(i)->getBoundingBox());
  for (int i = 1; i < 4; ++i)
    boxes.emplace_back("back " + std::to_string(i), room->getHiddenCardSprite(i)->getBoundingBox());
  engine::Rect hand = room->getHandSlot(0)->getCardSprite()->getBoundingBox();
  const engine::Rect last = room->getHandSlot(12)->getCardSprite()->getBoundingBox();
  // Cards in the hand overlap each other by design, so the row is one box, from the left edge of
  // the first card to the right edge of the last.
  hand.size.width = last.origin.x + last.size.width - hand.origin.x;
  boxes.emplace_back("hand", hand);
  boxes.emplace_back("pass", room->getPassButton()->getBoundingBox());
  boxes.emplace_back("play", room->getPlayButton()->getBoundingBox());
  boxes.emplace_back("reorder", room->getReorderButton()->getBoundingBox());
  boxes.emplace_back("back button", room->getBackButton()->getBoundingBox());
  boxes.emplace_back("chat button", room->getChatButton()->getBoundingBox());
  for (const auto& tableCard : room->getCurrentRoundCards())
    boxes.emplace_back("table card", tableCard->getBoundingBox());
  // With b starting at a + 1, each pair is compared once and no box with itself.
  for (size_t a = 0; a < boxes.size(); ++a)
    for (size_t b = a + 1; b < boxes.size(); ++b) {
      if (boxes[a].first == "table card" && boxes[b].first == "table card")
        continue;  // a play overlaps itself
      EXPECT_FALSE(overlap(boxes[a].second, boxes[b].second)) << boxes[a].first << " / " << boxes[b].first;
    }

  // Starts from the running board, so seats 2 and 3 keep their plain entries and only seats 0 and
  // 1 report the end.
  BoardSpec end = board;
  end.seats[0] = {kMe, ACTION_GAME_OVER};
  end.seats[0].rank = 1;
  end.seats[0].moneyAdd = "+3,000";
  end.seats[1] = {22, ACTION_GAME_OVER};
  end.seats[1].rank = 2;
  end.seats[1].dustCards = {card(8, 0), card(9, 1), card(10, 2)};
  sendBoard(end);
  harness.advance(1.f);
  write("results");
  const std::string tree = harness.sceneTree();
  EXPECT_NE(tree.find("ResultLayer"), std::string::npos);
  EXPECT_NE(tree.find("card_28.png"), std::string::npos);
}

}  // namespace
