// The Sâm hand: the private-cards event, throwing, selection, taps during the announcement,
// the hints with the exact selection they leave, smart order and the reorder toggle.
#include <gtest/gtest.h>

#include "games/cards/CardText.h"
#include "games/sam/CardManager.h"
#include "games/sam/CommonConstant.h"
#include "games/sam/HandRowLayout.h"
#include "games/sam/PrivateCardManager.h"

namespace Sam {
namespace {

using cardtext::names;
using Tap = PrivateCardManager::TapOutcome;

// Hand and board are separate objects, both filled from JSON text like the real events. A test
// usually calls hold for the cards, table or freeLead for the situation, then tap, and reads the
// outcome from selected. The selection lives in the hand, so it carries over from one tap call to
// the next until it is cleared.
class HandTest : public ::testing::Test {
 protected:
  cardtext::Deck deck;
  PrivateCardManager hand;
  CardManager board;

  // A fresh hand of these cards, in this order.
  void hold(const std::string& text) {
    // The reset is needed because reSynchronize keeps the order of cards already held. Without it,
    // holding 4D 9S 9C 9H KD after 4D 9C 9H KD would leave 9S at the end of the row.
    hand.resetAllData();
    ASSERT_TRUE(hand.reSynchronize(cardtext::privateCardsJson(deck.list(text))));
  }
  std::string held() { return names(hand.getListPrivateCards()); }
  std::string selected() { return names(hand.getSelectedCards()); }
  int slotOf(const std::string& token) { return hand.getOpenCardNode(cardtext::cardId(token)); }
  // Goes through the slot to get the card the hand itself holds. The hand was filled from text, so
  // the deck's pointers are not the ones in its slots.
  Card* heldCard(const std::string& token) { return hand.getSlot(slotOf(token)).getCard(); }

  // A board in play with this set on the table, laid by player 2 (the local player is 1),
  // the local seat doing `myAction`.
  void table(const std::string& cards, int type, int64_t laidBy = 2, int myAction = ACTION_FOLLOW_TURN) {
    std::string list;
    for (Card* card : deck.list(cards))
      list += (list.empty() ? "" : ",") + std::string("{\"id\":") + std::to_string(card->getCardId()) + "}";
    // Player 1 is the local player in every board built here. The key latestPlayerIndex takes a
    // player id, and it decides whether the set on the table is the local player's own.
    const std::string text =
        "{\"state\":1,\"latestCardSetType\":" + std::to_string(type) +
        ",\"latestPlayerIndex\":" + std::to_string(laidBy) + ",\"listLatestPlayingCards\":[" + list +
        "],\"listPlayerCards\":[{\"playerId\":1,\"cardAction\":" + std::to_string(myAction) +
        "},{\"playerId\":2}]}";
    ASSERT_TRUE(board.reSynchronize(text, 1));
  }
  void freeLead() { table("", CARD_SET_NONE, 0, ACTION_LEAD_TURN); }

