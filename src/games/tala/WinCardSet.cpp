/*
 * Answers questions about candidate phỏm and their combinations, and puts a combination in order.
 * A WinCardSet walks its card pointers; a FinalWinCardSet gets its totals, counts and membership
 * tests by asking its sets in turn. The visited marks live on the cards themselves, so sets that
 * hold the same card share its mark.
 */
#include "games/tala/WinCardSet.h"

#include <algorithm>

namespace TaLa {

bool WinCardSet::isHaveScoreCard() const {
  return std::any_of(listCards.begin(), listCards.end(),
                     [](const Card* card) { return card->isScoreCard(); });
}

bool WinCardSet::checkHaveVisitedNode() const {
  return std::any_of(listCards.begin(), listCards.end(), [](const Card* card) { return card->isVisited(); });
}

// Callable on a const set because only the pointed-to cards change, not the list.
void WinCardSet::flagVisitedStateForAllNode(bool visited) const {
  for (Card* card : listCards) card->setIsVisited(visited);
}

int FinalWinCardSet::getTotalCardScore() const {
  int total = 0;
  for (const WinCardSet& set : winCardSets) total += set.getTotalScore();
  return total;
}

int FinalWinCardSet::getSameCardSuitCounter() const {
  return static_cast<int>(std::count_if(winCardSets.begin(), winCardSets.end(),
                                        [](const WinCardSet& set) { return set.isSameValue(); }));
}

bool FinalWinCardSet::isIncludeAllScoreCards(const CardList& scoreCards) const {
  return std::all_of(scoreCards.begin(), scoreCards.end(), [&](const Card* eaten) {
    return std::any_of(winCardSets.begin(), winCardSets.end(),
                       [&](const WinCardSet& set) { return cards::containsCard(set.getListCards(), eaten); });
  });
}

void FinalWinCardSet::addListCardSet(const std::vector<WinCardSet>& sets) {
  winCardSets.insert(winCardSets.end(), sets.begin(), sets.end());
}

void FinalWinCardSet::sortList() {
  const auto firstNumber = [](const WinCardSet& set) {
    // An empty set counts as number 0, which keeps front() from being called on an empty list.
    return set.getListCards().empty() ? 0 : set.getListCards().front()->getCardNumber();
  };
  const auto before = [&](const WinCardSet& a, const WinCardSet& b) {
    if (a.isHaveScoreCard() != b.isHaveScoreCard()) return a.isHaveScoreCard();
    // When no set holds a score card, a run from 3, a run from 7 and three 9s come out as the 9s,
    // the 3 run, the 7 run.
    if (a.isSameValue() != b.isSameValue()) return a.isSameValue();
    return firstNumber(a) < firstNumber(b);
  };
  // An insertion sort: stable, and a combination holds only a few phỏm.
  for (size_t i = 1; i < winCardSets.size(); ++i)
    for (size_t j = i; j > 0 && before(winCardSets[j], winCardSets[j - 1]); --j)
      std::swap(winCardSets[j], winCardSets[j - 1]);
}

}  // namespace TaLa
