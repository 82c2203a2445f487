/*
 * Judges an eat, a throw or a lay-down by running the phỏm search on a trial list of cards. Eating
 * and throwing need one combination that holds every eaten card, while laying down needs phỏm that
 * use up the selection. The caller's lists are left unchanged.
 */
#include "games/tala/MoveChecks.h"

#include "games/tala/PhomSearch.h"

namespace TaLa {

namespace {

bool holdsPhomWithEveryEatenCard(const CardList& cards, const CardList& eaten) {
  return !PhomSearch::getBestWinCards(PhomSearch::findListAllWinCards(cards), eaten).empty();
}

}  // namespace

bool MoveChecks::checkCanScoreCard(const CardList& hand, Card* discard) {
  if (discard == nullptr) return false;
  const bool wasEaten = discard->isScoreCard();
  // Flagged before the search so that the discard counts as eaten: it must lie in a phỏm, and in
  // one without another eaten card.
  discard->setScoreCard(true);
  CardList withDiscard = hand;
  withDiscard.push_back(discard);
  const bool allowed = holdsPhomWithEveryEatenCard(withDiscard, PhomSearch::getListScoreCard(withDiscard));
  discard->setScoreCard(wasEaten);
  return allowed;
}

bool MoveChecks::checkCanThrowCard(const CardList& hand, Card* card) {
  if (card == nullptr || card->isScoreCard()) return false;
  const CardList eaten = PhomSearch::getListScoreCard(hand);
  // The search also returns nothing for a hand without phỏm, so going on from here would forbid
  // every throw from such a hand.
  if (eaten.empty()) return true;
  CardList rest = hand;
  cards::removeCard(rest, card);
  return holdsPhomWithEveryEatenCard(rest, eaten);
}

bool MoveChecks::checkCanShowCard(const CardList& hand, const CardList& selected) {
  if (selected.empty()) return false;
  if (!cards::containsAll(selected, PhomSearch::getListScoreCard(hand))) return false;
  size_t covered = 0;
  for (const WinCardSet& set : PhomSearch::getBestWinCards(PhomSearch::findListAllWinCards(selected), {}))
    covered += set.getListCards().size();
  // Chosen phỏm share no card, so their sizes add up: of seven selected cards, 4 + 3 passes and 3
  // + 3 fails.
  return covered == selected.size();
}

}  // namespace TaLa
