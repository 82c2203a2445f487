// Where the Sâm room puts its widgets and how it animates a game, on the test clock, and the
// Sâm seat widget and card back.
#include <gtest/gtest.h>

#include <cmath>

#include "core/GlobalConstant.h"
#include "engine/AudioEngine.h"
#include "engine/Label.h"
#include "framework/widgets/EffectSprite.h"
#include "framework/widgets/SmallBannerSprite.h"
#include "games/sam/CommonConstant.h"
#include "games/sam/PlayerInfoSprite.h"
#include "games/sam/RoomFixture.h"
#include "games/sam/SamButtonSprite.h"

using namespace samroom;
using namespace Sam;

namespace {

// Builds a full hand from one suit: numbers 3 to 12, which makes ten ids.
std::vector<int> ten(int suit) {
  std::vector<int> ids;
  for (int number = 3; number <= 12; ++number) ids.push_back(card(number, suit));
  return ids;
}

// Opens the room and fills its five seats before each test. The window size is read last, and the
// expected positions are worked out from it.
class SamRoomPresentationTest : public SamRoomTest {
 protected:
  void SetUp() override {
    SamRoomTest::SetUp();
    openRoom();
    seatPlayers();
    win = harness.winSize();
  }
  // Brings the table to a running game with the local player on the lead turn, so that the board a
  // test sends next arrives as a change to a game in progress.
  void startGame() {
    BoardSpec board;
    board.seats = {{kMe, ACTION_LEAD_TURN, true, 20}, {22}, {33}, {44}, {55}};
    sendBoard(board);
    sendBoard(board);
  }

  engine::Size win;
};

TEST_F(SamRoomPresentationTest, FiveSeatsWithTheirBadgesAndRows) {
  // Seat centres as fractions of the window, indexed by seat, with the local player at 0.
  const engine::Vec2 seats[5] = {
      {0.1328f, 0.1295f}, {0.936f, 0.6066f}, {0.75f, 0.8677f}, {0.35f, 0.8677f}, {0.0657f, 0.6086f}};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    const engine::Vec2 at = room->getPlayerInfoSprite(i)->getPosition();
    EXPECT_FLOAT_EQ(at.x, seats[i].x * win.width);
    EXPECT_FLOAT_EQ(at.y, seats[i].y * win.height);
    // Seat 0 has no row of open cards because its hand is shown in the hand slots; the other seats
    // have one node for each of ten cards.
    EXPECT_EQ(room->getOpenCardRow(i).size(), i == 0 ? 0u : 10u);
  }
  const float half = room->getPlayerInfoSprite(1)->getBoundingBox().size.width / 2;
  const float backHalf = room->getHiddenCardSprite(1)->getBoundingBox().size.width / 2;
  for (int i = 1; i < 5; ++i) {
    // Seats 1 and 2 have their card back to the left of the widget, seats 3 and 4 to the right,
    // with a gap of 10 between the edges. With a widget 60 wide and a back 30 wide, the centres
    // would be 30 + 10 + 15 = 55 apart.
    const float side = i <= 2 ? -1.f : 1.f;
    EXPECT_FLOAT_EQ(room->getHiddenCardSprite(i)->getPositionX(),
                    room->getPlayerInfoSprite(i)->getPositionX() + side * (half + 10 + backHalf))
        << i;
  }
  // The other seats' cards are at the size of the table's cards.
  EXPECT_EQ(CommonConstant::DUST_CARD_SIZE.width, CommonConstant::HIDDEN_CARD_SIZE.width);
  // The equal widths are not enough by themselves: the scale is what the sprites are drawn with,
  // so both must agree.
  EXPECT_FLOAT_EQ(CommonConstant::DUST_CARD_SCALE, CommonConstant::SMALL_CARD_SCALE);
  EXPECT_EQ(room->getPassButton()->getTextLabel()->getString(), "Bỏ lượt");
  EXPECT_EQ(room->getPlayButton()->getTextLabel()->getString(), "Đánh bài");
}

