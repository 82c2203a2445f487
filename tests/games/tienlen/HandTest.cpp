// The Tiến Lên hand: the private-card event, throwing, selection, the hints with the exact
// selection they leave, smart order and the reorder toggle.
#include <gtest/gtest.h>

#include "HandJson.h"
#include "games/cards/CardText.h"
#include "games/tienlen/CardManager.h"
#include "games/tienlen/PrivateCardManager.h"

namespace TienLenMienNam {
namespace {

using cardtext::names;

// Each test gets its own fixture object, so no hand or board state leaks between tests. Cards are
// written as tokens in the deck and reach the hand as ids in event text, so the hand's Card
// objects differ from the deck's and must be matched by id or name. The expected results rank
// cards by number from 3 up to 2, then by suit S, C, D, H.
class HandTest : public ::testing::Test {
 protected:
  cardtext::Deck deck;
  PrivateCardManager hand;
  CardManager board;

  // A fresh hand of these cards, in this order.
  void hold(const std::string& text) {
    // The reset is needed because a plain resynchronize keeps cards still held in their old order,
    // which would override the order given in the text.
    hand.resetAllData();
    // A failed ASSERT here returns from this helper alone; the test body carries on with whatever
    // the hand then holds.
    ASSERT_TRUE(hand.reSynchronize(privateCardsJson(deck.list(text))));
  }
  std::string held() { return names(hand.getListPrivateCards()); }
  std::string selected() { return names(hand.getSelectedCards()); }
  int slotOf(const std::string& token) { return hand.getOpenCardNode(cardtext::cardId(token)); }
  // Returns the hand's own object, which hint calls take as the tapped card. The token must name a
  // held card, since the slot number is used as it comes.
  Card* heldCard(const std::string& token) { return hand.getSlot(slotOf(token)).getCard(); }

  // A board in play with this set on the table, laid by player 2 (the local player is 1).
  void table(const std::string& cards, int type, int64_t laidBy = 2) {
    // An empty string gives an empty card list; with CARD_SET_NONE and laidBy 0, which matches
    // neither listed player, that sets up a free lead.
    std::string list;
    for (Card* card : deck.list(cards))
      list += (list.empty() ? "" : ",") + std::string("{\"id\":") + std::to_string(card->getCardId()) + "}";
    const std::string text = "{\"state\":1,\"latestCardSetType\":" + std::to_string(type) +
                             ",\"latestPlayerIndex\":" + std::to_string(laidBy) +
                             ",\"listLatestPlayingCards\":[" + list +
                             "],\"listPlayerCards\":[{\"playerId\":1},{\"playerId\":2}]}";
    // The 1 is the local player's index, the same value that tap passes to selectByTap, so laidBy
    // 1 means the player's own set is on the table.
    ASSERT_TRUE(board.reSynchronize(text, 1));
  }

