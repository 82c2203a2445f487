// The checks of an eat, a throw and a lay-down against the hand, and the suggested sendings
// onto the phỏm on the table.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TaLaCardText.h"
#include "games/tala/CardManager.h"
#include "games/tala/MoveChecks.h"

namespace TaLa {
namespace {

using talatext::names;

TEST(MoveChecksTest, Throw) {
  struct Case {
    const char* hand;
    const char* card;
    bool allowed;
  };
  const Case cases[] = {
      {"2S 9H KD 5C", "9H", true},         // nothing eaten: any card
      {"7C 7D* 7H 2S 9S", "7C", false},    // 7D would lie in no phỏm
      {"7C 7D* 7H 6D 8D 2S", "7C", true},  // 6D 7D 8D still holds it
      {"7C 7D* 7H 6D 8D 2S", "2S", true},
      {"7C 7D* 7H 6D 8D 2S", "7D*", false},  // an eaten card is never thrown
      {"7C 7D* 7H 9S* 9C 9H", "7H", false},
      {"7C 7D* 7H 9S* 9C 9H 2S", "2S", true},
  };
  for (const Case& c : cases) {
    talatext::Deck deck;
    const CardList hand = deck.list(c.hand);
    EXPECT_EQ(MoveChecks::checkCanThrowCard(hand, deck.card(c.card)), c.allowed)
        << c.hand << " throw " << c.card;
  }
}

TEST(MoveChecksTest, Eat) {
  struct Case {
    const char* hand;
    const char* discard;
    bool allowed;
  };
  const Case cases[] = {
      {"5S 6S 2H 9C", "7S", true},
      {"5S 6S 2H 9C", "8S", false},
      {"5S 5C 2H", "5D", true},
      // The only phỏm with the discard already holds another eaten card.
      {"6S* 6C 6D 8S 2H", "7S", false},
      {"6S* 6C 6D 9H 10H", "JH", true},
      {"", "5D", false},
  };
  for (const Case& c : cases) {
    talatext::Deck deck;
    const CardList hand = deck.list(c.hand);
    Card* discard = deck.card(c.discard);
    EXPECT_EQ(MoveChecks::checkCanScoreCard(hand, discard), c.allowed) << c.hand << " eat " << c.discard;
    EXPECT_FALSE(discard->isScoreCard()) << "the discard's mark is restored";
    for (const Card* card : hand) EXPECT_FALSE(card->isVisited());
  }
  EXPECT_FALSE(MoveChecks::checkCanScoreCard({}, nullptr));
}

TEST(MoveChecksTest, LayDown) {
  struct Case {
    const char* hand;
    const char* selected;
    bool allowed;
  };
  const Case cases[] = {
      {"3S 4S 5S 7C 7D 7H 2H", "3S 4S 5S 7C 7D 7H", true},
      {"3S 4S 5S 9D", "3S 4S 5S 9D", false},      // 9D lies in no phỏm
      {"3S 4S 5S 7C 7D* 7H", "3S 4S 5S", false},  // the eaten 7D is left out
      {"3S 4S 5S 7C 7D* 7H", "7C 7D* 7H", true},
      {"3S 4S 5S", "3S 4S", false},  // two cards give no candidates
      {"3S 4S 5S", "", false},
      {"5S 5C 5D 6S 7S", "5S 5C 5D 6S 7S", false},  // 5S cannot serve both
      {"5S 5C 5D 5H 6S 7S", "5S 5C 5D 5H 6S 7S", true},
  };
  for (const Case& c : cases) {
    talatext::Deck deck;
    const CardList hand = deck.list(c.hand);
    EXPECT_EQ(MoveChecks::checkCanShowCard(hand, deck.list(c.selected)), c.allowed)
        << c.hand << " lay " << c.selected;
  }
}

// --- The send search -----------------------------------------------------------------------------

std::string describe(const AppendCardSet* set) {
  if (set == nullptr) return "none";
  std::string out;
  for (const AppendInfo* info : set->getListAppendInfo())
    out += (out.empty() ? "" : " ") +
           ("[" + names(info->getListCards()) + "]@" + std::to_string(info->getPlayerId()) + "/" +
            std::to_string(info->getRowIndex()) + "/" + std::to_string(info->getPosIndex()));
  return out;
}

std::string describe(const std::vector<CardManager::AppendCandidate>& found) {
  std::string out;
  for (const CardManager::AppendCandidate& c : found)
    out += (out.empty() ? "" : " ") + ("[" + names(c.cards) + "]@" + std::to_string(c.playerId) + "/" +
                                       std::to_string(c.rowIndex) + "/" + std::to_string(c.posIndex));
  return out;
}

// The local player 3 at seat 0; 5 on the right. Phỏm as card ids.
const char* const kRightSeatLaid = R"({"state": 1, "listPlayerCards": [
    {"playerId": 3, "cardAction": 8, "isTurn": true, "remainTime": 9},
    {"playerId": 5, "listWinCardSets": [[{"id": 19}, {"id": 23}, {"id": 27}], [{"id": 33}, {"id": 34}, {"id": 35}]]}]})";

TEST(SendSearchTest, WorkedExample) {
  // Seat 1 laid 5H 6H 7H (row 0) and 9C 9D 9H (row 1); the hand is 3H 4H 8H 9S.
  CardManager board;
  ASSERT_TRUE(board.reSynchronize(kRightSeatLaid, 3));
  talatext::Deck deck;
  const CardList hand = deck.list("9S 8H 4H 3H");
  EXPECT_EQ(describe(board.findAllListAppend(hand)), "[3H 4H]@5/0/0 [4H]@5/0/0 [8H]@5/0/3 [9S]@5/1/1");
  const std::unique_ptr<AppendCardSet> best = board.getBestAppendCardSet(hand);
  EXPECT_EQ(describe(best.get()), "[3H 4H]@5/0/0 [8H]@5/0/3 [9S]@5/1/1");
  EXPECT_EQ(best->getTotalCardScore(), 3 + 4 + 8 + 9);
}