// The side seats use one column of ten, the top seats two columns of five. In both layouts each
// card lies half a card height below the one before, so changing the dust card size moves every
// expected position.
TEST_F(SamRoomPresentationTest, TheDustRowsStandInColumnsBySeat) {
  const engine::Size d = CommonConstant::DUST_CARD_SIZE;
  const float centreY = win.height / 2;
  const auto& right = room->getOpenCardRow(1);
  const auto& left = room->getOpenCardRow(4);
  for (int j = 0; j < 10; ++j) {
    // The right column's centres run from 2.5 card heights above the middle (j = 0) to 2 below it
    // (j = 9, 2.5 - 4.5). The left column stands a quarter of a card higher.
    EXPECT_FLOAT_EQ(right[j]->getPositionY(), centreY + 2.5f * d.height - j * d.height / 2) << j;
    EXPECT_FLOAT_EQ(left[j]->getPositionY(), centreY + 2.75f * d.height - j * d.height / 2) << j;
    EXPECT_FLOAT_EQ(right[j]->getPositionX(), room->getHiddenCardSprite(1)->getPositionX());
  }
  const engine::Vec2 b2 = room->getHiddenCardSprite(2)->getPosition();
  const engine::Vec2 b3 = room->getHiddenCardSprite(3)->getPosition();
  const auto& topRight = room->getOpenCardRow(2);
  const auto& topLeft = room->getOpenCardRow(3);
  for (int j = 0; j < 10; ++j) {
    // The row restarts after five cards: card 7 is at 7 % 5 = 2 steps, one full card height down,
    // in the second column.
    const float down = static_cast<float>(j % 5) * d.height / 2;
    // The second column is shifted half a card width, to the left for seat 2 and to the right for
    // seat 3, so the columns overlap and their drawing order matters.
    EXPECT_FLOAT_EQ(topRight[j]->getPositionX(), j < 5 ? b2.x : b2.x - d.width / 2) << j;
    EXPECT_FLOAT_EQ(topRight[j]->getPositionY(), b2.y - down) << j;
    EXPECT_FLOAT_EQ(topLeft[j]->getPositionX(), j < 5 ? b3.x : b3.x + d.width / 2) << j;
    EXPECT_FLOAT_EQ(topLeft[j]->getPositionY(), b3.y - down) << j;
  }
  // Seat 2's first five lie over its last five; seat 3's last five over its first five.
  const auto drawnAfter = [&](const OpenCardNode* a, const OpenCardNode* b) {
    // Nodes later in the child list are drawn later and so lie on top; the list position stands in
    // for what the player sees.
    const auto& children = room->getChildren();
    return std::find(children.begin(), children.end(), a) > std::find(children.begin(), children.end(), b);
  };
  EXPECT_TRUE(drawnAfter(topRight[0], topRight[5]));
  EXPECT_TRUE(drawnAfter(topLeft[5], topLeft[0]));
}

