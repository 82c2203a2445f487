#include "games/sam/SamHints.h"

#include <algorithm>

namespace Sam {

namespace {

using R = SamRules;

void note(const StepLog& log, const char* label, const CardList& cards) {
  if (log) log(label, cards);
}

CardList flatten(const std::vector<CardList>& sets) {
  CardList out;
  for (const CardList& set : sets) out.insert(out.end(), set.begin(), set.end());
  return out;
}

// The tapped card and the first `others` other cards of its number.
CardList tappedAndFirstOthers(const CardList& same, Card* tapped, size_t others) {
  CardList out{tapped};
  for (Card* card : same) {
    if (out.size() > others) break;
    if (card != tapped) out.push_back(card);
  }
  return out;
}

}  // namespace

CardList SamHints::getHintAttackCard(const CardList& held, const CardList& table, int tableType, Card* tapped,
                                     const StepLog& log) {
  if (tapped == nullptr || table.empty()) return {};
  const CardList hand = R::sortByPower(held);
  if (!containsCard(hand, tapped)) return {};
  const CardList required{tapped};

  switch (tableType) {
    case CARD_SET_SINGLE:
      // Any other single is beaten by the tapped card alone: nothing to complete.
      if (!R::isTwo(table.front())) return {};
      return R::getPokerCards(hand, required);

    case CARD_SET_PAIR: {
      const CardList same = R::getListSameCards(tapped->getCardNumber(), hand);
      if (same.size() < 2 || table.size() < 2) return {};
      if (!R::isStrongerByNumber(same[1], table[1])) return {};
      if (same.size() == 2) return same;
      return tappedAndFirstOthers(same, tapped, 1);
    }

    case CARD_SET_TRIPLE: {
      if (!R::shortByPowerCardPriority(table.front(), tapped)) return {};
      const CardList same = R::getListSameCards(tapped->getCardNumber(), hand);
      if (same.size() == 3) return same;
      if (same.size() == 4) return tappedAndFirstOthers(same, tapped, 2);
      return {};
    }

    case CARD_SET_SEQUENCE: {
      CardList run = R::getMinAttackSequenceCards(table, hand, required, log);
      return run.size() == table.size() ? run : CardList{};
    }

    case CARD_SET_FOUR_OF_A_KIND: {
      CardList four = R::getPokerCards(hand, required);
      if (four.empty() || !R::isStrongerByNumber(four.front(), table.front())) return {};
      return four;
    }

    default:
      return {};
  }
}

CardList SamHints::getHintGreatestPowerGroup(const CardList& held, const CardList& selected,
                                             const StepLog& log) {
  if (selected.empty()) return {};
  const CardList hand = R::sortByPower(held);
  if (!containsAll(hand, selected)) return {};
  note(log, "sort by power priority", hand);

  CardList four = R::getPokerCards(hand, selected);
  note(log, "Tìm Tứ quý", four);
  if (!four.empty()) return four;

  // The power-order run comes first, so it wins a tie in length.
  const std::vector<CardList> runs = R::getListSequenceCards(hand, selected);
  if (!runs.empty()) {
    const CardList* longest = &runs.front();
    for (const CardList& run : runs)
      if (run.size() > longest->size()) longest = &run;
    return *longest;
  }

  if (selected.size() == 2 && selected[0]->getCardNumber() == selected[1]->getCardNumber()) {
    CardList same = R::getListSameCards(selected[0]->getCardNumber(), hand);
    if (same.size() >= 3) return same;
  }
  return {};
}

std::vector<CardList> SamHints::getListSequenceCards(const CardList& cards) {
  CardList rest = cards;
  std::vector<CardList> runs = R::getListSequenceCards(rest, SORT_BY_POWER);
  removeCards(rest, flatten(runs));
  for (const CardList& run : R::getListSequenceCards(rest, SORT_BY_ID)) runs.push_back(run);
  std::stable_sort(runs.begin(), runs.end(), [](const CardList& a, const CardList& b) {
    if (a.size() != b.size()) return a.size() > b.size();
    return R::comparePowerWithSameSizeListCardIgnoreType(b, a);
  });
  return runs;
}

std::vector<CardList> SamHints::buildTrippleDoubleCards(CardList cards) {
  std::vector<CardList> groups;
  while (cards.size() >= 2) {
    CardList group = R::getListSameCards(cards.front()->getCardNumber(), cards);
    if (group.size() >= 2) {
      removeCards(cards, group);
      groups.push_back(group);
    } else {
      cards.erase(cards.begin());
    }
  }
  return groups;
}

CardList SamHints::getBestOrderCardsByGroup(const CardList& cards, const StepLog& log) {
  CardList rest = R::sortByPower(cards);
  note(log, "sort by power priority", rest);
  CardList result;
  auto take = [&](const CardList& found) {
    result.insert(result.end(), found.begin(), found.end());
    removeCards(rest, found);
  };

  const CardList four = R::getPokerCards(rest);
  note(log, "Tìm Tứ quý", four);
  take(four);

  const CardList runCards = flatten(getListSequenceCards(rest));
  note(log, "Tìm các dọc:", runCards);
  take(runCards);

  std::vector<CardList> groups = buildTrippleDoubleCards(rest);
  std::stable_sort(groups.begin(), groups.end(), [](const CardList& a, const CardList& b) {
    if (a.size() != b.size()) return a.size() > b.size();
    return a.front()->getCardNumber() < b.front()->getCardNumber();
  });
  const CardList groupCards = flatten(groups);
  note(log, "Tìm các bộ 2,3 :", groupCards);
  take(groupCards);

  const CardList singles = R::sortByPower(rest);
  note(log, "sắp xếp các quân bài lẻ :", singles);
  result.insert(result.end(), singles.begin(), singles.end());
  return result;
}

}  // namespace Sam