  // Taps the slots of these cards in order; the play button's sign after the last tap.
  bool tap(const std::string& tokens) {
    bool playActive = false;
    for (Card* card : deck.list(tokens)) {
      // The slot is looked up again for each tap by card id, because the deck's pointer is not the
      // one stored in the hand.
      const int slot = hand.getOpenCardNode(card->getCardId());
      EXPECT_GE(slot, 0) << cardtext::name(card);
      EXPECT_TRUE(hand.selectByTap(slot, board, 1, playActive));
    }
    return playActive;
  }
};

TEST_F(HandTest, CardsStillHeldKeepTheirOrderAndNewCardsFollow) {
  hold("3S 5D 9C");
  // The event lists 9C first, yet 3S 5D 9C stay put and the new 2H goes to slot 3. Slot 4 can
  // still be read and holds null.
  ASSERT_TRUE(hand.reSynchronize(privateCardsJson(deck.list("9C 3S 5D 2H"))));
  EXPECT_EQ(held(), "3S 5D 9C 2H");
  EXPECT_EQ(names({hand.getSlot(3).getCard()}), "2H");
  EXPECT_EQ(hand.getSlot(4).getCard(), nullptr);
}

TEST_F(HandTest, TheDealFlagComesFromTheEvent) {
  ASSERT_TRUE(hand.reSynchronize(privateCardsJson(deck.list("3S"), true)));
  EXPECT_TRUE(hand.isInitState());
  // This event has no isInitCard field, so the flag must fall back to false instead of keeping the
  // true set by the previous event.
  ASSERT_TRUE(hand.reSynchronize("{\"privateCards\": [{\"id\": 8}]}"));
  EXPECT_FALSE(hand.isInitState());
}

TEST_F(HandTest, AnUnreadableEventChangesNothing) {
  hold("3S 5D 9C");
  // Valid ids run from 0 to 51. The last text has a good card but a flag of the wrong type, so it
  // shows that cards are not taken over from an event that is refused later on.
  const char* const texts[] = {
      "not json",
      "[1, 2]",
      "{\"privateCards\": [{\"id\": 52}]}",
      "{\"privateCards\": [{\"id\": -1}]}",
      "{\"privateCards\": [{}]}",
      "{\"privateCards\": [{\"id\": \"seven\"}]}",
      "{\"privateCards\": [7]}",
      "{\"privateCards\": [{\"id\": 3}], \"isInitCard\": [true]}",
  };
  EXPECT_FALSE(hand.reSynchronize(static_cast<const char*>(nullptr)));
  for (const char* text : texts) {
    EXPECT_FALSE(hand.reSynchronize(text)) << text;
    EXPECT_EQ(held(), "3S 5D 9C") << text;
  }
}

TEST_F(HandTest, ThrowingACardEmptiesItsSlotUntilTheRowIsRedrawn) {
  hold("3S 5D 9C KH");
  // The slots become 3S, empty, 9C, KH: the card list skips the gap, but slot numbers do not
  // shift. After the reload 9C moves to slot 1 and slot 3 is the empty one.
  hand.throwCard(cardtext::cardId("5D"));
  EXPECT_EQ(held(), "3S 9C KH");
  EXPECT_EQ(hand.getSlot(1).getCard(), nullptr);
  EXPECT_EQ(names({hand.getSlot(2).getCard()}), "9C");
  hand.throwCard(cardtext::cardId("AS"));  // not held: nothing happens
  EXPECT_EQ(held(), "3S 9C KH");
  hand.reloadAllPrivateCards();
  EXPECT_EQ(names({hand.getSlot(1).getCard()}), "9C");
  EXPECT_EQ(hand.getSlot(3).getCard(), nullptr);
}

TEST_F(HandTest, TheFourPairFlagFollowsTheHeldCards) {
  hold("3S 3C 4S 4C 5S 5C 6S 6C KH");
  EXPECT_TRUE(hand.isHavePokerNextSequence());
  EXPECT_EQ(names(hand.getNextPokerSequenceCards()), "3S 3C 4S 4C 5S 5C 6S 6C");
  EXPECT_TRUE(hand.checkPokerNextSequenceAttack(deck.list("2H"), CARD_SET_SINGLE));
  // KH is in none of the pairs, so the flag stays true. Throwing 4C then leaves pairs of 3, 5 and
  // 6, which are no longer four neighbouring pairs.
  hand.throwCard(cardtext::cardId("KH"));
  EXPECT_TRUE(hand.isHavePokerNextSequence());
  hand.throwCard(cardtext::cardId("4C"));
  EXPECT_FALSE(hand.isHavePokerNextSequence());
  EXPECT_FALSE(hand.checkPokerNextSequenceAttack(deck.list("2H"), CARD_SET_SINGLE));
  EXPECT_TRUE(hand.getNextPokerSequenceCards().empty());
}

// An empty hand holds no chop, whatever it held before the reset.
TEST_F(HandTest, ResettingTheHandClearsTheFourPairFlag) {
  hold("3S 3C 4S 4C 5S 5C 6S 6C");
  // The flag has to be true beforehand, or the false after the reset would prove nothing.
  ASSERT_TRUE(hand.isHavePokerNextSequence());
  hand.resetAllData();
  EXPECT_FALSE(hand.isHavePokerNextSequence());
  EXPECT_FALSE(hand.checkPokerNextSequenceAttack(deck.list("2H"), CARD_SET_SINGLE));
}

TEST_F(HandTest, SlotLookupReportsAMissingOrMismatchedSlot) {
  std::vector<std::string> errors;
  hand.setErrorReporter([&](int code, const std::string& text) {
    EXPECT_EQ(code, -1);
    errors.push_back(text);
  });
  hold("3S 5D 9C");
  EXPECT_NE(hand.getOpenCardNodeByIndex(1), nullptr);
  // Three cards are held, so index 3 is out of range and is reported as such. Once 3S is thrown,
  // index 0 is in range, but its slot is empty while the first listed card is 5D, which gives the
  // mismatch report.
  EXPECT_EQ(hand.getOpenCardNodeByIndex(3), nullptr);
  hand.throwCard(cardtext::cardId("3S"));
  EXPECT_EQ(hand.getOpenCardNodeByIndex(0), nullptr);
  EXPECT_EQ(errors, (std::vector<std::string>{"getOpenCardNodeByIndex overindex 3",
                                              "getOpenCardNodeByIndex not same card info 0"}));
}

TEST_F(HandTest, ClickingTogglesAndSingleSelectionReplacesTheOthers) {
  hold("3S 5D 9C KH");
  // Slot 2 is clicked before slot 0, yet the selection reads back in slot order. With true a click
  // toggles its own card and leaves the others; with false it replaces the selection.
  hand.doClickOnPrivateCard(2, true);
  hand.doClickOnPrivateCard(0, true);
  EXPECT_EQ(selected(), "3S 9C");
  EXPECT_EQ(hand.getSelectedOpenCardNodes(), (std::vector<int>{0, 2}));
  hand.doClickOnPrivateCard(2, true);
  EXPECT_EQ(selected(), "3S");
  hand.doClickOnPrivateCard(3, false);
  EXPECT_EQ(selected(), "KH");
  hand.deselectAllCards();
  EXPECT_EQ(selected(), "");
}

TEST_F(HandTest, TapsAreIgnoredWhileNoGameIsPlayed) {
  hold("3S 5D");
  ASSERT_TRUE(board.reSynchronize("{\"state\":0}", 1));
  bool playActive = true;
  EXPECT_FALSE(hand.selectByTap(0, board, 1, playActive));
  EXPECT_EQ(selected(), "");
}

TEST_F(HandTest, FollowingASingleOtherThanATwoGivesNoHint) {
  hold("3S 9S JD");
  table("7H", CARD_SET_SINGLE);
  // Only the tapped card ends up selected, and the play button follows from that card alone: 9S
  // beats 7H, while 3S does not.
  EXPECT_TRUE(tap("9S"));
  EXPECT_EQ(selected(), "9S");
  hand.deselectAllCards();
  EXPECT_FALSE(tap("3S"));
}

TEST_F(HandTest, FollowingAPairSelectsTheTappedCardAndItsWeakestPartner) {
  hold("4D 9S 9C 9H KD");
  table("8S 8H", CARD_SET_PAIR);
  // 9S, 9C and 9H are held. The tapped 9H must be in the pair, and 9S is the cheapest card to join
  // it, so 9C stays free.
  EXPECT_TRUE(tap("9H"));
  EXPECT_EQ(selected(), "9S 9H");
}

TEST_F(HandTest, FollowingAPairOfTheSameNumberNeedsTheStrongerTop) {
  hold("3D 9C 9H");
  table("9S 9D", CARD_SET_PAIR);
  // The tapped 9C is itself below the table's 9D. The pair still wins because pairs of one number
  // are decided by the top card, here 9H.
  EXPECT_TRUE(tap("9C"));
  EXPECT_EQ(selected(), "9C 9H");
}

TEST_F(HandTest, FollowingASingleTwoOffersTheFourOfAKindUnlessFourPairsHoldTheTappedNumber) {
  hold("3S 5S 5C 5D 5H 9D");
  table("2D", CARD_SET_SINGLE);
  EXPECT_TRUE(tap("5D"));
  EXPECT_EQ(selected(), "5S 5C 5D 5H");

  hand.deselectAllCards();
  // The fives are again four of a kind, but they also sit in the pairs 4 to 7. The hint switches
  // to the four pairs, keeping the tapped 5H and adding the weakest other five, 5S.
  hold("4S 4C 5S 5C 5D 5H 6S 6C 7S 7C");
  EXPECT_TRUE(tap("5H"));
  EXPECT_EQ(selected(), "4S 4C 5S 5H 6S 6C 7S 7C");
}

TEST_F(HandTest, FollowingATripleARunAndTheChops) {
  hold("4S 8S 8C 8D 8H KD");
  table("7S 7C 7D", CARD_SET_TRIPLE);
  EXPECT_TRUE(tap("8D"));
  EXPECT_EQ(selected(), "8S 8C 8D");

  hand.deselectAllCards();
  // Runs through 5C starting at 3 or 4 end too low. From 5C the run needs a seven above 7D, so 7H
  // is taken and 7C, which would lose, is passed over.
  hold("3C 4C 5C 6C 7C 7H 9S");
  table("5S 6S 7D", CARD_SET_SEQUENCE);
  EXPECT_TRUE(tap("5C"));
  EXPECT_EQ(selected(), "5C 6C 7H");

  hand.deselectAllCards();
  hold("9S 9C 10S 10C JS JC 3H");
  table("6S 6C 7S 7C 8S 8C", CARD_SET_THREE_PAIR_SEQUENCE);
  EXPECT_TRUE(tap("10S"));
  EXPECT_EQ(selected(), "9S 9C 10S 10C JS JC");

  hand.deselectAllCards();
  hold("9S 9C 9D 9H 3H");
  table("7S 7C 7D 7H", CARD_SET_FOUR_OF_A_KIND);
  EXPECT_TRUE(tap("9C"));
  EXPECT_EQ(selected(), "9S 9C 9D 9H");
}

TEST_F(HandTest, FollowingAHigherRunTakesTheTableLengthThroughTheTappedCard) {
  hold("4C 5C 6C 7C 8C 9C");
  table("5S 6S 7S", CARD_SET_SEQUENCE);
  // Both 6C 7C 8C and 7C 8C 9C contain 8C and beat a run topped by 7S; the lower one is expected,
  // which keeps 9C in hand.
  const CardList hint =
      hand.getHintAttackCard(board.getListLatestPlayingCards(), CARD_SET_SEQUENCE, heldCard("8C"));
  EXPECT_EQ(names(hint), "6C 7C 8C");
}

// The hint is judged by the play's own beat test: a set whose first card is higher but whose
// top card is lower would be refused when played.
TEST_F(HandTest, TheFourPairHintComparesTopCards) {
  // The first card 4D is above 4S, but the top card 7D is below 7H, so the hint must be empty.
  hold("4D 4H 5D 5H 6D 6H 7C 7D");
  table("4S 4C 5S 5C 6S 6C 7S 7H", CARD_SET_FOUR_PAIR_SEQUENCE);
  EXPECT_TRUE(
      hand.getHintAttackCard(board.getListLatestPlayingCards(), CARD_SET_FOUR_PAIR_SEQUENCE, heldCard("5D"))
          .empty());
  // Refilling the hand leaves the board alone, so the same table still applies. The pairs 5 to 8
  // end in 8H, which beats 7H.
  hold("5D 5H 6D 6H 7C 7D 8D 8H");
  EXPECT_EQ(names(hand.getHintAttackCard(board.getListLatestPlayingCards(), CARD_SET_FOUR_PAIR_SEQUENCE,
                                         heldCard("6D"))),
            "5D 5H 6D 6H 7C 7D 8D 8H");
}

TEST_F(HandTest, AFreeLeadCompletesTwoTapsIntoARunWithItsTopRaised) {
  hold("4D 5S 6S 7C 8D 8H");
  table("", CARD_SET_NONE, 0);
  EXPECT_TRUE(tap("5S"));  // one card has no hint; alone it may lead
  EXPECT_TRUE(tap("6S"));
  // The run reaches down to 4D and up to the eights, and it ends in 8H rather than 8D to give it
  // the strongest top.
  EXPECT_EQ(selected(), "4D 5S 6S 7C 8H");
}

TEST_F(HandTest, AFreeLeadOnTwoCardsOfANumberTakesTheThreeOrFour) {
  hold("3S 7C 7D 7H KS");
  table("", CARD_SET_NONE, 0);
  tap("7C 7D");
  EXPECT_EQ(selected(), "7C 7D 7H");

  hand.deselectAllCards();
  hold("3S 7C 7D KS");
  EXPECT_TRUE(tap("7C 7D"));  // no hint; the pair itself may lead
  EXPECT_EQ(selected(), "7C 7D");
}

TEST_F(HandTest, MyOwnSetOnTheTableIsAFreeLead) {
  hold("4D 5S 6S 7C");
  // The 9S was laid by player 1, the local player, so the hint need not match a single or beat a
  // nine: two taps grow into the run 4 to 7.
  table("9S", CARD_SET_SINGLE, 1);
  tap("5S 6S");
  EXPECT_EQ(selected(), "4D 5S 6S 7C");
}

TEST_F(HandTest, LeadHintsLogTheirSearchSteps) {
  std::vector<std::string> labels;
  // The labels are compared as a whole list, so both the order of the search steps and the exact
  // Vietnamese text are fixed by this test.
  hand.setStepLog([&](const char* label, const CardList&) { labels.push_back(label); });
  hold("3S 7C 7D 7H KS");
  hand.getHintGreatestPowerGroup({heldCard("7C"), heldCard("7D")});
  EXPECT_EQ(labels, (std::vector<std::string>{"sort by power priority", "Tìm 4 đôi thông", "Tìm Tứ quý",
                                              "Tìm 3 đôi thông"}));
}

TEST_F(HandTest, SmartOrderPutsRunsThenGroupsThenSingles) {
  hold("3S 3H 4C 5D 6S 9C 9D KS AH 2S 2C");
  hand.reOrderCard();
  // The run 3 to 6 takes 3S, which leaves 3H as a single. Groups follow with the twos ahead of the
  // nines, then singles in rising power. KS AH 2S is not made into a run, as a two does not extend
  // one.
  EXPECT_EQ(held(), "3S 4C 5D 6S 2S 2C 9C 9D 3H KS AH");
}

TEST_F(HandTest, SmartOrderTakesOneSpecialSetOfEachKindFirst) {
  hold("3S 3C 4S 4C 5S 5C 6S 6C 9S 9C 9D 9H 2D");
  hand.reOrderCard();
  EXPECT_EQ(held(), "3S 3C 4S 4C 5S 5C 6S 6C 9S 9C 9D 9H 2D");
  hold("8S 8C 8D 8H JS JC JD JH 3C 4D 5H 10S 2H");
  hand.reOrderCard();
  // Of the two fours, the eights go to the front as the special set. The jacks are then treated as
  // an ordinary group, so they come after the run 3C 4D 5H.
  EXPECT_EQ(held(), "8S 8C 8D 8H 3C 4D 5H JS JC JD JH 10S 2H");
}

TEST_F(HandTest, ReorderTogglesBetweenPowerOrderAndSmartOrderUntilReset) {
  hold("9C 3H 2S 9D 3S 4D 5C");
  hand.reOrderCard();
  EXPECT_EQ(held(), "3S 4D 5C 9C 9D 3H 2S");
  hand.changeOrderCard();
  EXPECT_TRUE(hand.isPowerOrder());
  // Power order ignores sets: 3H returns next to 3S, although smart order had left it as a single
  // behind the nines.
  EXPECT_EQ(held(), "3S 3H 4D 5C 9C 9D 2S");
  hand.resetAllData();
  EXPECT_FALSE(hand.isPowerOrder());
  EXPECT_EQ(held(), "");
  hand.changeOrderCard();  // nothing held: only the toggle moves
  EXPECT_TRUE(hand.isPowerOrder());
}

TEST_F(HandTest, PressingReorderTwiceReturnsToSmartOrder) {
  hold("2S 3S 3H 4C 5D 6S 9C 9D KS AH 2C");
  hand.reOrderCard();
  const std::string smart = held();
  hand.changeOrderCard();
  EXPECT_EQ(held(), "3S 3H 4C 5D 6S 9C 9D KS AH 2S 2C");
  // Smart order is now rebuilt from cards lying in power order, not from the dealt order, and must
  // still give the same row.
  hand.changeOrderCard();
  EXPECT_EQ(held(), smart);
}

}  // namespace
}  // namespace TienLenMienNam