// Follows one deal along its timeline. Five seats with ten cards each make 50 steps 0.1 s apart, a
// card flies for 0.3 s, and the deal's end falls at 5.3 s, from which the opening of the hand is
// timed. Most checks sit 0.05 s before or after an event, so a changed duration shows up here
// first.
TEST_F(SamRoomPresentationTest, AFivePlayerDealTakesFiftySteps) {
  BoardSpec board;
  board.seats = {{kMe, ACTION_ANNOUNCE_TURN, true, 20}, {22}, {33}, {44}, {55}};
  sendBoard(board);
  send(64, privateCardsJson(ten(0), true));
  // The times given to runTo below count from this point, so it has to come right after the cards
  // are sent.
  mark();
  EXPECT_TRUE(room->isDealing());
  // The id is taken while the deal is running, so that the same sound can be checked for having
  // stopped later.
  const unsigned sound = room->getDealSoundId();
  // The last card leaves at 4.9 s and reaches its seat at 5.2 s.
  runTo(5.15f);
  // The badges belong to the four other seats, 4 x 10 = 40 cards in all; at 5.15 s the last one is
  // still in the air.
  EXPECT_EQ(badgeTotal(), 39);
  runTo(5.25f);
  EXPECT_EQ(badgeTotal(), 40);
  // Counting up through one raises no alert.
  for (int i = 1; i < 5; ++i) EXPECT_FALSE(room->getHiddenCardSprite(i)->getAlertLabel()->isVisible());
  // Just past the end of the deal at 5.3 s, when the dealing sound stops and the deck disappears.
  runTo(5.35f);
  EXPECT_FALSE(engine::AudioEngine::getInstance()->isEffectPlaying(sound));
  EXPECT_FALSE(room->getDeck()->isVisible());
  PrivateCardManager* hand = room->getPrivateCardManager();
  // The first card loses its new mark 0.25 s after the deal, at 5.55 s, so it is sampled at 5.50 s
  // and again at 5.60 s.
  runTo(5.3f + 0.25f - 0.05f);
  EXPECT_TRUE(hand->getListPrivateCards()[0]->isNew());
  runTo(5.3f + 0.25f + 0.05f);
  EXPECT_FALSE(hand->getListPrivateCards()[0]->isNew());
  // The opening of the hand ends at 5.3 + 0.15 + 1.0 = 6.45 s. isDealing covers this part too, not
  // just the flying cards.
  runTo(5.3f + 0.15f + 1.0f + 0.05f);
  EXPECT_FALSE(room->isDealing());
  for (int i = 0; i < 10; ++i) EXPECT_TRUE(room->getHandSlot(i)->getCardSprite()->isVisible()) << i;
  // The announcement turn: its buttons come back with the seats' refresh.
  EXPECT_EQ(room->getPlayButton()->getTextLabel()->getString(), "Báo Sâm");
  EXPECT_TRUE(room->getPlayButton()->isVisible());
  EXPECT_TRUE(harness.logContains("SamRoomScene::finishDeliveringInitCardEffect"));
  EXPECT_TRUE(harness.logContains("SamRoomScene::finishOpenPrivateCardEffect"));
}

// A board that arrives in mid-deal refreshes the seats while their badges are still counting. The
// test holds that this neither leaves a badge hidden nor disturbs its final count of ten.
TEST_F(SamRoomPresentationTest, ABoardDuringTheDealLeavesTheBadgesToShowThemselves) {
  BoardSpec board;
  board.seats = {{kMe, ACTION_ANNOUNCE_TURN, true, 20}, {22}, {33}, {44}, {55}};
  sendBoard(board);
  send(64, privateCardsJson(ten(0), true));
  sendBoard(board);      // the seats are refreshed while the cards still fly
  // Seven seconds is beyond the 6.45 s that the deal and the opening take together.
  harness.advance(7.f);  // the deal and the opening of the hand, whose end refreshes the seats
  for (int i = 1; i < 5; ++i) {
    EXPECT_TRUE(room->getHiddenCardSprite(i)->isVisible()) << i;
    EXPECT_EQ(room->getHiddenCardSprite(i)->getRemainCards(), 10) << i;
  }
}

// Only the seats in play take up deal steps: two seats with ten cards each give 20 steps, so the
// end comes at 20 x 0.1 + 0.3 = 2.3 s, between the two samples.
TEST_F(SamRoomPresentationTest, ATwoPlayerDealEndsAfterTwentySteps) {
  BoardSpec board;
  // Player id 0 marks an empty seat. The players are at seats 1 and 3, which also shows that the
  // deal skips over the gap between them.
  board.seats = {{kMe}, {22, ACTION_ANNOUNCE_TURN, true, 20}, {0}, {33}, {0}};
  board.seats[0].spectator = true;
  sendBoard(board);
  // The local player only watches and gets an empty hand, so there is no opening phase and
  // isDealing ends with the last card.
  send(64, privateCardsJson({}, true));
  mark();
  runTo(2.25f);
  EXPECT_TRUE(room->isDealing());
  runTo(2.35f);
  EXPECT_FALSE(room->isDealing());
  EXPECT_FALSE(room->getDeck()->isVisible());
  EXPECT_EQ(room->getHiddenCardSprite(1)->getRemainCards(), 10);
  EXPECT_EQ(room->getHiddenCardSprite(3)->getRemainCards(), 10);
}

