// The Bầu Cua room's squares, seats, bowl, payout and results on the test clock.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "framework/widgets/SmallBannerSprite.h"
#include "games/baucua/RoomFixture.h"
#include "model/PublicUserProfile.h"

using namespace BauCua;
using namespace BauCua::roomtest;

namespace {

// The plate goes to the board's centre, the bowl lifts, the plate returns: 3.1 s.
constexpr float kOpening = 3.1f;

// seatPlayers() puts player 22 on board seat 0 and player 33 on board seat 1, and the stakes and
// outcomes below rely on those places. Time moves through harness.advance(), so each check sits
// just before or just after the moment at which something changes.
class RoomPresentationTest : public BauCuaRoomTest {
 protected:
  void SetUp() override {
    BauCuaRoomTest::SetUp();
    openRoom();
    seatPlayers();
  }
  // The stakes of the round, as a catch-up lists them, then the round's result.
  void playRound(const std::vector<StakeSpec>& stakes, const std::vector<int>& results,
                 std::vector<BoardSpec::Outcome> outcomes = {}) {
    BoardSpec betting;
    // The reconnect flag makes this board a catch-up, so the listed stakes lie on their squares as
    // chips before the result board arrives.
    betting.reconnect = true;
    betting.stakes = stakes;
    sendBoard(betting);
    BoardSpec result;
    result.logicState = LOGIC_SHOW_RESULT;
    result.countDownTime = 0;
    // Entry n counts the dice that show face n: {2, 1, 0, 0, 0, 0} means two dice on face 0 and
    // one on face 1.
    result.results = results;
    result.outcomes = std::move(outcomes);
    sendBoard(result);
  }
  // Counts the chips of all players on the square, mine included, so zero means that the square is
  // bare.
  size_t chipsOn(int face) const { return room->getBauCuaItem(face)->getListAllMoneySprites().size(); }
};

TEST_F(RoomPresentationTest, ASquareShowsMyStakeAndTheTotal) {
  BoardSpec board;
  board.reconnect = true;
  board.stakes = {{kMe, {{0, {{100, 2}}}}}, {22, {{0, {{500, 1}}}}}};
  sendBoard(board);
  BauCuaItemSprite* square = room->getBauCuaItem(0);
  // My two chips of 100 make 200, and the 500 of player 22 brings the total to 700.
  EXPECT_EQ(square->getMyPriceLabel()->getString(), "200");
  EXPECT_EQ(square->getTotalLabel()->getString(), "700");
  // Taking my stake back lowers the total by the same amount, 700 - 200 = 500, and leaves the
  // other player's chip booked.
  square->resetMyOrderPrice();
  EXPECT_EQ(square->getMyPriceLabel()->getString(), "0");
  EXPECT_EQ(square->getTotalLabel()->getString(), "500");
}

TEST_F(RoomPresentationTest, SeatsShortenNamesAndHideEmptySeats) {
  sendPlayers({{kMe, "Tôi"}, {55, "abcdefghi"}, {0}});
  EXPECT_EQ(room->getBoardSeat(0)->getNameLabel()->getString(), "abcdef...");
  EXPECT_FALSE(room->getBoardSeat(1)->isVisible());
  room->getBoardSeat(0)->displayForProfileInfo(nullptr);
  EXPECT_FALSE(room->getBoardSeat(0)->isVisible());
}

TEST_F(RoomPresentationTest, TheBowlShowsTheDiceAndTheWinMarks) {
  playRound({}, {2, 1, 0, 0, 0, 0});
  EXPECT_TRUE(room->isBowlAnimating());
  harness.advance(kOpening + 0.1f);
  for (int die = 0; die < 3; ++die) {
    // The shown face hangs under the die as the child with tag 1. The counts are dealt out in face
    // order, so dice 0 and 1 show face 0 and die 2 shows face 1.
    engine::Node* face = room->getDie(die)->getChildByTag(1);
    ASSERT_NE(face, nullptr) << die;
    EXPECT_EQ(static_cast<engine::Sprite*>(face)->getSpriteFrameName(),
              die < 2 ? "bc_ga.png" : "bc_huou.png");
  }
  EXPECT_EQ(room->getBauCuaItem(0)->getSpriteFrameName(), "square_win.png");
  ASSERT_NE(room->getBauCuaItem(0)->getWinBadge(), nullptr);
  EXPECT_EQ(room->getBauCuaItem(0)->getWinBadge()->getSpriteFrameName(), "win_x2.png");
  EXPECT_TRUE(room->getBauCuaItem(1)->getLight()->isVisible());
  // A face that came up once is lit but carries no badge; badges start at two dice, as face 0
  // shows with win_x2.png.
  EXPECT_EQ(room->getBauCuaItem(1)->getWinBadge(), nullptr);
  EXPECT_EQ(room->getBauCuaItem(2)->getSpriteFrameName(), "square.png");
  EXPECT_EQ(countEffect("sfx_open_bowl.mp3"), 1u);
  EXPECT_EQ(countEffect("sfx_show_result.mp3"), 1u);
}

TEST_F(RoomPresentationTest, ResultsComeWhenThePayoutHasRun) {
  struct Case {
    const char* name;
    std::vector<StakeSpec> stakes;
    float resultsAt;
  };
  // Face 0 comes up in every case and face 3 in none. Collecting the lost chips takes 1 s and
  // paying the winning faces 2 s, one after the other, so a round with both shows its results 1 +
  // 2 = 3 s after the bowl has opened.
  const std::vector<Case> cases = {
      {"no stakes", {}, 0.f},
      {"only faces that did not come up", {{22, {{3, {{50, 1}}}}}}, 1.f},
      {"only faces that came up", {{22, {{0, {{50, 1}}}}}}, 2.f},
      {"both", {{22, {{0, {{50, 1}}}, {3, {{10, 1}}}}}}, 3.f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    playRound(c.stakes, {1, 1, 1, 0, 0, 0}, {{22, "+50", 1, 0}});
    // The two looks lie 0.05 s on either side of the due moment. With no stakes that is 3.05 s and
    // 3.15 s after the result board.
    harness.advance(kOpening + c.resultsAt - 0.05f);
    EXPECT_EQ(room->getBoardSeat(0)->getResultBanner(), nullptr);
    harness.advance(0.1f);
    EXPECT_NE(room->getBoardSeat(0)->getResultBanner(), nullptr);
    harness.advance(1.f);  // every chip has left the board
    for (int face = 0; face < 6; ++face) EXPECT_EQ(chipsOn(face), 0u) << face;
    TearDown();
  }
  // The loop ends by tearing the room down, so a room is opened again for the TearDown() that the
  // test framework runs after the body.
  SetUp();
}

TEST_F(RoomPresentationTest, ATripleFaceCopiesEachOfMyChipsThreeTimes) {
  playRound({{kMe, {{4, {{10, 2}}}}}}, {0, 0, 0, 0, 3, 0}, {{kMe, "+60", 1, 12}});
  harness.advance(kOpening + 1.05f);  // the banker pays
  // The two chips stay and each gets three copies: 2 + 2 * 3 = 8. The copies are worth 60, the
  // "+60" of the outcome.
  EXPECT_EQ(room->getBauCuaItem(4)->getListMyMoneySprites().size(), 8u);
  EXPECT_EQ(room->getBauCuaItem(4)->getWinBadge()->getSpriteFrameName(), "win_x3.png");
  // This reaches 2.05 s after the opening, past the 2 s that a round with winning faces alone
  // needs, so the chips are gone and the banner is up.
  harness.advance(1.f);  // I collect
  EXPECT_TRUE(room->getBauCuaItem(4)->getListMyMoneySprites().empty());
  EXPECT_EQ(room->getBauCuaItem(4)->getMyOrderPrice(), 0u);
  EXPECT_NE(room->getMySeat()->getResultBanner(), nullptr);
  EXPECT_TRUE(harness.findByText("+12 exp"));
}

TEST_F(RoomPresentationTest, ALostFaceGoesToTheBanker) {
  playRound({{kMe, {{5, {{50, 1}}}}}, {33, {{5, {{10, 1}}}}}}, {1, 1, 1, 0, 0, 0},
            {{kMe, "-50", 3, 0}, {33, "-10", 5, 0}});
  // No stake lies on a winning face, so the whole payout is the 1 s in which the lost chips leave.
  harness.advance(kOpening + 1.05f);
  EXPECT_EQ(chipsOn(5), 0u);
  // The cast gives null both for a missing banner and for one of another class, so the assertion
  // below covers the two cases. Outcome code 3 must give EFFECT_THUA and code 5 EFFECT_PHASAN.
  auto* mine = dynamic_cast<SmallBannerSprite*>(room->getMySeat()->getResultBanner());
  ASSERT_NE(mine, nullptr);
  EXPECT_EQ(mine->getResultType(), EFFECT_THUA);
  auto* broke = dynamic_cast<SmallBannerSprite*>(room->getBoardSeat(1)->getResultBanner());
  ASSERT_NE(broke, nullptr);
  EXPECT_EQ(broke->getResultType(), EFFECT_PHASAN);
  harness.advance(5.f);
  EXPECT_EQ(room->getMySeat()->getResultBanner(), nullptr);
}

TEST_F(RoomPresentationTest, ARepeatedResultBoardDoesNotReplayTheBowl) {
  playRound({}, {1, 1, 1, 0, 0, 0});
  harness.advance(kOpening + 0.1f);
  BoardSpec again;
  again.logicState = LOGIC_SHOW_RESULT;
  again.countDownTime = 0;
  again.results = {1, 1, 1, 0, 0, 0};
  // The bowl is already open, so the same result must neither start it moving nor play its sound a
  // second time.
  sendBoard(again);
  EXPECT_FALSE(room->isBowlAnimating());
  EXPECT_EQ(countEffect("sfx_open_bowl.mp3"), 1u);
}

TEST_F(RoomPresentationTest, ACatchUpInTheResultShowsMarksAndResultsAtOnce) {
  BoardSpec board;
  board.logicState = LOGIC_SHOW_RESULT;
  board.countDownTime = 3;
  board.reconnect = true;
  board.results = {0, 0, 2, 0, 0, 9};  // a count above three is shown as three
  // Player 99 has no seat, so that outcome is passed over. Player 33 is seated, but an outcome
  // with an empty text and code 0 puts up no banner.
  board.outcomes = {{22, "+10", 2, 0}, {99, "+5", 1, 0}, {33, "", 0, 0}};
  sendBoard(board);
  EXPECT_FALSE(room->isBowlAnimating());
  EXPECT_EQ(room->getBauCuaItem(5)->getWinBadge()->getSpriteFrameName(), "win_x3.png");
  EXPECT_NE(room->getBoardSeat(0)->getResultBanner(), nullptr);
  EXPECT_EQ(room->getBoardSeat(1)->getResultBanner(), nullptr);
}

TEST_F(RoomPresentationTest, ANewRoundClearsTheBoardAndCoversTheDice) {
  playRound({{22, {{0, {{50, 1}}}}}}, {1, 1, 1, 0, 0, 0});
  harness.advance(kOpening + 0.1f);
  // Event 66 starts the new round. It arrives 0.1 s into a payout of 2 s, so it also has to clear
  // chips that are still being paid.
  send(66, "");
  EXPECT_EQ(chipsOn(0), 0u);
  EXPECT_EQ(room->getBauCuaItem(0)->getTotalLabel()->getString(), "0");
  EXPECT_EQ(room->getBauCuaItem(0)->getSpriteFrameName(), "square.png");
  EXPECT_FALSE(room->getBauCuaItem(0)->getLight()->isVisible());
  // The squares are cleared at once, but the bowl needs a moment to come back, opaque and centred
  // on the plate.
  harness.advance(0.35f);
  EXPECT_EQ(room->getBowl()->getOpacity(), 255);
  EXPECT_EQ(room->getBowl()->getPosition(), engine::Vec2(room->getPlate()->getContentSize().width / 2,
                                                         room->getPlate()->getContentSize().height / 2));
}

TEST_F(RoomPresentationTest, TheShakeRunsItsFullSequence) {
  BoardSpec board;
  board.logicState = LOGIC_SHAKE_BOWL;
  board.countDownTime = 5;
  sendBoard(board);
  EXPECT_TRUE(room->isBowlAnimating());
  // The first two steps take 0.5 + 0.3 = 0.8 s, so at 0.85 s the shaking sound has begun.
  harness.advance(0.85f);
  EXPECT_EQ(countEffect("sfx_shake_bowl.mp3"), 1u);
  // 0.5 + 0.3 + 0.15 + 2.48 of pairs + 0.15 + 0.3 + 0.5 = 4.38 s.
  harness.advance(3.5f);
  // The clock stands at 0.85 + 3.5 = 4.35 s, just short of 4.38 s; the next 0.1 s carries it past
  // the end.
  EXPECT_TRUE(room->isBowlAnimating());
  harness.advance(0.1f);
  EXPECT_FALSE(room->isBowlAnimating());
  sendBoard(board);  // the same phase again
  EXPECT_FALSE(room->isBowlAnimating());
}

TEST_F(RoomPresentationTest, ChatBubblesOpenTowardTheBoardAndLongTextsWrapInTheirBox) {
  std::vector<PlayerInfoSprite*> seats = {room->getMySeat(), room->getBankerSeat()};
  for (int i = 0; i < BauCuaRoomScene::BOARD_SEATS; ++i) seats.push_back(room->getBoardSeat(i));
  // These are the seat indices whose bubble is flipped to open to the other side.
  const std::set<int> mirrored = {0, 1, 3, 5, 6, 7, 8, 10};
  const std::string longText(60, 'a');
  for (PlayerInfoSprite* seat : seats) {
    const int index = seat->getSeatIndex();
    SCOPED_TRACE(index);
    // Odd seats get the long text and even seats the short one, so both kinds of box are measured
    // in one pass.
    seat->showChatMessage(index % 2 ? longText : "Chào");
    engine::Node* bubble = seat->getChildByTag(PlayerInfoSprite::TAG_CHAT_BUBBLE);
    ASSERT_NE(bubble, nullptr);
    ASSERT_EQ(bubble->getChildren().size(), 1u);
    engine::Node* text = bubble->getChildren().front();
    EXPECT_EQ(bubble->getLocalZOrder(), 5);
    EXPECT_EQ(bubble->getAnchorPoint(), engine::Vec2(1.f, 0.f));
    if (index % 2) {
      EXPECT_EQ(text->getContentSize(), engine::Size(300, 80));
    }
    // The bubble leaves 10 on each side of its text: a wrapped text of 300 by 80 gives a bubble of
    // 320 by 100.
    EXPECT_EQ(bubble->getContentSize(),
              engine::Size(text->getContentSize().width + 20, text->getContentSize().height + 20));
    EXPECT_EQ(text->getPosition(),
              engine::Vec2(bubble->getContentSize().width / 2, bubble->getContentSize().height / 2));
    const bool mirror = mirrored.count(index) == 1;
    EXPECT_EQ(bubble->getScaleX(), mirror ? -1.f : 1.f);
    // The text is flipped as well, because -1 * -1 = 1 makes it read the right way round inside a
    // flipped bubble.
    EXPECT_EQ(text->getScaleX(), mirror ? -1.f : 1.f);
    // The banker's bubble sits lower on a wide screen.
    const engine::Size size = seat->getContentSize();
    const float top = index == PlayerInfoSprite::BANKER_SEAT ? 0.6f * size.height : size.height;
    EXPECT_EQ(bubble->getPosition(), engine::Vec2(size.width / 2, top));
  }
  harness.advance(3.05f);
  EXPECT_NE(room->getMySeat()->getChildByTag(PlayerInfoSprite::TAG_CHAT_BUBBLE), nullptr);
  harness.advance(0.1f);
  for (PlayerInfoSprite* seat : seats)
    EXPECT_EQ(seat->getChildByTag(PlayerInfoSprite::TAG_CHAT_BUBBLE), nullptr) << seat->getSeatIndex();
}

TEST_F(RoomPresentationTest, AnEmotionBobsOverTheSeatFiveTimesAndGoes) {
  PlayerInfoSprite* seat = room->getBoardSeat(0);
  const size_t children = seat->getChildrenCount();
  seat->showEmotion(3);
  // The second call removes the first emotion before adding its own, so the seat gains one child
  // and not two.
  seat->showEmotion(4);  // replaces the first
  ASSERT_EQ(seat->getChildrenCount(), children + 1);
  engine::Node* emotion = seat->getChildByTag(PlayerInfoSprite::TAG_EMOTION);
  ASSERT_NE(emotion, nullptr);
  const engine::Size size = seat->getContentSize();
  EXPECT_EQ(emotion->getPosition(), engine::Vec2(size.width / 2, size.height / 2 - 5));
  EXPECT_EQ(emotion->getLocalZOrder(), 5);
  harness.advance(0.15f);
  EXPECT_GT(emotion->getPositionY(), size.height / 2 - 5);
  // The clock reaches 3 s, the end of the five trips, and the emotion is still there because its
  // fade has yet to run.
  harness.advance(2.85f);  // five trips of 0.6 s, then a fade of 0.1 s
  EXPECT_EQ(seat->getChildByTag(PlayerInfoSprite::TAG_EMOTION), emotion);
  // At 3.2 s the fade, due to end at 3.1 s, is over and the node has removed itself from the seat.
  harness.advance(0.2f);
  EXPECT_EQ(seat->getChildByTag(PlayerInfoSprite::TAG_EMOTION), nullptr);
}

}  // namespace
