#pragma once
// The phỏm of a list of cards and the best combination of them: the search the move checks,
// the lay-down preselection and the arrangement of the hand rest on. A phỏm is three or four
// cards of one number, or three or more cards of one suit with consecutive numbers (the ace
// only low); it holds at most one eaten card. Cards are compared by identity: the lists hold
// the hand's own cards. Every operation takes its lists by value; the candidate search and
// the choice leave the visited marks of the cards they are given cleared.
#include <vector>

#include "games/cards/CardList.h"
#include "games/tala/WinCardSet.h"

namespace TaLa {

using cards::CardList;
using WinCardSetList = std::vector<WinCardSet>;

struct PhomSearch {
  // A Tá Lả hand holds at most ten cards, eleven with a discard being checked; a longer list
  // is no hand and holds no phỏm, which keeps the combination search small.
  static constexpr size_t MAX_SEARCH_CARDS = 13;

  // Every candidate phỏm, in generation order: from each start card in id order, its
  // same-number group and then its runs.
  static WinCardSetList findListAllWinCards(const CardList& cards);
  // The chosen phỏm (empty when there is none): the highest total of card numbers among the
  // combinations that hold every eaten card, then the most same-number phỏm, then the first.
  static WinCardSetList getBestWinCards(const WinCardSetList& candidates, const CardList& scoreCards);
  // The eaten cards of the list, in list order.
  static CardList getListScoreCard(const CardList& cards);

  // --- The steps ------------------------------------------------------------------------------
  // The candidates starting at card with the later cards (sorted by id; none past a hand).
  static std::vector<CardList> getListWinCards(Card* card, const CardList& later);
  // The three-card subsets of a four-card group that keep its first card.
  static std::vector<CardList> getTriplePermuteOfPoker(const CardList& group);
  // A run's prefixes of three cards and more.
  static std::vector<CardList> getSubSequenceCardSet(const CardList& run);
  // At most one eaten card.
  static bool isValidateWinSet(const CardList& cards);
  // Whether two candidates share a card.
  static bool checkForCommonCard(const WinCardSetList& candidates);
  // The candidates that share no card with any other, in order.
  static WinCardSetList getIndependenceWinCardSet(const WinCardSetList& candidates);
  // Every combination of the breadth-first search, in the order recorded.
  static std::vector<FinalWinCardSet> getListFinalWinCardSet(const WinCardSetList& candidates);
};

}  // namespace TaLa