// Checks the choice of effect first by itself, on hand-made card groups, and then through a board,
// where the effect node and the sound must both appear.
TEST_F(SamRoomPresentationTest, SpecialSetsShowTheirEffectAndTheThoiHaiSound) {
  // An effect of -1 stands for no effect.
  struct Case {
    std::vector<int> cards;
    bool twoEnding;
    int effect;
  };
  // The is2Ending flag decides only where the cards have no effect of their own: a single 2 or a
  // pair of number 1 gives EFFECT_THOIHAI with the flag and nothing without it, while a pair of 2s
  // stays EFFECT_DOIHAI either way.
  const std::vector<Case> cases = {
      {{card(2, 0)}, false, -1},
      {{card(2, 0)}, true, EFFECT_THOIHAI},
      {{card(2, 0), card(2, 1)}, false, EFFECT_DOIHAI},
      {{card(2, 0), card(2, 1)}, true, EFFECT_DOIHAI},
      {{card(2, 0), card(2, 1), card(2, 3)}, false, EFFECT_BAHAI},
      {{card(1, 0), card(1, 1)}, false, -1},
      {{card(1, 0), card(1, 1)}, true, EFFECT_THOIHAI},
      {{card(6, 0), card(6, 1), card(6, 2), card(6, 3)}, false, EFFECT_TUQUY},
  };
  for (const Case& c : cases) {
    std::vector<Card*> cards;
    for (int id : c.cards) cards.push_back(new Card(id));
    Json::Value seatJson(Json::objectValue);
    // The flag goes in through read, the same route a seat's JSON takes, so the key's name is
    // tested as well.
    seatJson["is2Ending"] = c.twoEnding;
    PlayerCard seat;
    ASSERT_TRUE(seat.read(seatJson));
    EXPECT_EQ(SamRoomScene::getSpecialCardGroupEffect(&seat, cards), c.effect)
        << c.cards.size() << c.twoEnding;
    for (Card* card : cards) delete card;
  }

  // On the table: another seat's single 2 that ends its hand.
  startGame();
  BoardSpec board;
  board.latestCards = {card(2, 3)};
  board.latestCardSetType = CARD_SET_SINGLE;
  board.latestPlayerId = 22;
  board.seats = {
      {kMe, ACTION_FOLLOW_TURN}, {22, ACTION_PLAY_CARDS}, {33, ACTION_FOLLOW_TURN, true, 20}, {44}, {55}};
  board.seats[1].actionCards = {{card(2, 3)}};
  board.seats[1].extra["is2Ending"] = true;
  GlobalConstant::isSoundOn = true;
  // Cleared after the game has started, so that the sounds found below come from the board sent
  // next.
  engine::AudioEngine::getInstance()->clearRecord();
  sendBoard(board);
  const auto shown = effects();
  // Exactly one effect: the play must not show a second one for the same cards.
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0]->getEffect(), EFFECT_THOIHAI);
  bool mom = false;
  // Other sounds may be played for the same board, so the record is searched rather than compared
  // as a whole.
  for (const auto& played : engine::AudioEngine::getInstance()->getRecord())
    mom |= played.file == "sfx_mom.mp3";
  EXPECT_TRUE(mom);
  EXPECT_EQ(room->getCurrentRoundCards().size(), 1u);
}

