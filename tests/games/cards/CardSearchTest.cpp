// The shared searches and hooks of the card games, driven by a made-up game whose runs go up
// within one suit and whose sets carry values of their own: the game's run step, its set
// values and its hints are all it gives; the shared code does the rest.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CardText.h"
#include "games/cards/BasicSets.h"
#include "games/cards/CardSearch.h"
#include "games/cards/GroupedOrder.h"
#include "games/cards/TapHint.h"

namespace cards {
namespace {

using cardtext::names;

// The made-up game's run step: one number up within the suit (an ace only starts a run).
bool followsInSuit(const Card* a, const Card* b) {
  return a->getCardType() == b->getCardType() && b->getCardNumber() == a->getCardNumber() + 1;
}

std::string namesOf(const std::vector<CardList>& sets) {
  std::string out;
  for (const CardList& set : sets) out += (out.empty() ? "" : " | ") + names(set);
  return out;
}

TEST(CardSearchTest, RunsFollowTheGamesStep) {
  cardtext::Deck deck;
  const CardList ordered = deck.list("3S 4S 4H 5H 5S 6H 9C 10C JC");
  EXPECT_EQ(names(buildLongestRun(ordered, deck.card("5S"), followsInSuit)), "3S 4S 5S");
  EXPECT_EQ(names(buildLongestRun(ordered, deck.card("5H"), followsInSuit)), "4H 5H 6H");
  EXPECT_TRUE(buildLongestRun(ordered, deck.card("JC"), followsInSuit).size() == 3);
  EXPECT_TRUE(buildLongestRun(ordered, deck.card("2D"), followsInSuit).empty());  // not in the list
  EXPECT_EQ(namesOf(collectRuns(ordered, followsInSuit)), "3S 4S 5S | 4H 5H 6H | 9C 10C JC");

  // The hook sees each run with the cards still left.
  std::vector<size_t> leftAfter;
  collectRuns(ordered, followsInSuit,
              [&](CardList&, CardList& remaining) { leftAfter.push_back(remaining.size()); });
  EXPECT_EQ(leftAfter, (std::vector<size_t>{6, 3, 0}));
}

TEST(CardSearchTest, RequiredCardsAreExchangedIntoARunOfTheirNumber) {
  cardtext::Deck deck;
  // 4D cannot follow in a suit run, but it takes the place of the run's card of its number.
  const CardList ordered = deck.list("3S 4S 5S 4D");
  EXPECT_EQ(names(buildLongestRun(ordered, deck.list("3S 4D"), followsInSuit)), "3S 4D 5S");
  EXPECT_TRUE(buildLongestRun(ordered, deck.list("3S 9D"), followsInSuit).empty());
  EXPECT_TRUE(buildLongestRun(ordered, CardList{}, followsInSuit).empty());
}

TEST(CardSearchTest, GroupsAndFoursByNumber) {
  cardtext::Deck deck;
  const CardList cards = deck.list("9S 3S 9C 3H 9D KS 3D 3C 2H 2S");
  EXPECT_EQ(namesOf(groupsByNumber(cards)), "9S 9C 9D | 3S 3H 3D 3C | 2H 2S");
  std::vector<CardList> groups = groupsByNumber(cards);
  sortGroupsLargerFirst(groups);
  EXPECT_EQ(namesOf(groups), "3S 3H 3D 3C | 9S 9C 9D | 2H 2S");
  EXPECT_EQ(names(getPokerCards(cards)), "3S 3H 3D 3C");
  EXPECT_EQ(names(getPokerCards(cards, deck.list("3D"))), "3S 3H 3D 3C");
  EXPECT_TRUE(getPokerCards(cards, deck.list("9D")).empty());
  EXPECT_EQ(names(getAllOfTappedPairNumber(cards, deck.list("9C 9D"))), "9S 9C 9D");
  EXPECT_TRUE(getAllOfTappedPairNumber(cards, deck.list("2H 2S")).empty());
  EXPECT_TRUE(getAllOfTappedPairNumber(cards, deck.list("9C 3S")).empty());
}

TEST(CardSearchTest, TheGameGivesItsOwnSetValues) {
  cardtext::Deck deck;
  const BasicSetTypes made{0, 11, 12, 13, 14};
  EXPECT_EQ(basicSetType({}, made), 0);
  EXPECT_EQ(basicSetType(deck.list("7S"), made), 11);
  EXPECT_EQ(basicSetType(deck.list("7S 7H"), made), 12);
  EXPECT_EQ(basicSetType(deck.list("7S 7C 7H"), made), 13);
  EXPECT_EQ(basicSetType(deck.list("7S 7C 7D 7H"), made), 14);
  EXPECT_FALSE(basicSetType(deck.list("7S 8S 9S"), made).has_value());  // the game decides

  const CardList set = deck.list("7S");
  EXPECT_EQ(presetBeatAnswer({}, 0, {}, 1), false);    // nothing of mine
  EXPECT_EQ(presetBeatAnswer({}, 0, set, 0), false);   // no set of mine
  EXPECT_EQ(presetBeatAnswer({}, 0, set, 1), true);    // a free table
  EXPECT_EQ(presetBeatAnswer({}, 1, set, 1), false);   // a type without cards
  EXPECT_EQ(presetBeatAnswer(set, 0, set, 1), false);  // cards without a type
  EXPECT_FALSE(presetBeatAnswer(set, 1, set, 1).has_value());
}

TEST(CardSearchTest, TheSmartOrderRunsTheGamesStepsThenGroupsAndSingles) {
  cardtext::Deck deck;
  std::vector<std::string> labels;
  const StepLog log = [&](const char* label, const CardList&) { labels.push_back(label); };
  GroupedOrder order(deck.list("KS 3S 9C 4S 9D 5S 2H"), log);
  EXPECT_EQ(names(order.remaining()), "3S 4S 5S 9C 9D KS 2H");
  order.step("made-up runs", collectRuns(order.remaining(), followsInSuit).front());
  order.step("made-up skipped", deck.list("KS"), false);
  EXPECT_EQ(names(order.finish()), "3S 4S 5S 9C 9D KS 2H");
  EXPECT_EQ(labels, (std::vector<std::string>{"sort by power priority", "made-up runs", "made-up skipped",
                                              "Tìm các bộ 2,3 :", "sắp xếp các quân bài lẻ :"}));
}

// A made-up hand and board: the hints are canned, the selection is a list.
struct FakeHand {
  CardList selection;
  CardList attackHint;
  CardList leadHint;
  bool selectionBeats = false;
  std::string asked;

