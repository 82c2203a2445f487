#pragma once
// The smart order of a hand row, built step by step: the cards start in power order, each
// step of the game (its special sets, then its runs) moves the cards it found to the end of
// the order, and the order ends with the groups of one number (larger first, then the lower
// raw number) and the single cards left, in power order. Every step is logged.
#include "games/cards/CardSearch.h"
#include "games/cards/PowerOrder.h"

namespace cards {

class GroupedOrder {
 public:
  GroupedOrder(const CardList& cards, const StepLog& log) : rest(sortByPower(cards)), log(log) {
    noteStep(log, "sort by power priority", rest);
  }

  // The cards no step has taken yet, still in power order.
  const CardList& remaining() const { return rest; }

  // Logs what a step found; its cards move to the order when `taken`.
  void step(const char* label, const CardList& found, bool taken = true) {
    noteStep(log, label, found);
    if (taken) take(found);
  }

  // The groups, then the singles: the finished order.
  CardList finish() {
    std::vector<CardList> groups = groupsByNumber(rest);
    sortGroupsLargerFirst(groups);
    step("Tìm các bộ 2,3 :", flattenSets(groups));
    noteStep(log, "sắp xếp các quân bài lẻ :", rest);
    order.insert(order.end(), rest.begin(), rest.end());
    rest.clear();
    return order;
  }

 private:
  void take(const CardList& found) {
    order.insert(order.end(), found.begin(), found.end());
    removeCards(rest, found);
  }

  CardList rest;
  CardList order;
  const StepLog& log;  // the builder lives within one ordering call
};

}  // namespace cards