// Each seat's money label starts at its own place and moves by a distance made from the card and
// label heights. Seat 2's label goes down and seat 3's goes a shorter way up; the others rise the
// full distance.
TEST_F(SamRoomPresentationTest, MoneyLabelsMoveBySeat) {
  startGame();
  BoardSpec board;
  board.seats = {
      {kMe, ACTION_FOLLOW_TURN}, {22, ACTION_FOLLOW_TURN}, {33, ACTION_FOLLOW_TURN, true, 10}, {44}, {55}};
  const char* money[5] = {"+2.000", "-100", "-500", "-300", "+900"};
  for (int i = 0; i < 5; ++i) board.seats[i].moneyAdd = money[i];
  sendBoard(board);
  float start[5];
  engine::Label* labels[5];
  for (int i = 0; i < 5; ++i) {
    // The labels are found by tag, one tag per seat counted up from TAG_MONEY_LABEL. Their
    // starting heights must be stored before the clock moves on.
    labels[i] = dynamic_cast<engine::Label*>(room->getChildByTag(SamRoomScene::TAG_MONEY_LABEL + i));
    ASSERT_NE(labels[i], nullptr) << i;
    start[i] = labels[i]->getPositionY();
  }
  EXPECT_FLOAT_EQ(start[0], 0.1215f * win.height);
  EXPECT_FLOAT_EQ(start[3], room->getHiddenCardSprite(3)->getPositionY());
  harness.advance(0.75f);
  const float a = CommonConstant::OPEN_CARD_SIZE.height / 2;
  for (int i = 0; i < 5; ++i) {
    const float b = labels[i]->getContentSize().height / 2;
    // For example, an open card 80 high and a label 20 high give a = 40 and b = 10: seats 0, 1 and
    // 4 rise 50, seat 2 falls 50 and seat 3 rises 30.
    const float expected = i == 2 ? -(a + b) : i == 3 ? a - b : a + b;
    EXPECT_NEAR(labels[i]->getPositionY() - start[i], expected, 0.01f) << i;
  }
}

// ---- the widgets

class SamWidgetTest : public SamRoomTest {
 protected:
  // Builds a seat record from JSON, as the room would receive it. The fixture keeps ownership in
  // records, so the returned pointer stays valid until the test ends, even when the vector grows
  // and moves its unique_ptrs.
  PlayerCard* seat(int action, bool ignored, bool announced = false) {
    Json::Value v(Json::objectValue);
    v["playerId"] = 22;
    v["cardAction"] = action;
    v["isIgnoredTurn"] = ignored;
    v["isSamAnnouncement"] = announced;
    records.emplace_back(new PlayerCard());
    EXPECT_TRUE(records.back()->read(v));
    return records.back().get();
  }
  std::vector<std::unique_ptr<PlayerCard>> records;
};

// The ignored-turn flag is set in all three records, so the wording depends on the action alone.
TEST_F(SamWidgetTest, TheOverlayReadsHuyBaoForADeclineAndBoLuotForAPass) {
  openRoom();
  PlayerInfoSprite* widget = room->getPlayerInfoSprite(1);
  widget->displayForPlayerCard(seat(ACTION_DECLINE_SAM, true), nullptr);
  EXPECT_TRUE(widget->getPassOverlay()->isVisible());
  EXPECT_EQ(widget->getPassOverlayText()->getString(), "Huỷ\nbáo");
  widget->displayForPlayerCard(seat(ACTION_PASS, true), nullptr);
  EXPECT_EQ(widget->getPassOverlayText()->getString(), "Bỏ\nlượt");
  // An action that is neither a decline nor a pass still gets the pass wording while the turn is
  // ignored.
  widget->displayForPlayerCard(seat(ACTION_FOLLOW_TURN, true), nullptr);
  EXPECT_EQ(widget->getPassOverlayText()->getString(), "Bỏ\nlượt");
}

