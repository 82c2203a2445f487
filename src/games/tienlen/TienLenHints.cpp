#include "games/tienlen/TienLenHints.h"

#include <algorithm>

namespace TienLenMienNam {

namespace {

using R = TienLenRules;

void note(const StepLog& log, const char* label, const CardList& cards) {
  if (log) log(label, cards);
}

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

// The tapped card and the weakest `others` other cards of its number.
CardList tappedWithWeakest(const CardList& same, Card* tapped, size_t others) {
  CardList out{tapped};
  for (Card* card : same) {
    if (out.size() > others) break;
    if (card != tapped) out.push_back(card);
  }
  return out;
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
      if (same.size() < 2) return {};
      if (table.size() >= 2 && R::shortByPowerCardPriority(table[1], same[1])) {
        if (same.size() == 2) return same;
        return tappedWithWeakest(same, tapped, 1);
      }
      if (!R::isTwo(table.front())) return {};
      found = R::getNextPokerSequenceCards(hand, required);
      if (found.empty()) found = R::getPokerCards(hand, required);
      return found;
    }

    case CARD_SET_TRIPLE: {
      if (!R::shortByPowerCardPriority(table.front(), tapped)) return {};
      const CardList same = R::getListSameCards(tapped->getCardNumber(), hand);
      if (same.size() == 3) return same;
      if (same.size() == 4) return tappedWithWeakest(same, tapped, 2);
      return {};
    }

    case CARD_SET_SEQUENCE:
      found = R::getMinAttackSequenceCards(table, hand, required);
      return found.size() == table.size() ? found : CardList{};

    case CARD_SET_THREE_PAIR_SEQUENCE:
      found = R::getNextPokerSequenceCards(hand, required);
      if (found.empty()) found = R::getPokerCards(hand, required);
      if (found.empty()) {
        found = R::getNextTrippleSequenceCards(hand, required);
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

CardList TienLenHints::getHintGreatestPowerGroup(const CardList& held, const CardList& tapped,
                                                 const StepLog& log) {
  if (tapped.empty()) return {};
  CardList hand = R::sortByPower(held);
  if (!containsAll(hand, tapped)) return {};
  note(log, "sort by power priority", hand);

  CardList found = R::getNextPokerSequenceCards(hand, tapped);
  note(log, "Tìm 4 đôi thông", found);
  if (found.size() == 8) return found;

  found = R::getPokerCards(hand, tapped);
  note(log, "Tìm Tứ quý", found);
  if (found.size() == 4) return found;

  found = R::getNextTrippleSequenceCards(hand, tapped);
  note(log, "Tìm 3 đôi thông", found);
  if (found.size() == 6) return found;

  CardList run = R::buildLongestSequence(hand, tapped);
  if (run.size() >= 3 && containsAll(run, tapped)) {
    removeCards(hand, run);
    // A tapped top card stays: the player chose it.
    R::updateMaxCardWithBestCards(run, hand, tapped);
    return run;
  }

  if (tapped.size() == 2 && tapped[0]->getCardNumber() == tapped[1]->getCardNumber()) {
    CardList same = R::getListSameCards(tapped[0]->getCardNumber(), hand);
    if (same.size() == 3 || same.size() == 4) return same;
  }
  return {};
}

std::vector<CardList> TienLenHints::buildTrippleDoubleCards(CardList cards) {
  std::vector<CardList> groups;
  while (cards.size() >= 2) {
    Card* first = cards.front();
    CardList group = R::getListSameCards(first->getCardNumber(), cards);
    removeCards(cards, group);
    if (group.size() >= 2) groups.push_back(group);
  }
  std::stable_sort(groups.begin(), groups.end(), [](const CardList& a, const CardList& b) {
    if (a.size() != b.size()) return a.size() > b.size();
    return a.front()->getCardNumber() < b.front()->getCardNumber();
  });
  return groups;
}

CardList TienLenHints::getBestOrderCardsByGroup(const CardList& cards, const StepLog& log) {
  CardList rest = R::sortByPower(cards);
  note(log, "sort by power priority", rest);
  CardList result;
  auto take = [&](const CardList& found) {
    result.insert(result.end(), found.begin(), found.end());
    removeCards(rest, found);
  };

  CardList found = R::getNextSequencePair(rest, 4);
  note(log, "Tìm 4 đôi thông", found);
  if (found.size() == 8) take(found);

  found = R::getPokerCards(rest);
  note(log, "Tìm Tứ quý", found);
  if (found.size() == 4) take(found);

  found = R::getNextSequencePair(rest, 3);
  note(log, "Tìm 3 đôi thông", found);
  if (found.size() == 6) take(found);

  CardList runCards;
  for (const CardList& run : R::getBesListSequenceCards(rest))
    runCards.insert(runCards.end(), run.begin(), run.end());
  note(log, "Tìm các dọc:", runCards);
  take(runCards);

  CardList groupCards;
  for (const CardList& group : buildTrippleDoubleCards(rest))
    groupCards.insert(groupCards.end(), group.begin(), group.end());
  note(log, "Tìm các bộ 2,3 :", groupCards);
  take(groupCards);

  CardList singles = R::sortByPower(rest);
  note(log, "sắp xếp các quân bài lẻ :", singles);
  result.insert(result.end(), singles.begin(), singles.end());
  return result;
}

}  // namespace TienLenMienNam
