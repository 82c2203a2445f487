#include "games/tala/PhomSearch.h"

#include <algorithm>

#include "games/tala/CardBits.h"
#include "games/tala/CombinationSearch.h"
#include "games/tala/InlineArray.h"

namespace TaLa {

namespace {

constexpr size_t MAX_CARDS = PhomSearch::MAX_SEARCH_CARDS;
// The candidates of a hand fit in the search's bit sets; the arrays of a longer list go to
// the heap.
constexpr size_t USUAL_CANDIDATES = 64;

// Gives every card of the candidates a bit, one mask per candidate, and leaves the cards'
// scratch marks cleared; false when they hold more cards than a search can.
bool assignBits(const WinCardSetList& candidates, CardBits& bits, CardMask* masks) {
  bool fits = true;
  for (size_t i = 0; i < candidates.size(); ++i) {
    CardMask mask = 0;
    for (Card* card : candidates[i].getListCards()) {
      CardMask bit = bits.bitOf(card);
      if (bit == 0) {
        card->setIsVisited(false);
        bit = bits.add(card);
        fits = fits && bit != 0;
      }
      mask |= bit;
    }
    masks[i] = mask;
  }
  return fits;
}

// By id, ties in their order: a hand is short enough for an insertion sort, which needs no
// buffer.
void sortById(Card** cards, size_t count) {
  for (size_t i = 1; i < count; ++i) {
    Card* card = cards[i];
    size_t at = i;
    for (; at > 0 && card->getCardId() < cards[at - 1]->getCardId(); --at) cards[at] = cards[at - 1];
    cards[at] = card;
  }
}

bool atMostOneEaten(Card* const* cards, size_t count) {
  size_t eaten = 0;
  for (size_t i = 0; i < count; ++i) eaten += cards[i]->isScoreCard() ? 1 : 0;
  return eaten < 2;
}

// The same-number group and the run of one start card, built in place: most start cards
// give neither.
struct StartSets {
  Card* group[MAX_CARDS];
  size_t groupSize;
  Card* run[MAX_CARDS];
  size_t runSize;
  // The run's prefixes up to this length hold at most one eaten card.
  size_t runValidLength;
};

// The sets that start at cards[start], with the cards after it as the later cards (at most
// a hand's worth).
void findStartSets(Card* const* cards, size_t count, size_t start, StartSets& sets) {
  Card* card = cards[start];
  sets.groupSize = 0;
  sets.group[sets.groupSize++] = card;
  // The later cards of the start card's suit, one bit each by position.
  uint32_t sameSuit = 0;
  for (size_t i = start + 1; i < count; ++i) {
    if (cards[i]->getCardNumber() == card->getCardNumber()) sets.group[sets.groupSize++] = cards[i];
    if (cards[i]->getCardType() == card->getCardType()) sameSuit |= uint32_t{1} << i;
  }

  // The run grows at either end by the first unused card of the suit that fits, scanning the
  // later cards again from the start after every card it takes. The cards it has not taken
  // are kept here as bits rather than as marks on the cards.
  Card** run = sets.run;
  size_t runSize = 0;
  run[runSize++] = card;
  for (bool grew = true; grew;) {
    grew = false;
    for (uint32_t scan = sameSuit; scan != 0; scan &= scan - 1) {
      const int i = __builtin_ctz(scan);
      Card* other = cards[i];
      if (other->getCardNumber() == run[0]->getCardNumber() - 1) {
        std::copy_backward(run, run + runSize, run + runSize + 1);
        run[0] = other;
      } else if (other->getCardNumber() == run[runSize - 1]->getCardNumber() + 1) {
        run[runSize] = other;
      } else {
        continue;
      }
      ++runSize;
      sameSuit &= ~(uint32_t{1} << i);
      grew = true;
      break;
    }
  }
  sets.runSize = runSize;
  // A prefix holds at most one eaten card until it reaches the run's second one.
  size_t eaten = 0;
  sets.runValidLength = runSize;
  for (size_t i = 0; i < runSize; ++i) {
    eaten += run[i]->isScoreCard() ? 1 : 0;
    if (eaten == 2) {
      sets.runValidLength = i;
      break;
    }
  }
}

// Calls emit(cards, count) for every candidate of one start card, in order: the group and its
// three-card subsets that keep its first card, then the run's prefixes of three and more;
// each only with at most one eaten card.
template <class Emit>
void forEachCandidate(const StartSets& sets, Emit emit) {
  Card* const* group = sets.group;
  if (sets.groupSize >= 3) {
    if (atMostOneEaten(group, sets.groupSize)) emit(group, sets.groupSize);
    if (sets.groupSize == 4) {
      Card* const triples[3][3] = {
          {group[0], group[2], group[3]}, {group[0], group[1], group[3]}, {group[0], group[1], group[2]}};
      for (Card* const* triple : triples)
        if (atMostOneEaten(triple, 3)) emit(triple, 3);
    }
  }
  for (size_t length = 3; length <= sets.runValidLength; ++length) emit(sets.run, length);
}

}  // namespace

CardList PhomSearch::getListScoreCard(const CardList& cards) {
  CardList out;
  for (Card* card : cards)
    if (card->isScoreCard()) out.push_back(card);
  return out;
}

bool PhomSearch::isValidateWinSet(const CardList& cards) {
  return atMostOneEaten(cards.data(), cards.size());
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

std::vector<CardList> PhomSearch::getListWinCards(Card* card, const CardList& later) {
  if (later.size() + 1 > MAX_SEARCH_CARDS) return {};
  Card* cards[MAX_CARDS];
  cards[0] = card;
  std::copy(later.begin(), later.end(), cards + 1);
  StartSets sets;
  findStartSets(cards, later.size() + 1, 0, sets);
  std::vector<CardList> out;
  forEachCandidate(sets, [&](Card* const* set, size_t count) { out.emplace_back(set, set + count); });
  return out;
}

WinCardSetList PhomSearch::findListAllWinCards(const CardList& cards) {
  if (cards.size() < 3 || cards.size() > MAX_SEARCH_CARDS) return {};
  const size_t count = cards.size();
  Card* sorted[MAX_CARDS];
  std::copy(cards.begin(), cards.end(), sorted);
  sortById(sorted, count);
  // The search's scratch marks are left cleared on every card it was given.
  for (size_t i = 0; i < count; ++i) sorted[i]->setIsVisited(false);
  // The sets of every start card first, so that the list is sized once.
  StartSets sets[MAX_CARDS - 2];
  size_t candidates = 0;
  for (size_t i = 0; i + 2 < count; ++i) {
    findStartSets(sorted, count, i, sets[i]);
    forEachCandidate(sets[i], [&](Card* const*, size_t) { ++candidates; });
  }
  WinCardSetList out;
  out.reserve(candidates);
  for (size_t i = 0; i + 2 < count; ++i)
    forEachCandidate(sets[i],
                     [&](Card* const* set, size_t size) { out.emplace_back(CardList(set, set + size)); });
  return out;
}

bool PhomSearch::checkForCommonCard(const WinCardSetList& candidates) {
  CardBits bits;
  InlineArray<CardMask, USUAL_CANDIDATES> masks(candidates.size());
  // Past 64 distinct cards the candidates surely share one.
  return !assignBits(candidates, bits, masks.data()) || anyItemsShareACard(masks.data(), masks.size());
}

WinCardSetList PhomSearch::getIndependenceWinCardSet(const WinCardSetList& candidates) {
  CardBits bits;
  InlineArray<CardMask, USUAL_CANDIDATES> masks(candidates.size());
  if (!assignBits(candidates, bits, masks.data())) return {};
  const CardMask shared = cardsOfMoreThanOneItem(masks.data(), masks.size());
  WinCardSetList out;
  for (size_t i = 0; i < candidates.size(); ++i)
    if ((masks[i] & shared) == 0) out.push_back(candidates[i]);
  return out;
}

std::vector<FinalWinCardSet> PhomSearch::getListFinalWinCardSet(const WinCardSetList& candidates) {
  CardBits bits;
  std::vector<CardMask> masks(candidates.size());
  if (!assignBits(candidates, bits, masks.data())) return {};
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
  const size_t count = candidates.size();
  CardBits bits;
  InlineArray<CardMask, USUAL_CANDIDATES> masks(count);
  if (!assignBits(candidates, bits, masks.data())) return {};
  const CardMask shared = cardsOfMoreThanOneItem(masks.data(), count);

  if (shared == 0) {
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

  // The independent candidates (none of their cards in another candidate) join every
  // combination of the others. A combination ranks by its total, then by its count of
  // same-number phỏm (fewer than 64: a search holds at most 64 cards), one key for both;
  // the independent candidates add the same to every combination.
  constexpr int64_t SAME_NUMBER_STEP = 64;
  InlineArray<size_t, USUAL_CANDIDATES> rest(count);
  InlineArray<CardMask, USUAL_CANDIDATES> restMasks(count);
  InlineArray<int64_t, USUAL_CANDIDATES> keys(count);
  size_t restCount = 0;
  size_t independentCount = 0;
  CardMask alwaysUsed = 0;
  for (size_t i = 0; i < count; ++i) {
    if ((masks[i] & shared) == 0) {
      alwaysUsed |= masks[i];
      ++independentCount;
      continue;
    }
    rest[restCount] = i;
    restMasks[restCount] = masks[i];
    keys[restCount] =
        candidates[i].getTotalScore() * SAME_NUMBER_STEP + (candidates[i].isSameValue() ? 1 : 0);
    ++restCount;
  }
  // A path holds each item once.
  InlineArray<int, USUAL_CANDIDATES> bestPath(restCount);
  size_t bestLength = 0;
  bool found = false;
  int64_t bestKey = 0;
  const bool complete = forEachWeightedCombination(
      restMasks.data(), keys.data(), restCount, [&](const Combination& combination) {
        if (((alwaysUsed | combination.cards()) & eaten) != eaten) return;
        if (!found || combination.weight() > bestKey) {
          found = true;
          bestKey = combination.weight();
          bestLength = 0;
          combination.forEachItem([&](int item) { bestPath[bestLength++] = item; });
        }
      });
  if (!complete || !found) return {};

  WinCardSetList chosen;
  chosen.reserve(bestLength + independentCount);
  for (size_t i = 0; i < bestLength; ++i)
    chosen.push_back(candidates[rest[static_cast<size_t>(bestPath[i])]]);
  for (size_t i = 0; i < count; ++i)
    if ((masks[i] & shared) == 0) chosen.push_back(candidates[i]);
  FinalWinCardSet best(std::move(chosen));
  best.sortList();
  return std::move(best).takeListWinCardSets();
}

}  // namespace TaLa