// The marker is driven by the record's isSamAnnouncement flag and not by the action, so it has to
// survive the move from announcing to leading a turn.
TEST_F(SamWidgetTest, TheAnnouncementMarkerFollowsTheRecordUntilAReset) {
  openRoom();
  PlayerInfoSprite* widget = room->getPlayerInfoSprite(2);
  engine::LayerColor* marker = widget->getAnnouncementMarker();
  ASSERT_NE(marker, nullptr);
  EXPECT_FALSE(marker->isVisible());
  EXPECT_EQ(marker->getOpacity(), 80);
  EXPECT_EQ(marker->getLocalZOrder(), 1);
  widget->displayForPlayerCard(seat(ACTION_ANNOUNCE_SAM, false, true), nullptr);
  EXPECT_TRUE(marker->isVisible());
  // The action has changed but the flag is still set, so the marker stays.
  widget->displayForPlayerCard(seat(ACTION_LEAD_TURN, false, true), nullptr);
  EXPECT_TRUE(marker->isVisible());
  widget->resetPlayerState();
  EXPECT_FALSE(marker->isVisible());
  // Shown again first; otherwise the marker would still be hidden from the reset and the next
  // check would prove nothing.
  widget->displayForPlayerCard(seat(ACTION_ANNOUNCE_SAM, false, true), nullptr);
  widget->displayForPlayerCard(seat(ACTION_LEAD_TURN, false, false), nullptr);
  EXPECT_FALSE(marker->isVisible());
  // The banner and two arrows that bob for ever.
  size_t arrows = 0, banners = 0;
  // The children are told apart by type and by frame name, so renaming the arrow's frame would
  // make this count zero.
  for (engine::Node* child : marker->getChildren()) {
    if (dynamic_cast<SmallBannerSprite*>(child)) ++banners;
    auto* sprite = dynamic_cast<engine::Sprite*>(child);
    if (sprite && sprite->getSpriteFrameName() == "fx_arrow.png") {
      ++arrows;
      // One action for each arrow: the earlier displays must not have added a second bobbing on
      // top of the first.
      EXPECT_EQ(sprite->getNumberOfRunningActions(), 1u);
    }
  }
  EXPECT_EQ(banners, 1u);
  EXPECT_EQ(arrows, 2u);
}

// The result banner is a single slot. A repeated showEndWith2 leaves the banner that is there, a
// different result is replaced, and only the reset empties the slot in this test.
TEST_F(SamWidgetTest, TheThoiHaiBannerStaysOnceAndReplacesAResult) {
  openRoom();
  PlayerInfoSprite* widget = room->getPlayerInfoSprite(1);
  widget->showEndWith2(nullptr);
  engine::Node* first = widget->getResultBanner();
  ASSERT_NE(first, nullptr);
  widget->showEndWith2(nullptr);
  // Comparing the node itself, and not just its type, shows that the second call did not build a
  // new banner.
  EXPECT_EQ(widget->getResultBanner(), first);
  harness.advance(6.f);
  EXPECT_EQ(widget->getResultBanner(), first);  // no timer

  Json::Value v(Json::objectValue);
  v["playerId"] = 22;
  // Rank 1 makes showGameResult put up the winning banner, which gives the next call something
  // different to replace.
  v["rank"] = 1;
  PlayerCard won;
  ASSERT_TRUE(won.read(v));
  widget->showGameResult(&won);
  auto* result = dynamic_cast<SmallBannerSprite*>(widget->getResultBanner());
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->getResultType(), EFFECT_THANG);
  widget->showEndWith2(nullptr);
  result = dynamic_cast<SmallBannerSprite*>(widget->getResultBanner());
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->getResultType(), EFFECT_THOIHAI);
  widget->resetPlayerState();
  EXPECT_EQ(widget->getResultBanner(), nullptr);
}