  // Taps the slots of these cards in order; the play button's sign after the last tap.
  bool tap(const std::string& tokens) {
    bool playActive = false;
    for (Card* card : deck.list(tokens)) {
      // The slot is looked up by card id for each tap, so the tokens may name cards anywhere in
      // the row.
      const int slot = hand.getOpenCardNode(card->getCardId());
      EXPECT_GE(slot, 0) << cardtext::name(card);
      // Evaluated is required, so this helper does not fit taps that are ignored or only toggle;
      // those tests call selectByTap themselves.
      EXPECT_EQ(hand.selectByTap(slot, board, 1, playActive), Tap::Evaluated);
    }
    return playActive;
  }
};

TEST_F(HandTest, TheRowHasTenSlots) {
  EXPECT_EQ(hand.getSlotCount(), 10);
  EXPECT_EQ(CommonConstant::MAX_PLAY_CARD, 10);
}

TEST_F(HandTest, CardsStillHeldKeepTheirOrderAndNewCardsFollow) {
  hold("3S 5D 9C JH QS KD AC 2H 4S 6C");
  // The same ten cards arrive in reverse, and the row does not move: the player's own arrangement
  // wins over the order of the event.
  ASSERT_TRUE(hand.reSynchronize(cardtext::privateCardsJson(deck.list("6C 4S 2H AC KD QS JH 9C 5D 3S"))));
  EXPECT_EQ(held(), "3S 5D 9C JH QS KD AC 2H 4S 6C");
  // 5D and 2H are missing from this event and 7H is new. The eight cards still held close up in
  // their old order, 7H goes into slot 8, and slot 9 is left empty.
  ASSERT_TRUE(hand.reSynchronize(cardtext::privateCardsJson(deck.list("7H 6C 4S AC KD QS JH 9C 3S"))));
  EXPECT_EQ(held(), "3S 9C JH QS KD AC 4S 6C 7H");
  EXPECT_EQ(names({hand.getSlot(8).getCard()}), "7H");
  EXPECT_EQ(hand.getSlot(9).getCard(), nullptr);
}

TEST_F(HandTest, TheDealFlagComesFromTheEvent) {
  ASSERT_TRUE(hand.reSynchronize(cardtext::privateCardsJson(deck.list("3S"), true)));
  EXPECT_TRUE(hand.isInitState());
  // An event without the flag clears it, so the state of an earlier deal does not linger.
  ASSERT_TRUE(hand.reSynchronize("{\"privateCards\": [{\"id\": 8}]}"));
  EXPECT_FALSE(hand.isInitState());
}

TEST_F(HandTest, AnUnreadableEventChangesNothing) {
  hold("3S 5D 9C");
  const char* const texts[] = {
      "not json",
      "[1, 2]",
      "{\"privateCards\": [{\"id\": 52}]}",
      "{\"privateCards\": [{}]}",
      "{\"privateCards\": [{\"id\": \"seven\"}]}",
      "{\"privateCards\": [7]}",
      "{\"privateCards\": [{\"id\": 3}], \"isInitCard\": [true]}",
  };
  EXPECT_FALSE(hand.reSynchronize(static_cast<const char*>(nullptr)));
  // The last text has a usable card and only its flag has the wrong kind, yet the whole event is
  // refused. Nothing is taken over from an event that fails in part.
  for (const char* text : texts) {
    EXPECT_FALSE(hand.reSynchronize(text)) << text;
    EXPECT_EQ(held(), "3S 5D 9C") << text;
  }
}

TEST_F(HandTest, ThrowingACardEmptiesItsSlotUntilTheRowIsRedrawn) {
  hold("3S 5D 9C KH");
  // The list loses the card at once, but the slots keep the gap until reloadAllPrivateCards. In
  // between, slot and list positions differ: 9C is second in the list and still in slot 2.
  hand.throwCard(cardtext::cardId("5D"));
  EXPECT_EQ(held(), "3S 9C KH");
  EXPECT_EQ(hand.getSlot(1).getCard(), nullptr);
  EXPECT_EQ(names({hand.getSlot(2).getCard()}), "9C");
  hand.reloadAllPrivateCards();
  EXPECT_EQ(names({hand.getSlot(1).getCard()}), "9C");
}

TEST_F(HandTest, SlotLookupReportsAMissingOrMismatchedSlot) {
  std::vector<std::string> errors;
  hand.setErrorReporter([&](int code, const std::string& text) {
    EXPECT_EQ(code, -1);
    errors.push_back(text);
  });
  hold("3S 5D 9C");
  EXPECT_NE(hand.getOpenCardNodeByIndex(1), nullptr);
  EXPECT_EQ(hand.getOpenCardNodeByIndex(3), nullptr);
  // The list now starts with 5D while slot 0 is empty. This disagreement is what the second report
  // names; index 3, just above, is simply past the end of three cards.
  hand.throwCard(cardtext::cardId("3S"));
  EXPECT_EQ(hand.getOpenCardNodeByIndex(0), nullptr);
  EXPECT_EQ(errors, (std::vector<std::string>{"getOpenCardNodeByIndex overindex 3",
                                              "getOpenCardNodeByIndex not same card info 0"}));
}

TEST_F(HandTest, TapsAreIgnoredWhileNoGameIsPlayed) {
  hold("3S 5D");
  ASSERT_TRUE(board.reSynchronize("{\"state\":0,\"listPlayerCards\":[{\"playerId\":1}]}", 1));
  // Starts as true to show that an ignored tap leaves the caller's value as it was, rather than
  // setting it to false.
  bool playActive = true;
  EXPECT_EQ(hand.selectByTap(0, board, 1, playActive), Tap::Ignored);
  EXPECT_EQ(selected(), "");
  EXPECT_TRUE(playActive);
}

// While the seat decides on the announcement, or has declined it, a tap only toggles.
TEST_F(HandTest, TapsDuringTheAnnouncementOnlyToggle) {
  for (int action : {ACTION_ANNOUNCE_TURN, ACTION_DECLINE_SAM}) {
    // These five cards form one run, so a lead hint after two taps would be plain to see. The same
    // cards and taps are used again below, after the announcement, where the hint does appear.
    hold("5D 6S 7H 8C 9S");
    table("", CARD_SET_NONE, 0, action);
    bool playActive = false;
    EXPECT_EQ(hand.selectByTap(slotOf("6S"), board, 1, playActive), Tap::ToggledOnly);
    EXPECT_EQ(hand.selectByTap(slotOf("7H"), board, 1, playActive), Tap::ToggledOnly);
    EXPECT_EQ(selected(), "6S 7H") << "no lead hint during the announcement";
    EXPECT_FALSE(playActive) << "the play button is left alone";
    // A second tap on a selected card takes it out again and leaves the other one selected.
    EXPECT_EQ(hand.selectByTap(slotOf("6S"), board, 1, playActive), Tap::ToggledOnly);
    EXPECT_EQ(selected(), "7H");
  }
  // Having announced, the seat plays on with hints.
  hold("5D 6S 7H 8C 9S");
  table("", CARD_SET_NONE, 0, ACTION_ANNOUNCE_SAM);
  EXPECT_TRUE(tap("6S 7H"));
  EXPECT_EQ(selected(), "5D 6S 7H 8C 9S");
}

TEST_F(HandTest, FollowingASingleOtherThanATwoGivesNoHint) {
  // Four nines are held on purpose: they must not be offered against a 5. The result of tap tells
  // whether the selection can be played, so 9S gives true, while 3S gives false but stays
  // selected.
  hold("3S 9S 9C 9D 9H JD");
  table("5H", CARD_SET_SINGLE);
  EXPECT_TRUE(tap("9S"));
  EXPECT_EQ(selected(), "9S");
  hand.deselectAllCards();
  EXPECT_FALSE(tap("3S"));
  EXPECT_EQ(selected(), "3S");
}

// No single card here beats a two, so KD alone gives false. Four of a kind does beat it, and one
// tap on 8D widens the selection to all four eights.
TEST_F(HandTest, FollowingASingleTwoOffersTheFourOfAKindOfTheTappedCard) {
  hold("3S 8S 8C 8D 8H KD");
  table("2D", CARD_SET_SINGLE);
  EXPECT_TRUE(tap("8D"));
  EXPECT_EQ(selected(), "8S 8C 8D 8H");
  hand.deselectAllCards();
  EXPECT_FALSE(tap("KD"));
  EXPECT_EQ(selected(), "KD");
}

TEST_F(HandTest, FollowingAPairTakesTheTappedCardAndTheFirstOther) {
  table("7S 7C", CARD_SET_PAIR);
  hold("4D 9C 9H KD");
  EXPECT_TRUE(tap("9C"));
  EXPECT_EQ(selected(), "9C 9H");
  hold("4D 9S 9C 9H KD");
  // The partner is the first other nine in the row, not the next one after the tapped card. With
  // 9S 9C 9H held, a tap on 9C brings in 9S. The selection is listed in row order, so the tapped
  // card comes second.
  EXPECT_TRUE(tap("9C"));
  EXPECT_EQ(selected(), "9S 9C");
  // The same number never beats, whatever the suits.
  hold("7D 7H 3S");
  EXPECT_FALSE(tap("7D"));
  EXPECT_EQ(selected(), "7D");
}

TEST_F(HandTest, FollowingATripleARunAndAFourOfAKind) {
  hold("4S 8S 8C 8D 8H KD");
  table("7S 7C 7D", CARD_SET_TRIPLE);
  // The tapped card is always part of the hint. 8D stays and the first two other eights join it,
  // which leaves out 8H.
  EXPECT_TRUE(tap("8D"));
  EXPECT_EQ(selected(), "8S 8C 8D");

  hold("AC 2D 3C 4C 5C 9S");
  table("AS 2C 3D", CARD_SET_SEQUENCE);
  // The hint has as many cards as the run on the table and must contain the tapped card. Both
  // 2-3-4 and 3-4-5 hold 4C and beat A-2-3, and the lower one is taken.
  EXPECT_TRUE(tap("4C"));
  EXPECT_EQ(selected(), "2D 3C 4C");

  hold("9S 9C 9D 9H 3H");
  table("7S 7C 7D 7H", CARD_SET_FOUR_OF_A_KIND);
  EXPECT_TRUE(tap("9C"));
  EXPECT_EQ(selected(), "9S 9C 9D 9H");
  hold("5S 5C 5D 5H 3H");
  // Fives do not beat sevens, so there is no hint: only the tapped card is selected and the play
  // button stays off.
  EXPECT_FALSE(tap("5C"));
  EXPECT_EQ(selected(), "5C");
}

TEST_F(HandTest, AFreeLeadCompletesTwoTapsIntoTheLongestRun) {
  hold("5D 6S 7H 8C KS");
  freeLead();
  EXPECT_TRUE(tap("6S"));  // one card has no hint; alone it may lead
  EXPECT_TRUE(tap("7H"));
  EXPECT_EQ(selected(), "5D 6S 7H 8C");

  // The raw-order run is longer here; of equal length the power-order run would win.
  hold("AS 2C 3D 4H 5S KS");
  // The hint grows both ways from the two tapped cards. By raw order the ace is low and A-2-3-4-5
  // is a run of five; by power the ace and the two are high and cannot start it.
  EXPECT_TRUE(tap("3D 4H"));
  EXPECT_EQ(selected(), "AS 2C 3D 4H 5S");
  hold("2C 3D 4H 5S 6S");
  // A run that starts at 2 exists only in the raw order, because the power order places the two
  // last.
  EXPECT_TRUE(tap("4H 5S"));
  EXPECT_EQ(selected(), "2C 3D 4H 5S 6S");
}

// Two tapped cards of one number ask for the whole group rather than a run: all three nines, or
// all four when they are held. With no further nine in the hand the pair stays as tapped.
TEST_F(HandTest, AFreeLeadOnTwoCardsOfANumberTakesTheThreeOrFour) {
  hold("3S 9C 9D 9H KS");
  freeLead();
  tap("9C 9D");
  EXPECT_EQ(selected(), "9C 9D 9H");
  hold("3S 9C 9D KS");
  EXPECT_TRUE(tap("9C 9D"));  // no hint; the pair itself may lead
  EXPECT_EQ(selected(), "9C 9D");
  hold("3S 9S 9C 9D 9H KS");
  tap("9C 9H");
  EXPECT_EQ(selected(), "9S 9C 9D 9H");
}

// The 9S on the table was laid by player 1, the local player, so nobody has beaten it and the seat
// leads again. Treated as a single to follow, it would give no hint, and 4D and 7C would not join.
TEST_F(HandTest, MyOwnSetOnTheTableIsAFreeLead) {
  hold("4D 5S 6S 7C");
  table("9S", CARD_SET_SINGLE, 1, ACTION_LEAD_TURN);
  tap("5S 6S");
  EXPECT_EQ(selected(), "4D 5S 6S 7C");
}

TEST_F(HandTest, HintsLogTheirSearchSteps) {
  std::vector<std::string> labels;
  hand.setStepLog([&](const char* label, const CardList&) { labels.push_back(label); });
  hold("3S 9C 9D 9H KS");
  // The log was set before hold, and the first label already belongs to this call, so filling a
  // hand logs no step.
  hand.getHintGreatestPowerGroup({heldCard("9C"), heldCard("9D")});
  EXPECT_EQ(labels, (std::vector<std::string>{"sort by power priority", "Tìm Tứ quý"}));

  labels.clear();
  hand.reOrderCard();
  // The labels fix the order of the smart sort: fours, then runs, then pairs and triples, then the
  // single cards. Each step works on what the earlier ones left, so a swap would change the
  // arrangement.
  EXPECT_EQ(labels, (std::vector<std::string>{"sort by power priority", "Tìm Tứ quý", "Tìm các dọc:",
                                              "Tìm các bộ 2,3 :", "sắp xếp các quân bài lẻ :"}));
  labels.clear();
  table("3H 4H 5H", CARD_SET_SEQUENCE);
  hand.getHintAttackCard(board.getListLatestPlayingCards(), CARD_SET_SEQUENCE, heldCard("KS"));
  EXPECT_TRUE(labels.empty()) << "no run through KS: no window";
}

// The run 3-4-5 comes first, then three nines before two jacks, then KH and 2S. The two is last
// because it is the highest card by power.
TEST_F(HandTest, SmartOrderPutsRunsThenGroupsThenSingles) {
  hold("JC 9S 2S 3S KH 9D 4D 5C 9H JD");
  hand.reOrderCard();
  EXPECT_EQ(held(), "3S 4D 5C 9S 9D 9H JC JD KH 2S");
}

TEST_F(HandTest, SmartOrderTakesTheLowestFourFirstThenRunsInBothOrders) {
  hold("KS 9S 9C 9D 9H 5S 5C 5D 5H AS");
  hand.reOrderCard();
  EXPECT_EQ(held(), "5S 5C 5D 5H 9S 9C 9D 9H KS AS");
  // Power-order runs first, then raw-order runs of what is left; longer first, then higher.
  hold("AS 2C 3D 4H QS KS AD 6C 7C 8C");
  // The run Q-K takes AS, the first of the two aces, and AD is left for A-2-3-4. Sorting then puts
  // that run of four in front, and of the two runs of three Q-K-A stands before 6-7-8 because its
  // top card is higher.
  hand.reOrderCard();
  EXPECT_EQ(held(), "AD 2C 3D 4H QS KS AS 6C 7C 8C");
}

TEST_F(HandTest, SmartOrderRunsSortLongerFirstThenHigherTop) {
  std::vector<std::string> runs;
  // The list is passed in, so the hand need not hold these cards. The power-order run uses 3S, and
  // 3H stays free to end A-2-3. That run comes last, as its top card 3 is below the 5 of the other
  // run of three.
  for (const CardList& run : hand.getListSequenceCards(deck.list("3S 4S 5S 9C 10C JC QC AH 2H 3H")))
    runs.push_back(names(run));
  EXPECT_EQ(runs, (std::vector<std::string>{"9C 10C JC QC", "3S 4S 5S", "AH 2H 3H"}));
  std::vector<std::string> groups;
  // Groups are ordered by number and not by size: the pair of threes comes before three nines.
  for (const CardList& group : hand.buildTrippleDoubleCards(deck.list("3S 9C 3H 9D 9H KS")))
    groups.push_back(names(group));
  EXPECT_EQ(groups, (std::vector<std::string>{"3S 3H", "9C 9D 9H"}));
}

TEST_F(HandTest, ReorderTogglesAndTheToggleCarriesOverToTheNextGame) {
  hold("9C 3H 2S 9D 3S 4D 5C");
  hand.reOrderCard();
  const std::string smart = held();
  // The run takes one of the two threes, and 3H ends up among the single cards. In the power order
  // both threes stand together at the front.
  EXPECT_EQ(smart, "3S 4D 5C 9C 9D 3H 2S");
  hand.changeOrderCard();
  EXPECT_TRUE(hand.isPowerOrder());
  EXPECT_EQ(held(), "3S 3H 4D 5C 9C 9D 2S");

  // A reset clears the cards and the slots but not the chosen order. In the new game reOrderCard
  // therefore sorts by power without another press.
  hand.resetAllData();  // a new game
  EXPECT_EQ(held(), "");
  EXPECT_EQ(hand.getSlot(0).getCard(), nullptr);
  EXPECT_TRUE(hand.isPowerOrder());
  ASSERT_TRUE(hand.reSynchronize(cardtext::privateCardsJson(deck.list("9C 3H 2S 9D 3S 4D 5C"), true)));
  hand.reOrderCard();
  EXPECT_EQ(held(), "3S 3H 4D 5C 9C 9D 2S");

  hand.changeOrderCard();  // two presses return to the smart order
  EXPECT_EQ(held(), smart);
  // The reset keeps the smart order in the same way, so it neither sets nor clears the toggle.
  hand.resetAllData();
  EXPECT_FALSE(hand.isPowerOrder());
}

TEST(HandLayoutTest, SlotsOverlapByHalfACardFromTheSameStartOnEveryScreen) {
  // The start is a share of the screen width, and each further slot adds half a scaled card width.
  // Slot 2 lies 2 * 100 * 0.5 * 1.5 = 150 to the right of 1280 * 0.2727. The height depends on the
  // screen height alone.
  const engine::Vec2 wide = getHandSlotPosition(2, engine::Size(1280, 720), 100, 1.5f);
  EXPECT_FLOAT_EQ(wide.x, 1280 * 0.2727f + 2 * 100 * 0.5f * 1.5f);
  EXPECT_FLOAT_EQ(wide.y, 720 * 0.1215f);
  const engine::Vec2 narrow = getHandSlotPosition(0, engine::Size(960, 720), 100, 1.f);
  EXPECT_FLOAT_EQ(narrow.x, 960 * 0.2727f);
}

}  // namespace
}  // namespace Sam
