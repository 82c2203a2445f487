/*
 * Finds sets in a hand by comparing card numbers, with getListSameCards as the basis of most
 * searches. Functions that use up a list take it by value and drop cards as they go, so the
 * caller's list stays whole and the loops end. The exchange is different: it writes into the set
 * it is given. Results hold the caller's own Card pointers, not new cards.
 */
#include "games/cards/CardSearch.h"

#include <algorithm>

namespace cards {

CardList flattenSets(const std::vector<CardList>& sets) {
  CardList out;
  for (const CardList& set : sets) out.insert(out.end(), set.begin(), set.end());
  return out;
}

CardList getListSameCards(int number, const CardList& cards) {
  CardList out;
  for (Card* card : cards)
    if (card->getCardNumber() == number) out.push_back(card);
  return out;
}

CardList getPokerCards(CardList cards) {
  while (cards.size() >= 4) {
    CardList gathered = getListSameCards(cards.front()->getCardNumber(), cards);
    if (gathered.size() == 4) return gathered;
    // Dropping the whole number removes at least the front card, so each pass shrinks the list.
    removeCards(cards, gathered);
  }
  return {};
}

CardList getPokerCards(const CardList& cards, const CardList& required) {
  CardList four = getPokerCards(cards);
  if (!four.empty() && containsAll(four, required)) return four;
  return {};
}

CardList tappedWithOthers(const CardList& same, Card* tapped, size_t others) {
  CardList out{tapped};
  for (Card* card : same) {
    // With others = 2 the list stops at three cards, the tapped one included; a short `same` gives
    // fewer.
    if (out.size() > others) break;
    if (card != tapped) out.push_back(card);
  }
  return out;
}

CardList getAllOfTappedPairNumber(const CardList& hand, const CardList& tapped) {
  if (tapped.size() != 2 || tapped[0]->getCardNumber() != tapped[1]->getCardNumber()) return {};
  CardList same = getListSameCards(tapped[0]->getCardNumber(), hand);
  if (same.size() == 3 || same.size() == 4) return same;
  return {};
}

CardList getStrongestPokerCards(const CardList& cards) {
  for (int rank = 12; rank >= 0; --rank) {
    // Turns a power rank into a card number: 12 gives 2, 11 gives the ace (1), 10 gives 13 and 0
    // gives 3.
    const int number = rank == 12 ? 2 : rank == 11 ? 1 : rank + 3;
    CardList same = getListSameCards(number, cards);
    if (same.size() == 4) return same;
  }
  return {};
}

CardList getGreatestGroup(CardList sorted, int count) {
  if (count < 1) return {};
  const size_t n = static_cast<size_t>(count);
  while (sorted.size() >= n) {
    Card* last = sorted.back();
    // The loop guard leaves at least n - 1 cards after this, so the comparison stays in range. For
    // 3 3 5 with count 2, the 5 fails against a 3 and is dropped, then 3 3 matches.
    sorted.pop_back();
    bool same = true;
    for (size_t k = 0; k + 1 < n; ++k)
      if (sorted[sorted.size() - 1 - k]->getCardNumber() != last->getCardNumber()) same = false;
    if (same) {
      CardList out(sorted.end() - static_cast<long>(n - 1), sorted.end());
      out.push_back(last);
      return out;
    }
  }
  return {};
}

Card* getGreatestCardWithNumber(int number, const CardList& set, const CardList& excluded) {
  // Testing before decrementing lets the unsigned index stop at 0 without wrapping, also for an
  // empty set.
  for (size_t i = set.size(); i-- > 0;)
    if (set[i]->getCardNumber() == number && !containsCard(excluded, set[i])) return set[i];
  return nullptr;
}

bool checkAndExchangeCardWithSameCardValue(CardList& set, const CardList& required) {
  for (Card* card : required) {
    if (containsCard(set, card)) continue;
    // Excluding all required cards keeps one already in the set from being pushed out by another
    // of its number.
    Card* replaced = getGreatestCardWithNumber(card->getCardNumber(), set, required);
    // Exchanges made before a failure stay in the set, so a caller must drop it on false, as
    // buildLongestRun does.
    if (replaced == nullptr) return false;
    *std::find(set.begin(), set.end(), replaced) = card;
  }
  return true;
}

std::vector<CardList> groupsByNumber(CardList cards) {
  std::vector<CardList> groups;
  while (cards.size() >= 2) {
    // A single card is removed too, though not kept as a group; otherwise the loop would never
    // end.
    CardList group = getListSameCards(cards.front()->getCardNumber(), cards);
    removeCards(cards, group);
    if (group.size() >= 2) groups.push_back(group);
  }
  return groups;
}

void sortGroupsLargerFirst(std::vector<CardList>& groups) {
  // Reads front() on ties of size, so no group may be empty.
  std::stable_sort(groups.begin(), groups.end(), [](const CardList& a, const CardList& b) {
    if (a.size() != b.size()) return a.size() > b.size();
    return a.front()->getCardNumber() < b.front()->getCardNumber();
  });
}

}  // namespace cards