TEST(SendSearchTest, Cases) {
  struct Case {
    const char* table;  // the right seat's phỏm, rows split by '|'
    const char* hand;
    const char* best;
  };
  const Case cases[] = {
      // Below a run only with every card that closes the gap.
      {"6H 7H 8H", "4H", "none"},
      {"6H 7H 8H", "4H 5H", "[4H 5H]@5/0/0"},
      // Above a run: one sending per chain length, the longest chosen.
      {"5H 6H 7H", "8H 9H 10H", "[8H 9H 10H]@5/0/3"},
      {"5H 6H 7H", "9H 10H", "none"},
      {"5H 6H 7H", "8D 4S", "none"},
      // Both ends of one run.
      {"5H 6H 7H", "4H 8H", "[4H]@5/0/0 [8H]@5/0/3"},
      // Cards that fit two phỏm: of the combinations that tie on the total, the first found
      // (leaf first, root last).
      {"2H 3H 4H|8H 9H 10H", "5H 6H 7H", "[6H 7H]@5/1/0 [5H]@5/0/3"},
      {"2H 3H 4H|9H 10H JH", "5H 6H 7H", "[5H 6H 7H]@5/0/3"},
      // A four-card run takes the card after its fourth.
      {"AS 2S 3S 4S", "5S 6S", "[5S 6S]@5/0/4"},
      {"JS QS KS", "AS", "none"},
      {"", "5H", "none"},
  };
  for (const Case& c : cases) {
    talatext::Deck deck;
    std::string rows, text = c.table;
    size_t start = 0;
    while (start <= text.size() && !text.empty()) {
      const size_t bar = text.find('|', start);
      const std::string part = text.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
      std::string ids;
      for (const Card* card : deck.list(part))
        ids += (ids.empty() ? "" : ",") + std::string("{\"id\":") + std::to_string(card->getCardId()) + "}";
      rows += (rows.empty() ? "[" : ",[") + ids + "]";
      if (bar == std::string::npos) break;
      start = bar + 1;
    }
    CardManager board;
    ASSERT_TRUE(board.reSynchronize(
        R"({"listPlayerCards": [{"playerId": 3}, {"playerId": 5, "listWinCardSets": [)" + rows + "]}]}", 3))
        << rows;
    talatext::Deck handDeck;
    EXPECT_EQ(describe(board.getBestAppendCardSet(handDeck.list(c.hand)).get()), c.best)
        << c.table << " / " << c.hand;
  }
}

TEST(SendSearchTest, OwnPhomAreTargetsAndInactiveSeatsAreNot) {
  CardManager board;
  ASSERT_TRUE(board.reSynchronize(R"({"listPlayerCards": [
      {"playerId": 3, "listWinCardSets": [[{"id": 0}, {"id": 4}, {"id": 8}]]},
      {"playerId": 6, "isSpectator": true, "listWinCardSets": [[{"id": 20}, {"id": 21}, {"id": 22}]]}]})",
                                  3));
  talatext::Deck deck;
  EXPECT_EQ(describe(board.getBestAppendCardSet(deck.list("4S 6H")).get()), "[4S]@3/0/3");
}

TEST(SendSearchTest, TwoCardsOfAGroupsNumberAreBothSent) {
  CardManager board;
  ASSERT_TRUE(board.reSynchronize(R"({"listPlayerCards": [{"playerId": 3},
      {"playerId": 5, "listWinCardSets": [[{"id": 33}, {"id": 34}]]}]})",
                                  3));
  talatext::Deck deck;
  EXPECT_EQ(describe(board.getBestAppendCardSet(deck.list("9H 9S")).get()), "[9S]@5/0/1 [9H]@5/0/1");
}

TEST(SendSearchTest, RowsBeyondTheGridAreNoTargets) {
  CardManager board;
  ASSERT_TRUE(board.reSynchronize(R"({"listPlayerCards": [{"playerId": 3},
      {"playerId": 5, "listWinCardSets": [[], [{"id": 1}], [{"id": 2}], [{"id": 33}, {"id": 34}, {"id": 35}]]}]})",
                                  3));
  talatext::Deck deck;
  EXPECT_EQ(board.getBestAppendCardSet(deck.list("9S")), nullptr);
}

TEST(SendSearchTest, TheSuggestionOutlivesTheHandItWasFoundIn) {
  CardManager board;
  ASSERT_TRUE(board.reSynchronize(kRightSeatLaid, 3));
  std::vector<std::unique_ptr<Card>> hand;
  for (int id : {11, 15, 31, 32}) hand.push_back(std::make_unique<Card>(id));
  CardList cards;
  for (auto& card : hand) cards.push_back(card.get());
  const std::unique_ptr<AppendCardSet> best = board.getBestAppendCardSet(cards);
  ASSERT_NE(best, nullptr);
  hand.clear();  // a private-card event replaced the hand
  std::vector<int> ids;
  for (const Card* card : best->getListOnBoardCards()) ids.push_back(card->getCardId());
  EXPECT_EQ(ids, (std::vector<int>{11, 15, 31, 32}));
  EXPECT_NE(best->getJsonData().find("\"listAppendInfos\""), std::string::npos);
}

}  // namespace
}  // namespace TaLa
