/*
 * Builds consecutive pairs and runs on one step test, followsInPowerRun, so both share the same
 * rules for twos and aces. Cards are first paired up, then pairs are chained by their front cards
 * and flattened; runs come from the general run searches with that step passed in. The lists are
 * expected in power order, since the searches only look forward.
 */
#include "games/cards/PowerRuns.h"

#include <algorithm>

#include "games/cards/CardSearch.h"
#include "games/cards/PowerOrder.h"

namespace cards {

bool followsInPowerRun(const Card* a, const Card* b) {
  // Tested first because an ace is number 1: without this, A-2 would pass as one number higher.
  if (isTwo(a) || isTwo(b)) return false;
  if (b->getCardNumber() == a->getCardNumber() + 1) return true;
  return a->getCardNumber() == 13 && isAce(b);
}

bool isPowerRun(const CardList& sorted) {
  if (sorted.size() < 3) return false;
  for (size_t i = 1; i < sorted.size(); ++i)
    if (!followsInPowerRun(sorted[i - 1], sorted[i])) return false;
  return true;
}

PairList getListPairCards(CardList cards) {
  PairList pairs;
  // Only the front card is dropped each round, so a partner stays available: 5a, 5b, 5c give (5a,
  // 5b) and (5b, 5c).
  while (cards.size() >= 2) {
    Card* first = cards.front();
    cards.erase(cards.begin());
    for (Card* partner : cards) {
      if (partner->getCardNumber() == first->getCardNumber()) {
        pairs.push_back({first, partner});
        break;
      }
    }
  }
  return pairs;
}

bool isTwoNextSequencePairs(const CardList& pairA, const CardList& pairB) {
  return !pairA.empty() && !pairB.empty() && followsInPowerRun(pairA.front(), pairB.front());
}

PairList getNextSequencePair(PairList pairs, int count) {
  if (count <= 0) return {};
  while (pairs.size() >= static_cast<size_t>(count)) {
    PairList chain{pairs.front()};
    pairs.erase(pairs.begin());
    // Pairs that do not follow the chain's last pair are skipped, such as a second pair of the
    // same number.
    for (const CardList& pair : pairs)
      if (isTwoNextSequencePairs(chain.back(), pair)) chain.push_back(pair);
    // The length must match exactly. With pairs 3, 4, 5, 6 and a count of 3, starting at 3 chains
    // four pairs and is refused; the next round starts at 4 and returns 4, 5, 6.
    if (chain.size() == static_cast<size_t>(count)) return chain;
  }
  return {};
}

CardList getNextSequencePair(const CardList& cards, int count) {
  PairList pairs = getListPairCards(cards);
  if (count <= 0 || pairs.size() < static_cast<size_t>(count)) return {};
  PairList chain = getNextSequencePair(pairs, count);
  if (chain.size() != static_cast<size_t>(count)) return {};
  return flattenSets(chain);
}

CardList getNextSequencePair(const CardList& cards, const CardList& required, int count) {
  CardList found = getNextSequencePair(cards, count);
  if (found.size() != static_cast<size_t>(count) * 2) return {};
  if (containsAll(found, required)) return found;
  if (checkAndExchangeCardWithSameCardValue(found, required)) return found;
  return {};
}

std::vector<CardList> getBesListSequenceCards(const CardList& sorted) {
  std::vector<CardList> runs = collectRuns(sorted, followsInPowerRun, [](CardList& run, CardList& remaining) {
    updateMaxCardWithBestCards(run, remaining, {});
  });
  std::stable_sort(runs.begin(), runs.end(), [](const CardList& a, const CardList& b) {
    if (a.size() != b.size()) return a.size() > b.size();
    // The swapped arguments put the stronger top first among runs of equal length.
    return isWeakerInPower(b.back(), a.back());
  });
  return runs;
}

void updateMaxCardWithBestCards(CardList& run, CardList& remaining, const CardList& excluded) {
  if (run.empty()) return;
  Card* top = run.back();
  if (containsCard(excluded, top)) return;
  // Searching from the back finds the highest suit of a hand in power order. The exchange keeps
  // the size of the remaining list and its order by number, but not always the suit order within
  // that number.
  for (size_t i = remaining.size(); i-- > 0;) {
    if (remaining[i]->getCardNumber() == top->getCardNumber()) {
      run.back() = remaining[i];
      remaining[i] = top;
      return;
    }
  }
}

CardList buildLongestSequence(const CardList& sorted, Card* card) {
  return buildLongestRun(sorted, card, followsInPowerRun);
}

CardList buildLongestSequence(const CardList& sorted, const CardList& required) {
  return buildLongestRun(sorted, required, followsInPowerRun);
}

}  // namespace cards
