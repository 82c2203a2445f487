#include "games/tala/PhomSearch.h"

#include <algorithm>

#include "games/tala/CardBits.h"
#include "games/tala/CombinationSearch.h"

namespace TaLa {

namespace {

bool byId(const Card* a, const Card* b) {
  return a->getCardId() < b->getCardId();
}

// Gives every card of the candidates a bit, one mask per candidate, and leaves the cards'
// scratch marks cleared; false when they hold more cards than a search can.
bool assignBits(const WinCardSetList& candidates, CardBits& bits, std::vector<CardMask>& masks) {
  masks.clear();
  masks.reserve(candidates.size());
  bool fits = true;
  for (const WinCardSet& set : candidates) {
    CardMask mask = 0;
    for (Card* card : set.getListCards()) {
      card->setIsVisited(false);
      const CardMask bit = bits.add(card);
      fits = fits && bit != 0;
      mask |= bit;
    }
    masks.push_back(mask);
  }
  return fits;
}

}  // namespace

CardList PhomSearch::getListScoreCard(const CardList& cards) {
  CardList out;
  for (Card* card : cards)
    if (card->isScoreCard()) out.push_back(card);
  return out;
}

bool PhomSearch::isValidateWinSet(const CardList& cards) {
  return std::count_if(cards.begin(), cards.end(), [](const Card* card) { return card->isScoreCard(); }) < 2;
}

std::vector<CardList> PhomSearch::getTriplePermuteOfPoker(const CardList& group) {
  if (group.size() != 4) return {};
  return {{group[0], group[2], group[3]}, {group[0], group[1], group[3]}, {group[0], group[1], group[2]}};
}

std::vector<CardList> PhomSearch::getSubSequenceCardSet(const CardList& run) {
  std::vector<CardList> out;
  if (run.size() >= 3) out.reserve(run.size() - 2);
  for (size_t length = 3; length <= run.size(); ++length) out.emplace_back(run.begin(), run.begin() + length);
  return out;
}

namespace {

// The candidates that start at sorted[start], with the cards after it as the later cards
// (at most a hand's worth).
template <class Candidates>
void appendCandidates(const CardList& sorted, size_t start, Candidates& out) {
  Card* card = sorted[start];
  const size_t end = sorted.size();

  // Built in place: most start cards give neither a group nor a run.
  Card* group[PhomSearch::MAX_SEARCH_CARDS];
  size_t groupSize = 0;
  group[groupSize++] = card;
  for (size_t i = start + 1; i < end; ++i)
    if (sorted[i]->getCardNumber() == card->getCardNumber()) group[groupSize++] = sorted[i];

  // The run grows at either end by the first unused card of the suit that fits, scanning the
  // later cards again from the start after every card it takes. The marks of the cards it
  // took are kept here rather than on the cards.
  bool taken[PhomSearch::MAX_SEARCH_CARDS] = {};
  Card* run[PhomSearch::MAX_SEARCH_CARDS];
  size_t runSize = 0;
  run[runSize++] = card;
  for (bool grew = true; grew;) {
    grew = false;
    for (size_t i = start + 1; i < end; ++i) {
      Card* other = sorted[i];
      if (taken[i] || other->getCardType() != card->getCardType()) continue;
      if (other->getCardNumber() == run[0]->getCardNumber() - 1) {
        std::copy_backward(run, run + runSize, run + runSize + 1);
        run[0] = other;
      } else if (other->getCardNumber() == run[runSize - 1]->getCardNumber() + 1) {
        run[runSize] = other;
      } else {
        continue;
      }
      ++runSize;
      taken[i] = true;
      grew = true;
      break;
    }
  }

  if (groupSize >= 3) {
    CardList cards(group, group + groupSize);
    std::vector<CardList> triples = PhomSearch::getTriplePermuteOfPoker(cards);
    if (PhomSearch::isValidateWinSet(cards)) out.emplace_back(std::move(cards));
    for (CardList& triple : triples)
      if (PhomSearch::isValidateWinSet(triple)) out.emplace_back(std::move(triple));
  }
  if (runSize >= 3)
    for (CardList& prefix : PhomSearch::getSubSequenceCardSet(CardList(run, run + runSize)))
      if (PhomSearch::isValidateWinSet(prefix)) out.emplace_back(std::move(prefix));
}

}  // namespace

std::vector<CardList> PhomSearch::getListWinCards(Card* card, const CardList& later) {
  if (later.size() + 1 > MAX_SEARCH_CARDS) return {};
  CardList cards{card};
  cards.insert(cards.end(), later.begin(), later.end());
  std::vector<CardList> out;
  appendCandidates(cards, 0, out);
  return out;
}

WinCardSetList PhomSearch::findListAllWinCards(const CardList& cards) {
  if (cards.size() < 3 || cards.size() > MAX_SEARCH_CARDS) return {};
  CardList sorted = cards;
  std::stable_sort(sorted.begin(), sorted.end(), byId);
  // The search's scratch marks are left cleared on every card it was given.
  for (Card* card : sorted) card->setIsVisited(false);
  WinCardSetList out;
  out.reserve(64);  // an 11-card run gives 45
  for (size_t i = 0; i + 2 < sorted.size(); ++i) appendCandidates(sorted, i, out);
  return out;
}

bool PhomSearch::checkForCommonCard(const WinCardSetList& candidates) {
  CardBits bits;
  std::vector<CardMask> masks;
  // Past 64 distinct cards the candidates surely share one.
  return !assignBits(candidates, bits, masks) || anyItemsShareACard(masks);
}

WinCardSetList PhomSearch::getIndependenceWinCardSet(const WinCardSetList& candidates) {
  CardBits bits;
  std::vector<CardMask> masks;
  if (!assignBits(candidates, bits, masks)) return {};
  const std::vector<bool> independent = independentItems(masks);
  WinCardSetList out;
  for (size_t i = 0; i < candidates.size(); ++i)
    if (independent[i]) out.push_back(candidates[i]);
  return out;
}

std::vector<FinalWinCardSet> PhomSearch::getListFinalWinCardSet(const WinCardSetList& candidates) {
  CardBits bits;
  std::vector<CardMask> masks;
  if (!assignBits(candidates, bits, masks)) return {};
  std::vector<FinalWinCardSet> out;
  const bool complete = forEachCombination(masks, [&](const std::vector<int>& path) {
    WinCardSetList sets;
    for (int item : path) sets.push_back(candidates[static_cast<size_t>(item)]);
    out.emplace_back(std::move(sets));
  });
  if (!complete) out.clear();
  return out;
}

WinCardSetList PhomSearch::getBestWinCards(const WinCardSetList& candidates, const CardList& scoreCards) {
  if (candidates.empty()) return {};
  CardBits bits;
  std::vector<CardMask> masks;
  if (!assignBits(candidates, bits, masks)) return {};

  if (!anyItemsShareACard(masks)) {
    if (scoreCards.empty()) return candidates;
    FinalWinCardSet all(candidates);
    all.sortList();
    if (!all.isIncludeAllScoreCards(scoreCards)) return {};
    return std::move(all).takeListWinCardSets();
  }

  // An eaten card outside every candidate is in no combination.
  CardMask eaten = 0;
  for (const Card* card : scoreCards) {
    const CardMask bit = bits.bitOf(card);
    if (bit == 0) return {};
    eaten |= bit;
  }

  // The independent candidates join every combination of the others.
  const std::vector<bool> independent = independentItems(masks);
  // A combination ranks by its total, then by its count of same-number phỏm (fewer than 64:
  // a search holds at most 64 cards), one key for both; the independent candidates add the
  // same to every combination.
  constexpr int64_t SAME_NUMBER_STEP = 64;
  std::vector<size_t> rest;
  std::vector<CardMask> restMasks;
  std::vector<int64_t> keys;
  rest.reserve(candidates.size());
  restMasks.reserve(candidates.size());
  keys.reserve(candidates.size());
  CardMask alwaysUsed = 0;
  for (size_t i = 0; i < candidates.size(); ++i) {
    if (independent[i]) {
      alwaysUsed |= masks[i];
    } else {
      rest.push_back(i);
      restMasks.push_back(masks[i]);
      keys.push_back(candidates[i].getTotalScore() * SAME_NUMBER_STEP +
                     (candidates[i].isSameValue() ? 1 : 0));
    }
  }
  std::vector<int> bestPath;
  bestPath.reserve(16);
  bool found = false;
  int64_t bestKey = 0;
  const bool complete = forEachWeightedCombination(restMasks, keys, [&](const Combination& combination) {
    if (((alwaysUsed | combination.cards()) & eaten) != eaten) return;
    if (!found || combination.weight() > bestKey) {
      found = true;
      bestKey = combination.weight();
      bestPath = combination.path();
    }
  });
  if (!complete || !found) return {};

  WinCardSetList chosen;
  for (int item : bestPath) chosen.push_back(candidates[rest[static_cast<size_t>(item)]]);
  for (size_t i = 0; i < candidates.size(); ++i)
    if (independent[i]) chosen.push_back(candidates[i]);
  FinalWinCardSet best(std::move(chosen));
  best.sortList();
  return std::move(best).takeListWinCardSets();
}

}  // namespace TaLa
