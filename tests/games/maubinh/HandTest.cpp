// The Mậu Binh hand: thirteen slots filled from the private-card document, the order of the
// hand row, the fixed answers of its play rules, and reads that fail and change nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Cards.h"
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

TEST(HandTest, TheRowIsOrderedInTheHandsPowerOrder) {
  PrivateCardManager hand;
  ASSERT_TRUE(hand.reSynchronize(privateCards(kDeal, true)));
  // 3 lowest, 2 highest, suits breaking ties; both orders of the row agree here.
  const char* const byPower = "3S 4S 5D 7D 8S 9C 9H 10H JC QD KS AC 2H";
  hand.reOrderCard();
  EXPECT_EQ(slots(hand), byPower);
  hand.changeOrderCard();
  EXPECT_TRUE(hand.isPowerOrder());
  EXPECT_EQ(slots(hand), byPower);
  hand.changeOrderCard();
  EXPECT_FALSE(hand.isPowerOrder());
  hand.resetAllData();
  EXPECT_TRUE(hand.getListPrivateCards().empty());
  EXPECT_EQ(slots(hand), "- - - - - - - - - - - - -");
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
  EXPECT_TRUE(hand.getHintGreatestPowerGroup(pair).empty());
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
