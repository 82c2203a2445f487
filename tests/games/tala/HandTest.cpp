// The Tá Lả hand: the private-card event and its merge, the slots, selection with signs, the
// lay-down preselection, cards leaving the hand and the automatic arrangement.
#include <gtest/gtest.h>
#include <json/json.h>

#include "TaLaCardText.h"
#include "core/JsonRead.h"
#include "games/tala/PrivateCardManager.h"

namespace TaLa {
namespace {

using talatext::names;

// {"privateCards": [...], "isInitCard": init}; "7D*" is eaten, "7D+" is new.
std::string privateCards(const std::string& text, bool init = false) {
  Json::Value root(Json::objectValue);
  Json::Value list(Json::arrayValue);
  std::istringstream in(text);
  for (std::string token; in >> token;) {
    Json::Value card(Json::objectValue);
    if (token.back() == '+') {
      card["isNew"] = 1;
      token.pop_back();
    }
    if (token.back() == '*') card["isScoreCard"] = true;
    card["id"] = talatext::cardId(token);
    list.append(card);
  }
  root["privateCards"] = list;
  root["isInitCard"] = init;
  return jsonread::writeStyled(root);
}

class HandTest : public ::testing::Test {
 protected:
  PrivateCardManager hand;

  void hold(const std::string& text) {
    hand.resetAllData();
    ASSERT_TRUE(hand.reSynchronize(privateCards(text)));
  }
  std::string held() const { return names(hand.getListPrivateCards()); }
  std::string selected() const { return names(hand.getSelectedCards()); }
  int slotOf(const std::string& token) const { return hand.getOpenCardNode(talatext::cardId(token)); }
  std::string shownInSlots() const {
    CardList shown;
    for (int i = 0; i < hand.getSlotCount(); ++i)
      if (hand.getSlot(i).getCard()) shown.push_back(hand.getSlot(i).getCard());
    return names(shown);
  }
};

TEST_F(HandTest, TenSlotsShowTheHandInOrderAndCardsBeyondStayWithoutSlot) {
  EXPECT_EQ(hand.getSlotCount(), 10);
  hold("AS 2S 3S 4S 5S 6S 7S 8S 9S 10S JS");
  EXPECT_EQ(hand.getListPrivateCards().size(), 11u);
  EXPECT_EQ(shownInSlots(), "AS 2S 3S 4S 5S 6S 7S 8S 9S 10S");
  EXPECT_EQ(hand.getOpenCardNodeByIndex(10), nullptr);
}

TEST_F(HandTest, AResyncKeepsTheArrangedOrderAndShowsNewCardsLastHiddenUntilRevealed) {
  hold("3S 9H 4S KS 9D 5S 8D 10C QC");
  hand.reOrderCard();
  const std::string arranged = held();
  EXPECT_EQ(arranged, "3S 4S 5S 9D 9H 8D QC 10C KS");
  // The server lists the hand in its own order, with a drawn card.
  ASSERT_TRUE(hand.reSynchronize(privateCards("KS QC 10C 9D 9H 8D 5S 4S 3S 2H+")));
  EXPECT_EQ(held(), arranged + " 2H");
  EXPECT_TRUE(hand.getListPrivateCards().back()->isNew());
  hand.showPrivateCard(9);
  EXPECT_FALSE(hand.getListPrivateCards().back()->isNew());
  EXPECT_FALSE(hand.isInitState());
}

TEST_F(HandTest, UnreadableMessagesLeaveTheHandAndAMessageWithoutCardsEmptiesIt) {
  hold("3S 4S 5S");
  for (const char* bad : {"not json", R"({"privateCards": [{"id": 99}]})"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(hand.reSynchronize(bad));
    EXPECT_EQ(held(), "3S 4S 5S");
  }
  ASSERT_TRUE(hand.reSynchronize(R"({"isInitCard": true})"));
  EXPECT_EQ(held(), "");
  EXPECT_TRUE(hand.isInitState());
}

TEST_F(HandTest, SelectionMovesWithoutMultipleAndATapOnASelectedCardUnselectsIt) {
  hold("3S 4S 5S 9H");
  hand.doClickOnPrivateCard(0, false);
  hand.doClickOnPrivateCard(1, false);
  EXPECT_EQ(selected(), "4S");
  hand.doClickOnPrivateCard(1, false);
  EXPECT_EQ(selected(), "");
  hand.doClickOnPrivateCard(0, true);
  hand.doClickOnPrivateCard(2, true);
  EXPECT_EQ(selected(), "3S 5S");
  hand.doClickOnPrivateCard(2, true);
  EXPECT_EQ(selected(), "3S");
}

TEST_F(HandTest, HintsSelectByIdWithSignsAndDeselectingClearsTheSigns) {
  hold("3S 4S 5S 9H");
  talatext::Deck deck;
  hand.doClickOnPrivateCard(3, false);
  hand.showSelectCardsWithHint(deck.list("5S 3S"));
  EXPECT_EQ(selected(), "3S 5S");
  EXPECT_TRUE(hand.isHintShown(slotOf("3S")));
  EXPECT_FALSE(hand.isHintShown(slotOf("9H")));
  hand.deselectAllCards();
  EXPECT_EQ(selected(), "");
  EXPECT_FALSE(hand.isHintShown(slotOf("3S")));
}

TEST_F(HandTest, TheLayDownPreselectionIsTheBestPhomWithTheEatenCard) {
  hold("3S 4S 5S 6S 9H 9D 9C* KS");
  hand.doClickOnPrivateCard(7, false);
  hand.showFinalWinningCards();
  EXPECT_EQ(selected(), "3S 4S 5S 6S 9H 9D 9C*");
  EXPECT_FALSE(hand.isHintShown(0));
}

TEST_F(HandTest, ThrowingAndRemovingTakeTheFirstCardOfTheIdAndCloseTheRow) {
  hold("3S 4S 5S 9H KS");
  hand.doClickOnPrivateCard(4, false);
  hand.throwCard(talatext::cardId("4S"));
  EXPECT_EQ(held(), "3S 5S 9H KS");
  EXPECT_EQ(shownInSlots(), "3S 5S 9H KS");
  EXPECT_EQ(selected(), "");
  talatext::Deck deck;
  hand.removeListCards(deck.list("3S KS 2H"));
  EXPECT_EQ(held(), "5S 9H");
  EXPECT_EQ(shownInSlots(), "5S 9H");
}

TEST_F(HandTest, TheOutOfStepSlotLookupReportsASystemError) {
  hold("3S 4S");
  std::string reported;
  hand.setErrorReporter(
      [&](int code, const std::string& text) { reported = std::to_string(code) + " " + text; });
  EXPECT_EQ(hand.getOpenCardNodeByIndex(2), nullptr);
  EXPECT_EQ(reported, "-1 getOpenCardNodeByIndex overindex 2");
  EXPECT_NE(hand.getOpenCardNodeByIndex(1), nullptr);
}

TEST_F(HandTest, TheArrangementOfHands) {
  struct Case {
    const char* hand;
    const char* arranged;
  };
  const Case cases[] = {
      // Phỏm, a pair grown by its neighbour, a near run, the rest highest first.
      {"3S 4S 5S 9H 9D 8D 10C QC 2H KS", "3S 4S 5S 9D 9H 8D QC 10C KS 2H"},
      // No phỏm: pairs highest first.
      {"2S 2H KS KH 7C", "KS KH 2S 2H 7C"},
      // Three of one number: one pair, the third card left for the later steps.
      {"5S 5C 5D 9H", "5S 5C 5D"},
      // A pair grows by cards one apart, then two apart; a card above goes in front.
      {"7S 7H 8S 10S", "10S 8S 7S 7H"},
      {"7S 7H 5H 2C", "7S 7H 5H 2C"},
      // A near run grows by cards within two of its last card.
      {"2D 4D 6D 9C KC", "6D 4D 2D KC 9C"},
      // The eaten card's phỏm comes first.
      {"3H 4H 5H 5C 5D 5S*", "5S* 5C 5D 3H 4H 5H"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hand);
    hold(c.hand);
    hand.reOrderCard();
    if (std::string(c.hand) == "5S 5C 5D 9H") {
      // The three make a phỏm; the rule for the pair shows without it.
      talatext::Deck deck;
      EXPECT_EQ(names(PrivateCardManager::pairListCards(deck.list("5S 5C 5D 9H"))), "5S 5C 9H 5D");
      continue;
    }
    EXPECT_EQ(held(), c.arranged);
    for (size_t i = 0; i < hand.getListPrivateCards().size(); ++i)
      EXPECT_EQ(hand.getListPrivateCards()[i]->getOrderIndex(), static_cast<int>(i));
  }
}

TEST_F(HandTest, AnEmptyHandIsNotArranged) {
  hand.reOrderCard();
  EXPECT_EQ(held(), "");
}

}  // namespace
}  // namespace TaLa
