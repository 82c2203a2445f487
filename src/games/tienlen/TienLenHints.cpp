/*
 * Works out which held cards to propose with a tapped card against the set on the table. The hand
 * is sorted once, then the table's type picks the searches, each bound to include the tapped card.
 * Where several kinds of set could win, the stronger chop is searched first and the next is tried
 * only if it is missing. An empty list means there is nothing to propose.
 */
#include "games/tienlen/TienLenHints.h"

#include <algorithm>

namespace TienLenMienNam {

namespace {

using R = TienLenRules;

// Scans the whole list, so the order of a found set does not matter; null for an empty list, which
// is why callers test for empty first.
Card* strongestOf(const CardList& cards) {
  Card* best = nullptr;
  for (Card* card : cards)
    if (!best || R::isStronger(card, best)) best = card;
  return best;
}

Card* weakestOf(const CardList& cards) {
  Card* best = nullptr;
  for (Card* card : cards)
    if (!best || R::shortByPowerCardPriority(card, best)) best = card;
  return best;
}

}  // namespace

CardList TienLenHints::getHintAttackCard(const CardList& held, const CardList& table, int tableType,
                                         Card* tapped) {
  if (!tapped || table.empty()) return {};
  const CardList hand = R::sortByPower(held);
  if (!containsCard(hand, tapped)) return {};
  const CardList required{tapped};
  CardList found;

  switch (tableType) {
    case CARD_SET_SINGLE:
      // Any other single is the tapped card alone: nothing to complete.
      if (!R::isTwo(table.front())) return {};
      found = R::getNextPokerSequenceCards(hand, required);
      if (found.empty()) found = R::getPokerCards(hand, required);
      if (found.empty()) found = R::getNextTrippleSequenceCards(hand, required);
      return found;

    case CARD_SET_PAIR: {
      const CardList same = R::getListSameCards(tapped->getCardNumber(), hand);
      // Stopping here loses no chop, because the chops tried below also need at least two cards of
      // the tapped number.
      if (same.size() < 2) return {};
      // With three or more held, the table's pair must be of another number, so the number decides
      // and any two of them win alike.
      if (table.size() >= 2 && R::shortByPowerCardPriority(table[1], same[1])) {
        if (same.size() == 2) return same;
        return cards::tappedWithOthers(same, tapped, 1);
      }
      if (!R::isTwo(table.front())) return {};
      found = R::getNextPokerSequenceCards(hand, required);
      if (found.empty()) found = R::getPokerCards(hand, required);
      return found;
    }

    case CARD_SET_TRIPLE:
      return cards::getHintTriple(hand, table, tapped);

    case CARD_SET_SEQUENCE:
      found = R::getMinAttackSequenceCards(table, hand, required);
      return found.size() == table.size() ? found : CardList{};

    case CARD_SET_THREE_PAIR_SEQUENCE:
      found = R::getNextPokerSequenceCards(hand, required);
      if (found.empty()) found = R::getPokerCards(hand, required);
      if (found.empty()) {
        found = R::getNextTrippleSequenceCards(hand, required);
        // Four pairs and four of a kind beat three pairs outright; only a chain of equal length
        // has to win on its top card.
        if (!found.empty() && !R::isStronger(strongestOf(found), table.back())) found.clear();
      }
      return found;

    case CARD_SET_FOUR_OF_A_KIND:
      found = R::getNextPokerSequenceCards(hand, required);
      if (found.empty()) {
        found = R::getPokerCards(hand, required);
        if (!found.empty() && !R::isStronger(weakestOf(found), table.front())) found.clear();
      }
      return found;

    case CARD_SET_FOUR_PAIR_SEQUENCE:
      // Judged by the same beat test as the play, so the hint is always playable.
      found = R::getNextPokerSequenceCards(hand, required);
      if (!R::checkCanAttackListCards(table, tableType, found, CARD_SET_FOUR_PAIR_SEQUENCE)) found.clear();
      return found;

    default:
      return {};
  }
}

}  // namespace TienLenMienNam
