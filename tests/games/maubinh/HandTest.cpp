// The Mậu Binh hand: thirteen slots filled from the private-card document, the two orders of
// the hand row, the free-lead hint, the fixed answers of its play rules, and reads that fail
// and change nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Cards.h"
#include "games/maubinh/CardManager.h"
#include "games/maubinh/PrivateCardManager.h"

namespace MauBinh {
namespace {

using mbcards::names;

// The private-card document of these cards.
std::string privateCards(const std::string& text, bool deal) {
  mbcards::Deck deck;
  std::string cardsJson;
  for (const Card* card : deck.list(text))
    cardsJson +=
        (cardsJson.empty() ? "" : ",") + std::string("{\"id\":") + std::to_string(card->getCardId()) + "}";
  return "{\"privateCards\":[" + cardsJson + "],\"isInitCard\":" + (deal ? "true" : "false") + "}";
}

std::string slots(const PrivateCardManager& hand) {
  std::string out;
  for (int i = 0; i < hand.getSlotCount(); ++i) {
    const Card* card = hand.getSlot(i).getCard();
    out += (i ? " " : "") + (card ? mbcards::name(card) : std::string("-"));
  }
  return out;
}

const char* const kDeal = "KS 2H 7D AC 3S 9H 9C QD 4S 10H JC 5D 8S";

TEST(HandTest, ADealFillsTheThirteenSlotsInTheServersOrder) {
  PrivateCardManager hand;
  EXPECT_EQ(hand.getSlotCount(), 13);
  ASSERT_TRUE(hand.reSynchronize(privateCards(kDeal, true)));
  EXPECT_TRUE(hand.isInitState());
  EXPECT_EQ(names(hand.getListPrivateCards()), kDeal);
  EXPECT_EQ(slots(hand), kDeal);
  ASSERT_TRUE(hand.reSynchronize(privateCards("9H KS", false)));
  EXPECT_FALSE(hand.isInitState());
  EXPECT_EQ(slots(hand), "KS 9H - - - - - - - - - - -");
}

TEST(HandTest, HeldCardsKeepTheirPlaceAndNewCardsFollow) {
  PrivateCardManager hand;
  ASSERT_TRUE(hand.reSynchronize(privateCards("3S 5D 9C", false)));
  ASSERT_TRUE(hand.reSynchronize(privateCards("9C 3S 5D 2H", false)));
  EXPECT_EQ(names(hand.getListPrivateCards()), "3S 5D 9C 2H");
}

// A hand holding these cards, in this order.
void hold(PrivateCardManager& hand, const std::string& text) {
  hand.resetAllData();
  ASSERT_TRUE(hand.reSynchronize(privateCards(text, true)));
}

// The held cards with these names, in the order named.
CardList heldCards(const PrivateCardManager& hand, const std::string& text) {
  CardList out;
  mbcards::Deck deck;
  for (const Card* wanted : deck.list(text))
    for (Card* card : hand.getListPrivateCards())
      if (card->getCardId() == wanted->getCardId()) out.push_back(card);
  return out;
}

TEST(HandTest, TheRowTakesTheSmartOrderOrThePowerOrder) {
  // 3 lowest, 2 highest, suits breaking ties; the smart order puts the runs (longer first)
  // before the groups and the single cards.
  PrivateCardManager hand;
  ASSERT_TRUE(hand.reSynchronize(privateCards(kDeal, true)));
  hand.reOrderCard();
  EXPECT_FALSE(hand.isPowerOrder());
  EXPECT_EQ(slots(hand), "7D 8S 9C 10H JC QD KS AC 3S 4S 5D 9H 2H");
  hand.changeOrderCard();
  EXPECT_TRUE(hand.isPowerOrder());
  EXPECT_EQ(slots(hand), "3S 4S 5D 7D 8S 9C 9H 10H JC QD KS AC 2H");
  // Two presses return to the smart order.
  hand.changeOrderCard();
  EXPECT_FALSE(hand.isPowerOrder());
  EXPECT_EQ(slots(hand), "7D 8S 9C 10H JC QD KS AC 3S 4S 5D 9H 2H");
  hand.resetAllData();
  EXPECT_TRUE(hand.getListPrivateCards().empty());
  EXPECT_EQ(slots(hand), "- - - - - - - - - - - - -");
  hand.reOrderCard();  // nothing held: nothing to order
  EXPECT_TRUE(hand.getListPrivateCards().empty());
}

TEST(HandTest, TheSmartOrderTakesSpecialSetsThenRunsGroupsAndSingles) {
  const struct {
    const char* held;
    const char* smartOrder;
  } cases[] = {
      // The run, then the groups (2s before 9s by raw number), then the singles.
      {"3S 3H 4C 5D 6S 9C 9D KS AH 2S 2C", "3S 4C 5D 6S 2S 2C 9C 9D 3H KS AH"},
      // Four consecutive pairs, then the four of a kind.
      {"3S 3C 4S 4C 5S 5C 6S 6C 9S 9C 9D 9H 2D", "3S 3C 4S 4C 5S 5C 6S 6C 9S 9C 9D 9H 2D"},
      // Only the first four of a kind comes first; a second one is a group of four.
      {"8S 8C 8D 8H JS JC JD JH 3C 4D 5H 10S 2H", "8S 8C 8D 8H 3C 4D 5H JS JC JD JH 10S 2H"},
      // Three consecutive pairs ahead of the run; the run's top is raised to its highest suit.
      {"3S 3C 4S 4C 5S 5C 8D 9D 10D 10H KS KH 2C", "3S 3C 4S 4C 5S 5C 8D 9D 10H KS KH 10D 2C"},
  };
  for (const auto& c : cases) {
    PrivateCardManager hand;
    hold(hand, c.held);
    hand.reOrderCard();
    EXPECT_EQ(names(hand.getListPrivateCards()), c.smartOrder) << c.held;
  }
}

TEST(HandTest, TheFreeLeadHintCompletesTwoTappedCards) {
  const struct {
    const char* held;
    const char* tapped;
    const char* hint;
  } cases[] = {
      // The run through both, built with 8D and raised to 8H.
      {"4D 5S 6S 7C 8D 8H KS", "5S 6S", "4D 5S 6S 7C 8H"},
      // A tapped top card stays.
      {"4D 5S 6S 7C 8D 8H KS", "5S 8D", "4D 5S 6S 7C 8D"},
      // Three or four of the tapped pair's number.
      {"3S 7C 7D 7H KS", "7C 7D", "7C 7D 7H"},
      {"3S 7C 7D KS", "7C 7D", ""},
      {"9S 9C 9D 9H 3S KS", "9C 9H", "9S 9C 9D 9H"},
      // Consecutive pairs come before a run through the same cards.
      {"3S 3C 4S 4C 5S 5C 6S 6C 9H", "3S 4S", "3S 3C 4S 4C 5S 5C 6S 6C"},
      {"3S 3C 4S 4C 5S 5C 9H", "4C 5S", "3S 3C 4S 4C 5S 5C"},
      // Nothing holds both cards.
      {"3S 9C JD KS 2H", "3S 9C", ""},
  };
  for (const auto& c : cases) {
    PrivateCardManager hand;
    hold(hand, c.held);
    EXPECT_EQ(names(hand.getHintGreatestPowerGroup(heldCards(hand, c.tapped))), c.hint)
        << c.held << " / " << c.tapped;
  }
}

TEST(HandTest, TheFreeLeadHintLogsItsSearchSteps) {
  PrivateCardManager hand;
  std::vector<std::string> labels;
  hand.setStepLog([&](const char* label, const CardList&) { labels.push_back(label); });
  hold(hand, "3S 7C 7D 7H KS");
  hand.getHintGreatestPowerGroup(heldCards(hand, "7C 7D"));
  EXPECT_EQ(labels, (std::vector<std::string>{"sort by power priority", "Tìm 4 đôi thông", "Tìm Tứ quý",
                                              "Tìm 3 đôi thông"}));
}

TEST(HandTest, TappingTwoCardsSelectsTheHintWhileAGameIsPlayed) {
  PrivateCardManager hand;
  hold(hand, "3S 7C 7D 7H KS");
  CardManager board;
  const std::string seats = R"("listPlayerCards":[{"playerId":1},{"playerId":2}])";
  ASSERT_TRUE(board.reSynchronize("{\"state\":0," + seats + "}", 1));
  bool playActive = true;
  EXPECT_FALSE(hand.selectByTap(1, board, 1, playActive));
  EXPECT_TRUE(hand.getSelectedCards().empty());

  ASSERT_TRUE(board.reSynchronize("{\"state\":1," + seats + "}", 1));
  EXPECT_TRUE(hand.selectByTap(1, board, 1, playActive));
  EXPECT_EQ(names(hand.getSelectedCards()), "7C");
  EXPECT_FALSE(playActive);  // no selection forms a set here
  EXPECT_TRUE(hand.selectByTap(2, board, 1, playActive));
  EXPECT_EQ(names(hand.getSelectedCards()), "7C 7D 7H");
  EXPECT_TRUE(playActive);
}

TEST(HandTest, ThePlayRulesGiveTheirFixedAnswers) {
  PrivateCardManager hand;
  ASSERT_TRUE(hand.reSynchronize(privateCards(kDeal, true)));
  const CardList held = hand.getListPrivateCards();
  const CardList pair{held[5], held[6]};  // 9H 9C
  EXPECT_EQ(PrivateCardManager::getCardSetType(pair), CARD_SET_NONE);
  EXPECT_EQ(PrivateCardManager::getCardSetType(held), CARD_SET_NONE);
  EXPECT_EQ(PrivateCardManager::buildMaxPowerCardType(held), CARD_SET_NONE);
  EXPECT_FALSE(PrivateCardManager::checkCanAttackListCards({}, 0, pair, 2));
  EXPECT_FALSE(hand.checkPrivateCardCanAttack({}, 0));
  EXPECT_FALSE(hand.checkPokerNextSequenceAttack({}, 0));
  EXPECT_TRUE(hand.getHintAttackCard({}, 0, held[0]).empty());
  for (const Card* card : held) EXPECT_TRUE(PrivateCardManager::checkCanThrowCard(card));
  hand.doClickOnPrivateCard(5, true);
  hand.doClickOnPrivateCard(6, true);
  EXPECT_EQ(names(hand.getSelectedCards()), "9H 9C");
  EXPECT_FALSE(hand.checkSelectingCardCanAttack({}, 0));
  hand.deselectAllCards();
  EXPECT_TRUE(hand.getSelectedCards().empty());
}

TEST(HandTest, TheArrangementNeverReordersTheRow) {
  PrivateCardManager hand;
  ASSERT_TRUE(hand.reSynchronize(privateCards(kDeal, true)));
  CardList reversed = hand.getListPrivateCards();
  std::reverse(reversed.begin(), reversed.end());
  hand.updateCardOrder(reversed);
  EXPECT_EQ(names(hand.getListPrivateCards()), kDeal);
  EXPECT_EQ(slots(hand), kDeal);
}

TEST(HandTest, AFailedReadChangesNothing) {
  const char* refused[] = {
      "not json",
      "[{\"id\": 1}]",
      R"({"privateCards": [{"id": 1}], "isInitCard": "yes"})",
      R"({"privateCards": [{"id": 52}], "isInitCard": false})",
      R"({"privateCards": [{"id": "1"}]})",
  };
  PrivateCardManager hand;
  ASSERT_TRUE(hand.reSynchronize(privateCards(kDeal, true)));
  for (const char* text : refused) {
    EXPECT_FALSE(hand.reSynchronize(text)) << text;
    EXPECT_TRUE(hand.isInitState()) << text;
    EXPECT_EQ(names(hand.getListPrivateCards()), kDeal) << text;
    EXPECT_EQ(slots(hand), kDeal) << text;
  }
}

}  // namespace
}  // namespace MauBinh
