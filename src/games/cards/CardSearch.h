#pragma once
// Searches over card lists that group cards by number, on which every game that lays sets on
// a table builds its rules and hints: cards of one number, four of a kind, the highest
// pair or triple, groups, the longest run through a card and the runs of a list (both with
// the game's run step), and the exchange that puts required cards into a found set. Pure
// functions: each works on its own copy and never changes the caller's list or the cards.
#include <algorithm>
#include <functional>
#include <vector>

#include "games/cards/CardList.h"

namespace cards {

// Receives one line per step of a search: the step's label and the cards it found.
using StepLog = std::function<void(const char* label, const CardList& cards)>;

inline void noteStep(const StepLog& log, const char* label, const CardList& cards) {
  if (log) log(label, cards);
}

// The cards of several sets, set after set.
CardList flattenSets(const std::vector<CardList>& sets);

// The cards of that number, in list order.
CardList getListSameCards(int number, const CardList& cards);

// The first four of a kind (the lowest on a list in power order), or empty.
CardList getPokerCards(CardList cards);
// That four of a kind when it holds every required card, else empty.
CardList getPokerCards(const CardList& cards, const CardList& required);
// The tapped card followed by the first `others` other cards of the list (the cards of its
// number, in the order the hint prefers).
CardList tappedWithOthers(const CardList& same, Card* tapped, size_t others);

// Two tapped cards of one number grown into all the hand's cards of that number, when it holds
// three or four of them; otherwise empty.
CardList getAllOfTappedPairNumber(const CardList& hand, const CardList& tapped);

// The highest four of a kind in the power order of numbers (2 highest), or empty.
CardList getStrongestPokerCards(const CardList& cards);

// On a list in power order: the highest `count` cards of one number that end it once the
// cards above them are taken off (the highest pair or triple), in ascending order; empty
// when there is none or count is below 1.
CardList getGreatestGroup(CardList sorted, int count);

// The last card of that number in the set that is not excluded, or null.
Card* getGreatestCardWithNumber(int number, const CardList& set, const CardList& excluded);
// Puts every required card into the set in place of its last card of the same number that is
// not itself required; false when a required card has none to replace.
bool checkAndExchangeCardWithSameCardValue(CardList& set, const CardList& required);

// The groups of two or more cards of one number, in the order found.
std::vector<CardList> groupsByNumber(CardList cards);
// Larger groups first; of equal size, the lower raw number first (ace 1, two 2, three 3 ...).
void sortGroupsLargerFirst(std::vector<CardList>& groups);

// The longest run through the anchor in an ordered list, with the game's run step
// follows(a, b) (b may follow a): cards below the anchor's place go in front, cards after it
// at the end, each scan restarting from the start of its side, so every other number comes
// in its first card in the list. Fewer than three cards give an empty result.
template <class Follows>
CardList buildLongestRun(const CardList& ordered, Card* anchor, Follows follows) {
  auto at = std::find(ordered.begin(), ordered.end(), anchor);
  if (anchor == nullptr || at == ordered.end()) return {};
  const CardList below(ordered.begin(), at);
  const CardList above(at + 1, ordered.end());
  CardList run{anchor};
  for (bool grown = true; grown;) {
    grown = false;
    for (Card* candidate : below) {
      if (follows(candidate, run.front())) {
        run.insert(run.begin(), candidate);
        grown = true;
        break;
      }
    }
  }
  for (bool grown = true; grown;) {
    grown = false;
    for (Card* candidate : above) {
      if (follows(run.back(), candidate)) {
        run.push_back(candidate);
        grown = true;
        break;
      }
    }
  }
  if (run.size() < 3) return {};
  return run;
}

// The longest run through the first required card that holds every required card (after
// the exchange), or empty.
template <class Follows>
CardList buildLongestRun(const CardList& ordered, const CardList& required, Follows follows) {
  if (required.empty()) return {};
  CardList run = buildLongestRun(ordered, required.front(), follows);
  if (run.size() < 3 || !checkAndExchangeCardWithSameCardValue(run, required)) return {};
  return run;
}

// The runs of an ordered list, in the order found: while three or more cards remain, the
// first card starts a run and every later card that follows its last card joins it; a run of
// three or more leaves the list (and is handed to onRun with what remains), a shorter one
// gives back all but its first card.
template <class Follows, class OnRun>
std::vector<CardList> collectRuns(CardList remaining, Follows follows, OnRun onRun) {
  std::vector<CardList> runs;
  while (remaining.size() >= 3) {
    CardList run{remaining.front()};
    remaining.erase(remaining.begin());
    for (Card* card : remaining)
      if (follows(run.back(), card)) run.push_back(card);
    if (run.size() >= 3) {
      removeCards(remaining, run);
      onRun(run, remaining);
      runs.push_back(run);
    }
  }
  return runs;
}

template <class Follows>
std::vector<CardList> collectRuns(CardList remaining, Follows follows) {
  return collectRuns(std::move(remaining), follows, [](CardList&, CardList&) {});
}

}  // namespace cards
