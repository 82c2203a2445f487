// Replays the board fuzzer's seed corpus through the readers: a document either reads, with
// the local player at seat 0, or is refused and leaves the board and the hand as they were.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Cards.h"
#include "games/maubinh/CardManager.h"
#include "games/maubinh/PrivateCardManager.h"
#include "support/FuzzCorpus.h"

namespace MauBinh {
namespace {

std::vector<std::string> corpus() {
  std::vector<std::string> inputs;
  for (testsupport::CorpusFile& file : testsupport::fuzzCorpus("maubinh_board"))
    inputs.push_back(std::move(file.bytes));
  return inputs;
}

std::string seatsOf(const CardManager& board) {
  std::string out = std::to_string(board.getState());
  for (const PlayerCard* seat : board.getListPlayerCards()) out += " " + std::to_string(seat->getPlayerId());
  return out + " | " + mbcards::names(board.getListLatestPlayingCards());
}

TEST(CorpusTest, EverySeedReadsWholeOrChangesNothing) {
  const std::vector<std::string> inputs = corpus();
  ASSERT_FALSE(inputs.empty());
  int boards = 0, hands = 0;
  for (const std::string& text : inputs) {
    CardManager board;
    ASSERT_TRUE(board.reSynchronize(R"({"state":0,"listPlayerCards":[{"playerId":1},{"playerId":9}]})", 1));
    const std::string before = seatsOf(board);
    if (board.reSynchronize(text, 1)) {
      ++boards;
      if (!board.getListPlayerCards().empty()) {
        EXPECT_EQ(board.getMyPlayCard()->getPlayerId(), 1u) << text;
      }
    } else {
      EXPECT_EQ(seatsOf(board), before) << text;
    }

    PrivateCardManager hand;
    ASSERT_TRUE(hand.reSynchronize(R"({"privateCards":[{"id":0},{"id":5}],"isInitCard":false})"));
    if (hand.reSynchronize(text)) {
      ++hands;
      // Slot i shows held card i; cards beyond the thirteen slots are held but not shown.
      const CardList& held = hand.getListPrivateCards();
      for (int i = 0; i < hand.getSlotCount(); ++i) {
        const size_t at = static_cast<size_t>(i);
        EXPECT_EQ(hand.getSlot(i).getCard(), at < held.size() ? held[at] : nullptr) << text;
      }
    } else {
      EXPECT_EQ(mbcards::names(hand.getListPrivateCards()), "AS 2C") << text;
    }
  }
  // The seeds hold boards and deals that read.
  EXPECT_GT(boards, 0);
  EXPECT_GT(hands, 0);
}

}  // namespace
}  // namespace MauBinh
