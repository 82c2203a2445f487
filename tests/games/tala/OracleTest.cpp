// The searches against the brute-force references: the best phỏm combination of a hand
// against every partition of it and against its choice followed step by step, the eat and lay-down checks
// against the same partitions, and the suggested sendings against every way of sending the hand's cards.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "LiteralSearch.h"
#include "RandomHands.h"
#include "TaLaCardText.h"
#include "TaLaOracle.h"
#include "games/tala/CardManager.h"
#include "games/tala/MoveChecks.h"
#include "games/tala/PhomSearch.h"

namespace TaLa {
namespace {

using talatext::names;
using talatext::setNames;

talaoracle::Score scoreOf(const WinCardSetList& sets) {
  talaoracle::Score out{true, 0, 0};
  for (const WinCardSet& set : sets) {
    out.total += set.getTotalScore();
    out.sameNumber += set.isSameValue() ? 1 : 0;
  }
  return out;
}

// The search's answer is a set of phỏm of the hand that share no card and hold every eaten
// card, and it scores what the best partition scores.
void checkHand(const CardList& hand) {
  const std::string where = "hand " + names(hand);
  const CardList eaten = PhomSearch::getListScoreCard(hand);
  const WinCardSetList candidates = PhomSearch::findListAllWinCards(hand);
  const WinCardSetList best = PhomSearch::getBestWinCards(candidates, eaten);

  // Exactly the step-by-step choice: the same phỏm in the same order, ties included.
  talaliteral::Sets candidateLists, chosen;
  for (const WinCardSet& set : candidates) candidateLists.push_back(set.getListCards());
  for (const WinCardSet& set : best) chosen.push_back(set.getListCards());
  const talaliteral::Sets literal = talaliteral::bestCombination(candidateLists, eaten);
  std::string literalNames;
  for (const CardList& set : literal) literalNames += (literalNames.empty() ? "[" : " [") + names(set) + "]";
  EXPECT_EQ(chosen, literal) << setNames(best) << " step by step " << literalNames << " " << where;

  CardList used;
  for (const WinCardSet& set : best) {
    EXPECT_TRUE(talaoracle::isPhom(set.getListCards())) << setNames(best) << " " << where;
    for (Card* card : set.getListCards()) {
      EXPECT_TRUE(cards::containsCard(hand, card)) << where;
      EXPECT_FALSE(cards::containsCard(used, card)) << setNames(best) << " " << where;
      used.push_back(card);
    }
  }
  for (const Card* card : hand) EXPECT_FALSE(card->isVisited()) << where;

  const talaoracle::Score expected = talaoracle::PartitionOracle(hand).score();
  if (!expected.possible || expected.total == 0) {
    EXPECT_TRUE(best.empty()) << setNames(best) << " " << where;
    return;
  }
  EXPECT_TRUE(cards::containsAll(used, eaten)) << setNames(best) << " " << where;
  const talaoracle::Score found = scoreOf(best);
  EXPECT_EQ(found.total, expected.total) << setNames(best) << " " << where;
  EXPECT_EQ(found.sameNumber, expected.sameNumber) << setNames(best) << " " << where;
}

// Laying the whole hand down is allowed exactly when it splits into phỏm; eating a card is
// allowed exactly when the hand with it, eaten, splits into phỏm and loose cards that leave
// no eaten card loose.
void checkMoves(const CardList& hand, Card* discard) {
  const std::string where = "hand " + names(hand);
  EXPECT_EQ(MoveChecks::checkCanShowCard(hand, hand),
            talaoracle::PartitionOracle(hand, true).score().possible)
      << where;
  if (discard == nullptr || hand.size() > 10) return;
  const bool allowed = MoveChecks::checkCanScoreCard(hand, discard);
  EXPECT_FALSE(discard->isScoreCard());
  discard->setScoreCard(true);
  CardList with = hand;
  with.push_back(discard);
  const talaoracle::Score expected = talaoracle::PartitionOracle(with).score();
  discard->setScoreCard(false);
  EXPECT_EQ(allowed, expected.possible && expected.total > 0) << where << " eat " << talatext::name(discard);
}

Card* someCardOutside(talahands::Dealer& dealer, const CardList& hand) {
  for (int tries = 0; tries < 100; ++tries) {
    Card* card = dealer.card(dealer.pick(0, 51));
    if (!cards::containsCard(hand, card)) return card;
  }
  return nullptr;
}

void runHands(uint32_t seed, int count) {
  talahands::Dealer dealer(seed);
  for (int i = 0; i < count && !::testing::Test::HasFailure(); ++i) {
    const CardList hand = dealer.hand();
    checkHand(hand);
    checkMoves(hand, someCardOutside(dealer, hand));
  }
}

TEST(OracleTest, BestCombinationAgreesWithEveryPartitionOnSeededHands) {
  runHands(20261227u, 3000);
}

// The long run: --gtest_also_run_disabled_tests; TALA_ORACLE_CASES sets the count.
TEST(OracleTest, DISABLED_LongRun) {
  const char* count = std::getenv("TALA_ORACLE_CASES");
  runHands(1u, count ? std::atoi(count) : 100000);
}

TEST(OracleTest, WorstCases) {
  const char* const hands[] = {
      // One suit from the ace to the jack.
      "AS 2S 3S 4S 5S 6S 7S 8S 9S 10S JS",
      "AS 2S* 3S 4S 5S 6S* 7S 8S 9S 10S* JS",
      // Four of a kind crossing runs.
      "3S 3C 3D 3H 4S 4C 4D 4H 5S 5C 5D",
      "3S* 3C 3D 3H 4S 4C* 4D 4H 5S 5C 5D*",
      "9S 9C 9D 9H 10S 10C 10D 10H JS JC JD",
      "6S 6C 6D 6H 7S 7C 7D 7H 8S 8C 8H*",
      // Every card eaten that can be.
      "4S* 4C* 4D* 5S 5C 5D 6S 6C 6D 7H 8H",
      "AH* 2H 3H 4H* 5H 6H 7H* 8H 9H 10H JH",
      // Beyond a hand: a whole suit gives more candidates than the search's bit sets hold.
      "AS 2S 3S 4S 5S 6S 7S 8S 9S 10S JS QS KS",
      "AS 2S 3S 4S 5S 6S 7S 8S 9S 10S JS QS KS*",
  };
  for (const char* text : hands) {
    talatext::Deck deck;
    checkHand(deck.list(text));
    checkMoves(deck.list(text), nullptr);
  }
}

// --- Sendings ----------------------------------------------------------------------------------

std::string boardJson(const talahands::Dealer::Table& table) {
  std::string seats;
  for (size_t s = 0; s < table.seats.size(); ++s) {
    std::string rows;
    for (const CardList& set : table.seats[s]) {
      std::string ids;
      for (const Card* card : set)
        ids += (ids.empty() ? "" : ",") + std::string("{\"id\":") + std::to_string(card->getCardId()) + "}";
      rows += (rows.empty() ? "[" : ",[") + ids + "]";
    }
    seats += (seats.empty() ? "" : ",") + std::string("{\"playerId\":") + std::to_string(s + 1) +
             ",\"listWinCardSets\":[" + rows + "]}";
  }
  return "{\"state\":1,\"listPlayerCards\":[" + seats + "]}";
}

// Applies the sendings to the laid phỏm by their targets; false when a sending is not of the
// hand, reuses a card, or names a target or position that is not where its cards go.
bool applySendings(const AppendCardSet& set, const CardManager& board, const CardList& hand,
                   std::vector<std::vector<CardList>>& rows, int& total) {
  std::vector<int> usedIds;
  total = 0;
  for (const AppendInfo* info : set.getListAppendInfo()) {
    const int seat = board.getPlayerIndexByPlayerId(info->getPlayerId());
    if (seat < 0 || info->getRowIndex() < 0 ||
        info->getRowIndex() >= static_cast<int>(rows[static_cast<size_t>(seat)].size()))
      return false;
    CardList& row = rows[static_cast<size_t>(seat)][static_cast<size_t>(info->getRowIndex())];
    const int laidSize = static_cast<int>(
        board.getPlayCard(seat)->getListWinCardSets()[static_cast<size_t>(info->getRowIndex())].size());
    for (const Card* sent : info->getListCards()) {
      Card* own = nullptr;
      for (Card* card : hand)
        if (card->getCardId() == sent->getCardId()) own = card;
      if (own == nullptr || std::find(usedIds.begin(), usedIds.end(), own->getCardId()) != usedIds.end())
        return false;
      usedIds.push_back(own->getCardId());
      total += own->getCardNumber();
      if (info->getPosIndex() == 0) {
        if (own->getCardNumber() >= row.front()->getCardNumber()) return false;
      } else if (info->getPosIndex() == laidSize) {
        if (own->getCardNumber() <= row.back()->getCardNumber() && !talaoracle::isSameNumberPhom(row))
          return false;
      } else if (info->getPosIndex() != 1 || !talaoracle::isSameNumberPhom(row)) {
        return false;
      }
      row.push_back(own);
    }
  }
  for (const auto& seat : rows)
    for (const CardList& row : seat)
      if (!talaoracle::isPhom(row, false)) return false;
  return true;
}

enum class Outcome { SKIPPED, NOTHING, SENT };

Outcome checkTable(const talahands::Dealer::Table& table) {
  CardManager board;
  EXPECT_TRUE(board.reSynchronize(boardJson(table), 1));
  std::vector<CardList> laid;
  for (const auto& seat : table.seats) laid.insert(laid.end(), seat.begin(), seat.end());
  const int expected = talaoracle::bestSendingTotal(table.hand, laid);
  if (expected < 0) return Outcome::SKIPPED;  // too many ways for the reference
  std::string where = "hand " + names(table.hand) + " table";
  for (const CardList& set : laid) where += " [" + names(set) + "]";

  const std::unique_ptr<AppendCardSet> best = board.getBestAppendCardSet(table.hand);
  if (expected == 0) {
    EXPECT_EQ(best, nullptr) << where;
    return Outcome::NOTHING;
  }
  EXPECT_NE(best, nullptr) << where;
  if (best == nullptr) return Outcome::SENT;
  std::vector<std::vector<CardList>> rows = table.seats;
  int total = 0;
  EXPECT_TRUE(applySendings(*best, board, table.hand, rows, total)) << best->getJsonData() << where;
  EXPECT_EQ(total, expected) << best->getJsonData() << where;
  EXPECT_EQ(best->getTotalCardScore(), total);
  return Outcome::SENT;
}

void runTables(uint32_t seed, int count) {
  talahands::Dealer dealer(seed);
  int sent = 0, skipped = 0;
  for (int i = 0; i < count && !::testing::Test::HasFailure(); ++i) {
    const Outcome outcome = checkTable(dealer.table(dealer.pick(1, 4)));
    sent += outcome == Outcome::SENT ? 1 : 0;
    skipped += outcome == Outcome::SKIPPED ? 1 : 0;
  }
  // The tables must give the search something to find, and the reference must check them.
  EXPECT_GT(sent, count / 4);
  EXPECT_LT(skipped, count / 100 + 1);
}

TEST(OracleTest, NoSendingTheSearchMissesScoresMoreThanItsSuggestion) {
  runTables(77u, 2000);
}

TEST(OracleTest, DISABLED_LongSendingRun) {
  const char* count = std::getenv("TALA_ORACLE_CASES");
  runTables(5u, count ? std::atoi(count) : 100000);
}

}  // namespace
}  // namespace TaLa
