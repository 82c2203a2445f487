#pragma once
// The records of the phỏm search: one candidate phỏm, and one combination of phỏm that do not
// share a card. They refer to the hand's own cards and never own them.
#include <vector>

#include "games/cards/CardList.h"

namespace TaLa {

using cards::CardList;

class WinCardSet {
 public:
  explicit WinCardSet(CardList cards) : listCards(std::move(cards)) {}

  // A run from its lowest number upward; a same-number phỏm in id order.
  const CardList& getListCards() const { return listCards; }
  bool isHaveScoreCard() const;
  // A same-number phỏm: its first two cards have the same number.
  bool isSameValue() const {
    return listCards.size() >= 2 && listCards[0]->getCardNumber() == listCards[1]->getCardNumber();
  }
  int getTotalScore() const {
    int total = 0;
    for (const Card* card : listCards) total += card->getCardNumber();
    return total;
  }
  // Whether some card of the phỏm carries the search's scratch mark.
  bool checkHaveVisitedNode() const;
  void flagVisitedStateForAllNode(bool visited) const;

 private:
  CardList listCards;
};

class FinalWinCardSet {
 public:
  FinalWinCardSet() = default;
  explicit FinalWinCardSet(std::vector<WinCardSet> sets) : winCardSets(std::move(sets)) {}

  int getTotalCardScore() const;
  // How many of its phỏm are same-number phỏm.
  int getSameCardSuitCounter() const;
  // Every eaten card (by identity) lies in one of its phỏm; true for no eaten cards.
  bool isIncludeAllScoreCards(const CardList& scoreCards) const;
  void addListCardSet(const std::vector<WinCardSet>& sets);
  // Phỏm holding an eaten card first, then same-number phỏm before runs, then by the number
  // of the first card; ties keep their order.
  void sortList();
  const std::vector<WinCardSet>& getListWinCardSets() const { return winCardSets; }
  std::vector<WinCardSet> takeListWinCardSets() && { return std::move(winCardSets); }

 private:
  std::vector<WinCardSet> winCardSets;
};

}  // namespace TaLa