// Bubbles and titles have a general place, with exceptions for the two top seats, 2 and 3, where
// each is moved to suit the side of the table.
TEST_F(SamWidgetTest, ChatBubblesOpenTowardTheTableAndWatchingTitlesStandBySeat) {
  openRoom();
  // The others are given the value 2, which yields the watching title checked below; the local
  // player is not, so seat 0 is left out of the title checks.
  sendPlayers({{kMe, "Tôi"}, {22, "Hai", 2}, {33, "Ba", 2}, {44, "Bốn", 2}, {55, "Năm", 2}});
  for (int i = 0; i < 5; ++i) {
    PlayerInfoSprite* widget = room->getPlayerInfoSprite(i);
    widget->showChatMessage("Chào");
    engine::Node* bubble = widget->getChildByTag(PlayerInfoSprite::TAG_CHAT_BUBBLE);
    ASSERT_NE(bubble, nullptr) << i;
    // A negative x scale means the bubble is mirrored; seat 1 is the only one that keeps its
    // normal direction.
    EXPECT_EQ(bubble->getScaleX() < 0, i != 1) << i;
    const engine::Size size = widget->getContentSize();
    const engine::Vec2 at = bubble->getPosition();
    const engine::Vec2 expected = i == 2   ? engine::Vec2(0.8f * size.width, 0.7f * size.height)
                                  : i == 3 ? engine::Vec2(0.5f * size.width, 0.7f * size.height)
                                           : engine::Vec2(size.width / 2, size.height);
    EXPECT_FLOAT_EQ(at.x, expected.x) << i;
    EXPECT_FLOAT_EQ(at.y, expected.y) << i;
    if (i == 0) continue;
    engine::Label* title = widget->getTitleLabel();
    EXPECT_EQ(title->getString(), "Đang xem");
    const engine::Size t = title->getContentSize();
    // Beside the widget, the title keeps a gap of a tenth of the widget's width. With a widget 100
    // wide and a title 40 wide, its centre is at 110 + 20 = 130 for seat 2 and at -10 - 20 = -30
    // for seat 3. For seats 1 and 4 its top edge touches the widget's bottom.
    const engine::Vec2 place = i == 2   ? engine::Vec2(1.1f * size.width + t.width / 2, size.height / 2)
                               : i == 3 ? engine::Vec2(-0.1f * size.width - t.width / 2, size.height / 2)
                                        : engine::Vec2(size.width / 2, -t.height / 2);
    EXPECT_FLOAT_EQ(title->getPositionX(), place.x) << i;
    EXPECT_FLOAT_EQ(title->getPositionY(), place.y) << i;
  }
}

// The alert and the pulse belong together: setting the count to one starts both, and any other
// count tried here ends both and restores the scale.
TEST_F(SamWidgetTest, OneCardLeftRaisesBao1AndItsPulseNeverStacks) {
  openRoom();
  SamHiddenCardSprite* back = room->getHiddenCardSprite(1);
  const float created = back->getScale();
  back->setRemainCards(1);
  EXPECT_TRUE(back->getAlertLabel()->isVisible());
  EXPECT_EQ(back->getAlertLabel()->getString(), "Báo 1");
  EXPECT_EQ(back->getNumberOfRunningActions(), 1u);
  back->setRemainCards(1);
  // The same count can arrive again with each board. A second pulse would run against the first,
  // so the number of actions must stay at one.
  back->setRemainCards(1);
  EXPECT_EQ(back->getNumberOfRunningActions(), 1u);
  harness.advance(0.5f);
  // Half a second in, the pulse has grown the back to about 1.1 times its size.
  EXPECT_NEAR(back->getScale(), 1.1f, 0.02f);
  // Tries the counts on both sides of one. The scale must return to exactly 1.0, or a pulse cut
  // off halfway would leave the back enlarged.
  for (int n : {0, 2}) {
    back->setRemainCards(1);
    back->setRemainCards(n);
    EXPECT_FALSE(back->getAlertLabel()->isVisible()) << n;
    EXPECT_EQ(back->getNumberOfRunningActions(), 0u) << n;
    EXPECT_FLOAT_EQ(back->getScale(), 1.0f) << n;
  }
  back->setRemainCards(0);
  // increase is the dealing path: the count goes from 0 to 1 here without an alert, unlike
  // setRemainCards(1), because a badge passes through one on its way to ten.
  back->increase();
  EXPECT_EQ(back->getRemainCards(), 1);
  EXPECT_FALSE(back->getAlertLabel()->isVisible());
  back->setRemainCards(1);
  back->resetAllState();
  EXPECT_FALSE(back->getAlertLabel()->isVisible());
  // A reset must stop the pulse as well as hide the label, or the back would go on pulsing into
  // the next game.
  EXPECT_EQ(back->getNumberOfRunningActions(), 0u);
  (void)created;
}

}  // namespace
