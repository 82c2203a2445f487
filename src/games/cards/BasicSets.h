#pragma once
// What every game played with sets on a table agrees on: type 0 is no set, one card is a
// single, two to four cards of one number are a pair, a triple and a four of a kind, and the
// beat test's answers that need no rule. Each game gives its own values and adds its sets.
#include <optional>
#include <utility>

#include "games/cards/CardList.h"
#include "games/cards/PowerOrder.h"

namespace cards {

// The beat test's answers that no game's rules change (type 0 is no set in every game): a
// selection without a set beats nothing, an empty table without a type takes any set, and a
// table without a type takes none. Empty when the game's rules must decide.
std::optional<bool> presetBeatAnswer(const CardList& table, int tableType, const CardList& mine, int myType);

// The beat test as the shedding games run it: the preset answers first, then both sets in
// power order; a set of the table's type and size is judged by sameKind (table, mine), any
// other by otherKind (table, mine).
template <typename SameKind, typename OtherKind>
bool judgeBeat(CardList table, int tableType, CardList mine, int myType, SameKind sameKind,
               OtherKind otherKind) {
  if (const std::optional<bool> preset = presetBeatAnswer(table, tableType, mine, myType)) return *preset;
  table = sortByPower(std::move(table));
  mine = sortByPower(std::move(mine));
  if (myType == tableType && mine.size() == table.size()) return sameKind(table, mine);
  return otherKind(table, mine);
}

// The values a game gives the sets every game of the table knows.
struct BasicSetTypes {
  int none, single, pair, triple, fourOfAKind;
};
// The type of a set as every game reads it: no card, one card, or two to four cards of one
// number; empty when the game's own sets (runs, consecutive pairs) must decide.
std::optional<int> basicSetType(const CardList& cards, const BasicSetTypes& types);

}  // namespace cards
