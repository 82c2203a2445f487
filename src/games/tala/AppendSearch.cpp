// The search for the cards the local player sends onto the phỏm on the table.
#include <algorithm>

#include "games/tala/CardBits.h"
#include "games/tala/CardManager.h"
#include "games/tala/CombinationSearch.h"
#include "games/tala/PhomSearch.h"

namespace TaLa {

namespace {

bool byId(const Card* a, const Card* b) {
  return a->getCardId() < b->getCardId();
}

// Two cards settle it: neighbours in a run differ in number, while those of a same-number set do
// not.
bool isSameNumberSet(const CardList& set) {
  return set.size() >= 2 && set[0]->getCardNumber() == set[1]->getCardNumber();
}

int totalOf(const CardList& cards) {
  int total = 0;
  for (const Card* card : cards) total += card->getCardNumber();
  return total;
}

}  // namespace

// Tries the card against one laid phỏm in three ways: into a same-number set, below a run, or
// above it. The checks on the seat and the row come first because the phỏm is indexed directly.
// The candidates point at the hand's own cards and own none of them.
std::vector<CardManager::AppendCandidate> CardManager::getListAppendInfo(Card* card, const CardList& later,
                                                                         int seatIndex, int rowIndex) const {
  const PlayerCard* seat = getPlayCard(seatIndex);
  if (seat == nullptr || rowIndex < 0 || static_cast<size_t>(rowIndex) >= seat->getListWinCardSets().size())
    return {};
  const CardList& laid = seat->getListWinCardSets()[static_cast<size_t>(rowIndex)];
  if (laid.empty()) return {};
  const int32_t owner = seat->getPlayerId();
  const Card* first = laid.front();
  const Card* last = laid.back();
  const int number = card->getCardNumber();

  if (isSameNumberSet(laid)) {
    if (number != first->getCardNumber()) return {};
    // A laid 7-7-7 takes the fourth 7 at position 1.
    return {{{card}, owner, rowIndex, 1}};
  }
  // The first card's suit stands for the whole run.
  if (card->getCardType() != first->getCardType()) return {};
  if (number < first->getCardNumber()) {
    // Below the run only together with every card that closes the gap.
    CardList chain{card};
    // One pass is enough only when later lists the cards of a suit by rising number, as each match
    // must follow the chain's last card.
    for (Card* other : later)
      if (other->getCardType() == card->getCardType() &&
          other->getCardNumber() == chain.back()->getCardNumber() + 1)
        chain.push_back(other);
    // For a laid 5-6-7, a 3 needs the 4 as well: the chain 3-4 ends next to the 5 and is accepted,
    // while a lone 3 is refused. The 4 alone is found when it is the starting card.
    if (first->getCardNumber() != chain.back()->getCardNumber() + 1) return {};
    return {{chain, owner, rowIndex, 0}};
  }
  if (number == first->getCardNumber() || number != last->getCardNumber() + 1) return {};
  // Above the run: one sending for every length of the chain the card starts.
  const int after = static_cast<int>(laid.size());
  // The new cards start at column index after, and getAppendTargetSeat refuses a position of
  // WIN_SET_COLUMNS or more.
  if (after >= CommonConstant::WIN_SET_COLUMNS) return {};
  std::vector<AppendCandidate> out;
  CardList chain{card};
  out.push_back({chain, owner, rowIndex, after});
  // With 3-4-5 laid and 6 and 7 in hand, the 6 yields the sendings {6} and {6, 7}, both at
  // position 3. They share the 6, so the combination search keeps at most one of them.
  for (Card* other : later) {
    if (other->getCardType() != card->getCardType() ||
        other->getCardNumber() != chain.back()->getCardNumber() + 1)
      continue;
    chain.push_back(other);
    out.push_back({chain, owner, rowIndex, after});
  }
  return out;
}

std::vector<CardManager::AppendCandidate> CardManager::findAllListAppend(const CardList& hand) const {
  // An oversized hand gives an empty list, which getBestAppendCardSet treats as nothing to send.
  if (hand.size() > PhomSearch::MAX_SEARCH_CARDS) return {};
  CardList sorted = hand;
  std::stable_sort(sorted.begin(), sorted.end(), byId);
  std::vector<AppendCandidate> out;
  const std::vector<PlayerCard*>& seats = getListPlayerCards();
  for (size_t s = 0; s < seats.size(); ++s) {
    const PlayerCard* seat = seats[s];
    if (!seat->isActiveUser() || seat->getListWinCardSets().empty()) continue;
    // A sending names its target by owner: a seat whose id an earlier seat already has could
    // not be told apart from it.
    if (getPlayerIndexByPlayerId(seat->getPlayerId()) != static_cast<int>(s)) continue;
    // Only the phỏm the seat's grid shows can take cards.
    const int rows =
        std::min(static_cast<int>(seat->getListWinCardSets().size()), CommonConstant::WIN_SET_ROWS);
    for (size_t i = 0; i < sorted.size(); ++i) {
      // Starting one past the card keeps it out of its own chain and leaves the last card with an
      // empty list.
      const CardList later(sorted.begin() + static_cast<long>(i) + 1, sorted.end());
      for (int row = 0; row < rows; ++row)
        for (AppendCandidate& sending : getListAppendInfo(sorted[i], later, static_cast<int>(s), row))
          out.push_back(std::move(sending));
    }
  }
  return out;
}

// Finds every possible sending, then picks sendings that use no card twice. Sendings that conflict
// with no other are always taken, and only the rest go through the combination search, which keeps
// that search small. The result holds copies of the cards, so it does not depend on the hand
// afterwards.
std::unique_ptr<AppendCardSet> CardManager::getBestAppendCardSet(const CardList& hand) const {
  const std::vector<AppendCandidate> found = findAllListAppend(hand);
  if (found.empty()) return nullptr;
  // Masks work only if each card has its own bit; add returns 0 once 64 cards have one, and the
  // search is then given up.
  CardBits bits;
  for (const Card* card : hand)
    if (!bits.add(card)) return nullptr;
  std::vector<CardMask> masks;
  for (const AppendCandidate& sending : found) masks.push_back(bits.maskOf(sending.cards));

  std::vector<size_t> chosen;
  if (!anyItemsShareACard(masks)) {
    for (size_t i = 0; i < found.size(); ++i) chosen.push_back(i);
  } else {
    // The independent sendings join the best combination of the others.
    const std::vector<bool> independent = independentItems(masks);
    // These three lists grow together: the search knows an item by its place in restMasks, and
    // rest turns that place back into an index of found.
    std::vector<size_t> rest;
    std::vector<CardMask> restMasks;
    std::vector<int64_t> totals;
    for (size_t i = 0; i < found.size(); ++i) {
      if (independent[i]) continue;
      rest.push_back(i);
      restMasks.push_back(masks[i]);
      totals.push_back(totalOf(found[i].cards));
    }
    // The first combination of the highest total.
    std::vector<int> bestPath;
    bool recorded = false;
    int64_t bestScore = 0;
    const bool complete = forEachWeightedCombination(restMasks, totals, [&](const Combination& combination) {
      // The strict comparison keeps the earlier of equal totals. Take a 6 and a 7 of one suit in
      // hand, with the 3-4-5 of that suit and a 7-7-7 laid: {6} with {7} and {6, 7} alone both
      // total 13, and the pair wins because its root {6} is searched first.
      if (!recorded || combination.weight() > bestScore) {
        recorded = true;
        bestScore = combination.weight();
        // The path is copied out because the combination is valid only during this call.
        bestPath = combination.path();
      }
    });
    // A search cut off at the node limit may have missed the best total, so its partial best is
    // dropped.
    if (!complete || !recorded) return nullptr;
    // The path runs from leaf to root, so these sendings are added in falling order of their index
    // in found.
    for (int item : bestPath) chosen.push_back(rest[static_cast<size_t>(item)]);
    for (size_t i = 0; i < found.size(); ++i)
      if (independent[i]) chosen.push_back(i);
  }

  std::vector<AppendInfo*> sendings;
  for (size_t i : chosen) {
    const AppendCandidate& sending = found[i];
    sendings.push_back(new AppendInfo(sending.cards, sending.playerId, sending.rowIndex, sending.posIndex));
  }
  auto result = std::make_unique<AppendCardSet>();
  // From here the set owns the new objects, and the local vector just drops its pointers.
  result->addAppendInfo(sendings);
  return result;
}

}  // namespace TaLa