  CardList getSelectedCards() const { return selection; }
  CardList getHintAttackCard(const CardList&, int, Card*) {
    asked += "attack ";
    return attackHint;
  }
  CardList getHintGreatestPowerGroup(const CardList&) {
    asked += "lead ";
    return leadHint;
  }
  bool checkSelectingCardCanAttack(const CardList&, int) const { return selectionBeats; }
  void selectCards(const CardList& chosen) {
    for (Card* card : chosen)
      if (!containsCard(selection, card)) selection.push_back(card);
  }
};

struct FakeBoard {
  CardList table;
  int type = 0;
  int64_t laidBy = 0;
  const CardList& getListLatestPlayingCards() const { return table; }
  int getLatestCardSetType() const { return type; }
  int64_t getLatestPlayerId() const { return laidBy; }
};

TEST(CardSearchTest, ATapAsksTheHintOfItsCase) {
  cardtext::Deck deck;
  const struct {
    const char* name;
    int tableType;
    int64_t laidBy;  // the local player is 1
    const char* before;
    const char* after;
    const char* asked;
    const char* selected;
    bool playActive;
  } cases[] = {
      {"following, the first tap", 1, 2, "", "9S", "attack ", "9S 9H", true},
      {"following, a second tap", 1, 2, "9S", "9S 9C", "", "9S 9C", false},
      {"a free table, the second tap", 0, 0, "5S", "5S 6S", "lead ", "5S 6S 7S", true},
      {"my own set left standing", 1, 1, "5S", "5S 6S", "lead ", "5S 6S 7S", true},
      {"a free table, the first tap", 0, 0, "", "5S", "", "5S", false},
  };
  for (const auto& c : cases) {
    FakeHand hand;
    hand.selection = deck.list(c.after);
    hand.attackHint = deck.list("9S 9H");
    hand.leadHint = deck.list("5S 6S 7S");
    FakeBoard board{deck.list(c.tableType ? "8S" : ""), c.tableType, c.laidBy};
    const bool playActive = applyTapHint(hand, board, 1, deck.list(c.before).size());
    EXPECT_EQ(hand.asked, c.asked) << c.name;
    EXPECT_EQ(names(hand.selection), c.selected) << c.name;
    EXPECT_EQ(playActive, c.playActive) << c.name;
  }
  // No hint: the play button follows the game's selection check.
  FakeHand hand;
  hand.selection = deck.list("9S");
  hand.selectionBeats = true;
  EXPECT_TRUE(applyTapHint(hand, FakeBoard{deck.list("8S"), 1, 2}, 1, 0));
}

}  // namespace
}  // namespace cards