namespace TienLenMienNam {
namespace {

TEST(HandLayoutTest, SlotsOverlapByHalfACardAndStartFurtherLeftOnWideScreens) {
  // Each slot shifts by half of 100 times the scale 1.5, which is 75, so slot 2 lies at 326.4 +
  // 150 = 476.4. The 960 by 720 screen starts at the larger share 0.2727 of its width.
  const engine::Vec2 wide = PrivateCardManager::getSlotPosition(2, engine::Size(1280, 720), 100, 1.5f);
  EXPECT_FLOAT_EQ(wide.x, 1280 * 0.255f + 2 * 100 * 0.5f * 1.5f);
  EXPECT_FLOAT_EQ(wide.y, 720 * 0.1215f);
  const engine::Vec2 narrow = PrivateCardManager::getSlotPosition(0, engine::Size(960, 720), 100, 1.f);
  EXPECT_FLOAT_EQ(narrow.x, 960 * 0.2727f);
}

TEST(HandLayoutTest, TheTopmostHeldSlotUnderTheFingerWins) {
  PrivateCardManager hand;
  ASSERT_TRUE(hand.reSynchronize(R"({"privateCards": [{"id": 1}, {"id": 2}, {"id": 3}]})"));
  // The cards fill slots 0 to 2. The test function accepts slots 0 and 1, and the higher one is
  // returned because later cards overlap earlier ones.
  EXPECT_EQ(hand.getTouchPrivateCard([](int slot) { return slot <= 1; }), 1);
  EXPECT_EQ(hand.getTouchPrivateCard([](int slot) { return slot >= 3; }), -1);  // empty slots are not cards
  EXPECT_EQ(hand.getTouchPrivateCard([](int) { return false; }), -1);
}

}  // namespace
}  // namespace TienLenMienNam
