// The Tài Xỉu table on the test clock as the server's events arrive: the shake, the reveal
// and the payout of a result, the final picture of a result phase joined late, refunds,
// my result, a new game and the history bar.
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "core/GameUtils.h"
#include "engine/Clock.h"
#include "engine/Ref.h"
#include "framework/widgets/ButtonSprite.h"
#include "framework/widgets/MoneySprite.h"
#include "framework/widgets/SmallBannerSprite.h"
#include "games/taixiu/TaiXiuIconSprite.h"
#include "games/taixiu/TaiXiuPlayerInfoSprite.h"

namespace taixiutest {
namespace {

// These tests feed server events to an open table and step the harness clock to fixed moments of
// the animation, checking what is shown just before and just after each change. Event 106 brings a
// result here, 107 an update of the totals, 108 a refund, 109 my own result and 110 a new game. A
// full result runs as one chain: shake, dice at 2.63 s, score 2.6 s later, then the payout and the
// chips' way home. The countdown follows the wall clock, which is moved separately from the
// harness. Small helpers read dice, chips and alerts from the node tree.
const char* const kShake = "sfx_shake_bowl.mp3";
const char* const kOpenBowl = "sfx_open_bowl.mp3";
const char* const kShowResult = "sfx_show_result.mp3";
const char* const kBetOrder = "sfx_bet_order.mp3";

// For moments when earlier sounds are still in the list; where the exact list matters, the tests
// clear it and compare the whole.
bool played(const std::vector<std::string>& sounds, const std::string& file) {
  return std::find(sounds.begin(), sounds.end(), file) != sounds.end();
}

// The die shown on a dice place, "" when none.
std::string dieOn(const engine::Sprite* place) {
  // The die is the child with tag 1 on its place. An empty place gives null, which the cast passes
  // on, so it reads as "".
  const engine::Node* die = place->getChildByTag(1);
  auto* sprite = dynamic_cast<const engine::Sprite*>(die);
  return sprite ? sprite->getSpriteFrameName() : "";
}

// Counts sprites still in the tree, including chips that are flying off. getMyChipCount leaves
// those out, so the tests use both to see when the flight is over.
size_t chipsOn(const engine::Node* table) {
  size_t n = 0;
  for (const engine::Node* child : table->getChildren())
    n += dynamic_cast<const MoneySprite*>(child) != nullptr;
  return n;
}

// The alerts under an icon: the texts of its labels but the countdown.
std::vector<std::string> labelTexts(const TaiXiuIconSprite* icon) {
  std::vector<std::string> out;
  for (const engine::Node* child : icon->getChildren()) {
    auto* label = dynamic_cast<const engine::Label*>(child);
    // The countdown is told apart by its pointer and not its text. The others keep the order of
    // the children, which puts the title before the amount.
    if (label && label != icon->getCountDownLabel()) out.push_back(label->getString());
  }
  return out;
}

class TableEffectsTest : public TableTest {
 protected:
  // A game open for bets with 2000 of mine on TÀI in two chips of 1000.
  void betTwoOnTai() {
    // The wait of 0.3 s lets both chips land, and the sounds of selecting and betting are dropped,
    // so a test starts from a quiet table.
    openTable(RecordSpec());
    selectPrice(2);
    tapSide(TAI_XIU_PORT_TAI);
    tapSide(TAI_XIU_PORT_TAI);
    harness.advance(0.3f);
    clearSounds();
  }
  // With a phase of 15 s, the countdown says how long the result has been running: 15 is the very
  // start, 12 is 3 s in and 10 is 5 s in. That decides between the full show and the final
  // picture.
  static RecordSpec resultRecord(std::vector<int> dice, int countDown = 15) {
    RecordSpec spec;
    spec.state = 3;
    spec.countDownTime = countDown;
    spec.maxTime = 15;
    spec.results = std::move(dice);
    spec.bettingPort = -1;  // keys the server sends only with a bet
    return spec;
  }
};

// Follows a winning result from start to end. The dice add up to 4 + 5 + 6 = 15, on the TÀI side
// of 11 to 18. The waits add up, so changing one of them moves every later check.
TEST_F(TableEffectsTest, AResultShakesTheBowlRevealsTheDiceAndPaysMyWinningChips) {
  betTwoOnTai();
  RecordSpec result = resultRecord({4, 5, 6});
  result.bettingPort = TAI_XIU_PORT_TAI;
  result.bettingValue = 2000;
  sendRecord(106, result);
  EXPECT_EQ(sounds(), std::vector<std::string>{kShake});
  EXPECT_FALSE(table->getDoubleButton()->isVisible());

  // The plate first rises by half its height.
  const engine::Vec2 rest = table->getPlateRestPosition();
  // Half of the plate's height as drawn, with its resting scale included, and taken before the
  // plate starts to move.
  const float h = table->getPlate()->getBoundingBox().size.height / 2;
  harness.advance(0.15f);
  harness.step();
  EXPECT_NEAR(table->getPlate()->getPositionY(), rest.y + h, 0.5f);
  EXPECT_EQ(dieOn(table->getDicePlace(0)), "");

  // 2.63 s after the start the bowl opens on the dice.
  harness.advance(2.63f - 0.15f - 0.05f);
  // 2.58 s after the start, 0.05 s before the opening; the next step of 0.1 s crosses it. The pair
  // pins the moment down from both sides.
  EXPECT_EQ(dieOn(table->getDicePlace(0)), "");
  harness.advance(0.1f);
  EXPECT_EQ(dieOn(table->getDicePlace(0)), "xucxac_4.png");
  EXPECT_EQ(dieOn(table->getDicePlace(1)), "xucxac_5.png");
  EXPECT_EQ(dieOn(table->getDicePlace(2)), "xucxac_6.png");
  // The score text is set together with the dice, but its plate stays hidden until the dice have
  // been shown large.
  EXPECT_EQ(table->getScoreLabel()->getString(), "15");
  EXPECT_FLOAT_EQ(table->getPlate()->getPositionY(), rest.y);
  EXPECT_FALSE(table->getScorePlate()->isVisible());

  // The bowl lifts after 1 s with the spread; the plate shows the dice large.
  harness.advance(1.3f);
  EXPECT_TRUE(played(sounds(), kOpenBowl));
  // Full size here, against the smaller resting scale that the plate returns to once the score is
  // out.
  EXPECT_FLOAT_EQ(table->getPlate()->getScale(), 1.f);

  // 2.6 s after the opening, the score and the light of TÀI.
  harness.advance(1.3f);
  // About 5.28 s in, just past 2.63 + 2.6 = 5.23 s.
  EXPECT_TRUE(played(sounds(), kShowResult));
  EXPECT_TRUE(table->getScorePlate()->isVisible());
  EXPECT_TRUE(table->getSideLight(TAI_XIU_PORT_TAI)->isVisible());
  EXPECT_FALSE(table->getSideLight(TAI_XIU_PORT_XIU)->isVisible());
  EXPECT_NE(table->getSideLight(TAI_XIU_PORT_TAI)->getNumberOfRunningActions(), 0u);
  EXPECT_FLOAT_EQ(table->getPlate()->getScale(), table->getPlateRestScale());

  // After 1 s the dealer pays a chip for each of mine; after 2 s they all go to my avatar.
  EXPECT_EQ(table->getMyChipCount(), 2u);
  // Clears the shake, bowl and score sounds, so that the payout must play exactly one bet sound
  // for both chips.
  clearSounds();
  harness.advance(1.05f);
  // Two of mine plus one from the dealer for each. A second later the list is empty, and 0.6 s
  // more lets the sprites finish their flight and leave the table.
  EXPECT_EQ(table->getMyChipCount(), 4u);
  EXPECT_EQ(sounds(), std::vector<std::string>{kBetOrder});
  harness.advance(1.f);
  EXPECT_EQ(table->getMyChipCount(), 0u);
  harness.advance(0.6f);
  EXPECT_EQ(chipsOn(table), 0u);
}

// The payout waits on delayed steps. If the new game did not cancel them, they would pay and play
// sounds on the table of the next game.
TEST_F(TableEffectsTest, ANewGameDuringThePayoutCutsItShort) {
  betTwoOnTai();
  RecordSpec result = resultRecord({4, 5, 6});
  result.bettingPort = TAI_XIU_PORT_TAI;
  result.bettingValue = 2000;
  sendRecord(106, result);
  // 5.33 s in: the score is shown, but the dealer's payment, due 1 s after it, has not happened
  // yet.
  harness.advance(2.63f + 2.6f + 0.1f);
  ASSERT_TRUE(table->getScorePlate()->isVisible());
  sendRecord(110, RecordSpec());
  // Cleared after the new game has arrived, so the silence below speaks only for the steps that
  // were still waiting.
  clearSounds();
  // Long enough for both the payment after 1 s and the collection after 2 s, had they survived.
  harness.advance(3.f);
  EXPECT_TRUE(sounds().empty());
  EXPECT_EQ(table->getMyChipCount(), 0u);
  EXPECT_EQ(chipsOn(table), 0u);
}

// The dice add up to 6, on the XỈU side of 3 to 10, so the bet on TÀI loses. The chips lie
// untouched for 1 s after the score and then leave my list without being matched by new ones.
TEST_F(TableEffectsTest, ALosingBetGoesToTheDealer) {
  betTwoOnTai();
  RecordSpec result = resultRecord({1, 2, 3});
  result.bettingPort = TAI_XIU_PORT_TAI;
  result.bettingValue = 2000;
  sendRecord(106, result);
  harness.advance(2.63f + 2.6f + 0.1f);
  EXPECT_TRUE(table->getSideLight(TAI_XIU_PORT_XIU)->isVisible());
  EXPECT_EQ(table->getMyChipCount(), 2u);
  harness.advance(1.05f);
  EXPECT_EQ(table->getMyChipCount(), 0u);
  // On their way to the dealer.
  harness.advance(0.3f);
  // The dealer's position is given in world space, so each chip is converted before it is
  // compared, and only across the table. The chips are still children here, although my list is
  // already empty.
  for (const engine::Node* child : table->getChildren()) {
    if (dynamic_cast<const MoneySprite*>(child) == nullptr) continue;
    EXPECT_NEAR(table->convertToWorldSpace(child->getPosition()).x, table->getDealerPosition().x, 0.5f);
  }
}

// A countdown of 12 out of 15 means 3 s have passed, too late for the shake; the dice, score and
// light are set at once. With 13, 2 s have passed and the whole show still plays. The record is
// sent before the table is shown, so it is the opening that makes the choice.
TEST_F(TableEffectsTest, AResultPhaseJoinedLateShowsOnlyTheFinalPicture) {
  // Opened 3 s into the result.
  sendRecord(106, resultRecord({6, 6, 5}, 12));
  clearSounds();
  table = host->showTable(0);
  EXPECT_EQ(sounds(), std::vector<std::string>{kShowResult});
  EXPECT_EQ(dieOn(table->getDicePlace(2)), "xucxac_5.png");
  EXPECT_EQ(table->getScoreLabel()->getString(), "17");
  EXPECT_TRUE(table->getScorePlate()->isVisible());
  // The bowl is made transparent, so the dice lie open without the lift.
  EXPECT_EQ(table->getBowl()->getOpacity(), 0);
  EXPECT_TRUE(table->getSideLight(TAI_XIU_PORT_TAI)->isVisible());
  // No action may be left on the plate, or it would move away from the final picture.
  EXPECT_EQ(table->getPlate()->getNumberOfRunningActions(), 0u);

  // Two seconds in, the full shake still runs.
  if (host->table()) host->onCloseTaiXiuGame();
  sendRecord(106, resultRecord({6, 6, 5}, 13));
  clearSounds();
  table = host->showTable(0);
  EXPECT_EQ(sounds(), std::vector<std::string>{kShake});
}

// With 10 of 15 s left the result is taken as joined late, so the dice can be read straight after
// sending, without waiting for the shake.
TEST_F(TableEffectsTest, DiceOutsideOneToSixShowNoPictureAndDecideNoSide) {
  openTable(resultRecord({2, 5, 6}, 10));
  EXPECT_EQ(dieOn(table->getDicePlace(1)), "xucxac_5.png");
  // Fewer values than dice empty the other places; a bad value shows nothing.
  sendRecord(106, resultRecord({7, 2}, 10));
  EXPECT_EQ(dieOn(table->getDicePlace(0)), "");
  EXPECT_EQ(dieOn(table->getDicePlace(1)), "xucxac_2.png");
  EXPECT_EQ(dieOn(table->getDicePlace(2)), "");
  // Plain adding would give 7 + 2 = 9 and light XỈU. A result with a bad or missing die must light
  // neither side.
  EXPECT_FALSE(table->getSideLight(TAI_XIU_PORT_TAI)->isVisible());
  EXPECT_FALSE(table->getSideLight(TAI_XIU_PORT_XIU)->isVisible());
  // No dice: no light either.
  sendRecord(106, resultRecord({}, 10));
  EXPECT_EQ(table->getScoreLabel()->getString(), "0");
  EXPECT_FALSE(table->getSideLight(TAI_XIU_PORT_TAI)->isVisible());
  EXPECT_FALSE(table->getSideLight(TAI_XIU_PORT_XIU)->isVisible());
}

// The bar has 35 dots and shows the end of a longer history. An entry of -1 hides its dot but
// keeps its place, so {1, -1, 0, -1} shows two dots, with the newest at index 2. With no games, -1
// as the newest matches no dot.
TEST_F(TableEffectsTest, TheHistoryBarShowsTheLastGamesWithTheNewestBouncing) {
  struct Case {
    std::vector<int> history;
    int shown;
    int newest;
  };
  std::vector<int> twenty, forty;
  for (int i = 0; i < 20; ++i) twenty.push_back(i % 3 == 0 ? 0 : 1);
  // The first five of forty are -1 and are exactly those cut off. If the window began any earlier,
  // hidden dots would bring the count below 35.
  for (int i = 0; i < 40; ++i) forty.push_back(i < 5 ? -1 : i % 2);
  for (const Case& c :
       {Case{twenty, 20, 19}, Case{forty, 35, 34}, Case{{1, -1, 0, -1}, 2, 2}, Case{{}, 0, -1}}) {
    SCOPED_TRACE(c.history.size());
    if (host->table()) host->onCloseTaiXiuGame();
    RecordSpec spec;
    spec.history = c.history;
    openTable(spec);
    int visible = 0;
    // The entry behind dot 0: 40 - 35 = 5 for the long list and 0 for the others.
    const size_t first = c.history.size() > 35 ? c.history.size() - 35 : 0;
    for (int i = 0; i < TaiXiuGameLayer::kHistoryDots; ++i) {
      engine::Sprite* dot = table->getHistoryDot(i);
      visible += dot->isVisible();
      // Checked for hidden dots too, so that exactly the newest game bounces and no other dot
      // keeps an action.
      EXPECT_EQ(dot->getActionByTag(1) != nullptr, i == c.newest) << i;
      if (!dot->isVisible()) continue;
      // Any value but 0 is a red dot and 0 is a white one; the -1 entries were skipped with their
      // hidden dots.
      EXPECT_EQ(dot->getSpriteFrameName(), c.history[first + static_cast<size_t>(i)] != 0
                                               ? "taixiu_node_red.png"
                                               : "taixiu_node_white.png")
          << i;
    }
    EXPECT_EQ(visible, c.shown);
  }
  // Dots stand 2 points closer than their width, from 15 points in.
  EXPECT_FLOAT_EQ(table->getHistoryDot(1)->getPositionX() - table->getHistoryDot(0)->getPositionX(), 22.f);
  // The dots are placed by their centre: half a width of 24 plus the 15 points. The step of 22 is
  // that same width less 2.
  EXPECT_FLOAT_EQ(table->getHistoryDot(0)->getPositionX(), 12.f + 15.f);
}

// The result is sent with 11 of 15 s left, 4 s in, so the light and the lifted bowl are there at
// once and the new game has something to undo.
TEST_F(TableEffectsTest, ANewGameClearsMyChipsResetsThePlateAndMovesTheBounceToTheNewestGame) {
  RecordSpec spec;
  spec.history = {1, 0};
  openTable(spec);
  selectPrice(2);
  tapSide(TAI_XIU_PORT_XIU);
  // Dice of 1, 1, 1 add up to 3 and light XỈU. The history stays as it was, so the bounce is still
  // on dot 1 when the new game arrives.
  RecordSpec late = resultRecord({1, 1, 1}, 11);
  late.history = {1, 0};
  sendRecord(106, late);
  ASSERT_TRUE(table->getSideLight(TAI_XIU_PORT_XIU)->isVisible());

  RecordSpec next;
  next.history = {1, 0, 0};
  sendRecord(110, next);
  EXPECT_EQ(table->getMyChipCount(), 0u);
  // The chips are removed at once, with no flight to wait for.
  EXPECT_EQ(chipsOn(table), 0u);
  EXPECT_EQ(table->getGamePlay()->getMyBettingValue(), 0u);
  EXPECT_FALSE(table->getSideLight(TAI_XIU_PORT_XIU)->isVisible());
  EXPECT_FALSE(table->getScorePlate()->isVisible());
  EXPECT_EQ(table->getBowl()->getOpacity(), 255);
  EXPECT_TRUE(table->getHistoryDot(2)->isVisible());
  EXPECT_NE(table->getHistoryDot(2)->getActionByTag(1), nullptr);
  EXPECT_EQ(table->getHistoryDot(1)->getActionByTag(1), nullptr);
  // The dot that was bouncing has to be put back to its resting height, since stopping the action
  // alone would leave it wherever the bounce had taken it.
  EXPECT_FLOAT_EQ(table->getHistoryDot(1)->getPositionY(), 20.f);
}

// A partial refund lowers the sum but leaves the chips, as 500 out of 2000 matches no chip. Once
// the refund equals the total bet, the chips go back and the port is free.
TEST_F(TableEffectsTest, AWholeRefundTakesMyChipsBackAndEveryRefundIsShown) {
  betTwoOnTai();
  send(108, R"({"refundBet": 500, "totalBet": 2000})");
  EXPECT_EQ(table->getMyChipCount(), 2u);
  EXPECT_EQ(table->getMyBetLabel(TAI_XIU_PORT_TAI)->getString(), "1,500");
  // The same alert goes to the icon inside the table and to the one on the host, which stays in
  // view without the table.
  EXPECT_EQ(labelTexts(table->getInnerIcon()), (std::vector<std::string>{"Cái trả:", "+500"}));
  EXPECT_EQ(labelTexts(host->icon()), (std::vector<std::string>{"Cái trả:", "+500"}));
  bool rising = false;
  for (const engine::Node* child : table->getPlayerInfo()->getChildren()) {
    auto* label = dynamic_cast<const engine::Label*>(child);
    // The font tells the rising refund apart from other labels on the avatar that might hold the
    // same text.
    if (label && label->getString() == "+500" && label->getFontName() == "win_money.fnt") rising = true;
  }
  EXPECT_TRUE(rising);
  harness.advance(3.5f);
  EXPECT_TRUE(labelTexts(table->getInnerIcon()).empty());

  // The total is now 1500, what the first refund left, so this one returns the rest.
  send(108, R"({"refundBet": 1500, "totalBet": 1500})");
  EXPECT_EQ(table->getMyChipCount(), 0u);
  EXPECT_EQ(table->getMyBetLabel(TAI_XIU_PORT_TAI)->getString(), "0");
  EXPECT_EQ(table->getGamePlay()->getMyBettingPort(), TAI_XIU_PORT_NONE);
  harness.advance(0.6f);
  EXPECT_EQ(chipsOn(table), 0u);
}

// Everything is created when the event arrives but stays unseen until the show of the result is
// over. A win waits 6 s for its banner and a loss 5 s, while the alerts on the icons wait 5 s in
// both cases.
TEST_F(TableEffectsTest, MyResultShowsOnTheAvatarAndTheIconsAfterThePayout) {
  struct Case {
    const char* json;
    float delay;
    const char* title;
    const char* amount;
    const char* font;
    const char* exp;
  };
  for (const Case& c : {Case{R"({"isWin": true, "amount": 5000, "exp": 12})", 6.f, "Thắng:", "+5,000",
                             "win_money.fnt", "+12 exp"},
                        Case{R"({"isWin": false, "amount": 2000, "exp": 0})", 5.f, "Thua:", "-2,000",
                             "lose_money.fnt", nullptr}}) {
    SCOPED_TRACE(c.title);
    if (host->table()) host->onCloseTaiXiuGame();
    openTable(RecordSpec());
    send(109, c.json);
    TaiXiuPlayerInfoSprite* me = table->getPlayerInfo();
    ASSERT_NE(me->getResultBanner(), nullptr);
    // Kept alive here, so the test can see it leave the widget.
    engine::RefPtr<SmallBannerSprite> banner(dynamic_cast<SmallBannerSprite*>(me->getResultBanner()));
    ASSERT_NE(banner.get(), nullptr);
    // The delay stands for the outcome here: 6 s marks the win and anything else the loss.
    EXPECT_EQ(banner->getResultType(), c.delay == 6.f ? EFFECT_THANG : EFFECT_THUA);
    EXPECT_FALSE(banner->isVisible());
    // My result ends the betting ring at once, although the record's countdown still has time
    // left.
    EXPECT_FALSE(me->isNotTimeOut());
    const engine::Label* change = nullptr;
    for (const engine::Node* child : me->getChildren()) {
      auto* label = dynamic_cast<const engine::Label*>(child);
      if (label && label->getString() == c.amount) change = label;
    }
    ASSERT_NE(change, nullptr);
    EXPECT_EQ(change->getFontName(), c.font);
    // The label is already in place but fully transparent, so finding it in the tree does not mean
    // that the player sees it.
    EXPECT_EQ(change->getOpacity(), 0);
    const engine::Label* exp = nullptr;
    for (const engine::Node* child : table->getChildren()) {
      auto* label = dynamic_cast<const engine::Label*>(child);
      if (label && label->getString().find("exp") != std::string::npos) exp = label;
    }
    // The experience label sits on the table and not on the avatar, and an "exp" of 0 creates
    // none.
    EXPECT_EQ(exp != nullptr, c.exp != nullptr);
    if (exp) {
      EXPECT_EQ(exp->getString(), c.exp);
    }

    // The icons' alerts wait 5 s and fade in; the banner waits 5 or 6 s and stays 4 s.
    auto alertOpacities = [&] {
      std::vector<int> out;
      for (const engine::Node* child : host->icon()->getChildren()) {
        // The countdown label is left out by pointer, so the list holds just the title and the
        // amount.
        if (child != host->icon()->getCountDownLabel() && dynamic_cast<const engine::Label*>(child))
          out.push_back(child->getOpacity());
      }
      return out;
    };
    harness.advance(4.9f);
    EXPECT_EQ(labelTexts(table->getInnerIcon()), (std::vector<std::string>{c.title, c.amount}));
    EXPECT_EQ(labelTexts(host->icon()), (std::vector<std::string>{c.title, c.amount}));
    EXPECT_EQ(alertOpacities(), (std::vector<int>{0, 0}));
    EXPECT_FALSE(banner->isVisible());
    // Lands 0.4 s after the banner is due, at 6.4 s for the win and 5.4 s for the loss. By then
    // the alerts, due at 5 s, have also finished fading in.
    harness.advance(c.delay - 4.9f + 0.4f);
    EXPECT_EQ(alertOpacities(), (std::vector<int>{255, 255}));
    EXPECT_TRUE(banner->isVisible());
    // 4.4 s after the banner appeared, past its stay of 4 s.
    harness.advance(4.f);
    EXPECT_EQ(me->getResultBanner(), nullptr);
    // The reference held by the test keeps the banner alive, so its missing parent can be checked
    // after the widget has let go of it.
    EXPECT_EQ(banner->getParent(), nullptr);
  }
}

// The lists are read by port, so a single total belongs to XỈU, port 0. TÀI falls back to "0" and
// must not keep the 25,000 shown before.
TEST_F(TableEffectsTest, BetEventsRewriteTheTotalsAndShortListsShowNothingForTheMissingSide) {
  openTable(RecordSpec());
  RecordSpec update;
  update.totals = {123456};
  update.players = {};
  sendRecord(107, update);
  EXPECT_EQ(table->getSideTotal(TAI_XIU_PORT_XIU)->getString(), "123,456");
  EXPECT_EQ(table->getSideTotal(TAI_XIU_PORT_TAI)->getString(), "0");
  EXPECT_EQ(table->getPlayerCount(TAI_XIU_PORT_XIU)->getString(), "0");
  EXPECT_EQ(table->getPlayerCount(TAI_XIU_PORT_TAI)->getString(), "0");
}

TEST_F(TableEffectsTest, TheInnerIconFollowsTheRecordOnTheHostsRefresh) {
  openTable(RecordSpec());
  EXPECT_EQ(table->getInnerIcon()->getCountDownLabel()->getString(), "40");
  // Only the wall clock moves by 3 s, giving 40 - 3 = 37. The short harness step is there to let
  // the host's refresh run, and both icons must then agree.
  engine::WallClock::advanceForTesting(3);
  harness.advance(0.1f);
  EXPECT_EQ(table->getInnerIcon()->getCountDownLabel()->getString(), "37");
  EXPECT_EQ(host->icon()->getCountDownLabel()->getString(), "37");
}

}  // namespace
}  // namespace taixiutest
