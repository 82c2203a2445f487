#pragma once
// The card rules of Mậu Binh as the client knows them: the power order with the Ace high,
// runs in both orders, the class of a five-card or three-card row, the special hands of all
// thirteen cards, the comparison of two rows, the rows of an arrangement and the places of
// the 5/5/3 card grids. Pure functions over card lists: each sorts and cuts its own copy and
// never changes the caller's list (the arrangement overlay's rows rest on its order).
// A comparison answers -1 when its first argument is stronger, +1 when its second is, and 0
// when they are equal.
#include <vector>

#include "games/cards/CardList.h"
#include "games/maubinh/MauBinhTypes.h"

namespace MauBinh {

using cards::CardList;
// The same-number groups of a list: larger groups first, then the weaker number first.
using GroupList = std::vector<CardList>;

struct MauBinhRules {
  // An arrangement's thirteen cards: the bottom row, the middle row, the top row.
  static constexpr int ARRANGEMENT_SIZE = 13;

  // --- Card order -------------------------------------------------------------------------
  // Sort predicate by card id: the Ace lowest, suits in id order.
  static bool shortByCardId(const Card* a, const Card* b);
  // Sort predicate of the power order 2 < ... < K < A; suits never order cards.
  static bool shortByPowerCardPriority(const Card* a, const Card* b);
  static int compareTwoCards(const Card* a, const Card* b);
  // Whether b directly follows a in a run of that order: A→2 only by id, K→A only by power.
  static bool isNextSequenceCard(const Card* a, const Card* b, int order);

  // --- Set tests (an empty list has no suit, no colour and is no run) -----------------------
  static bool checkAllCardIsSameSuit(const CardList& cards);
  static bool checkAllCardIsSameColor(const CardList& cards);
  static bool checkIsSequence(CardList cards, int order);
  // A run in either order: A-2-3-4-5 up to 10-J-Q-K-A, never wrapping round the Ace.
  static bool checkIsSequence(const CardList& cards);
  static GroupList getListSameCardValues(CardList cards);
  // The cards of one row of a thirteen-card arrangement, in the list's order; empty for any
  // other list or row.
  static CardList getListCardsOnHands(const CardList& arrangement, int hand);

  // --- Classification and comparison ------------------------------------------------------
  static CARD_SET_TYPE getCardSetType(const CardList& cards);
  static PERFECT_TYPE checkForPerfectType(const CardList& arrangement);
  // The run in its run order (by power when it runs so, else by id), or empty for no run.
  static CardList sortAscendingSequence(const CardList& cards);
  // Two runs by their top cards; 0 when either list is no run.
  static int compareTwoSameSizeSequences(const CardList& a, const CardList& b);
  // Place by place from the strongest down, over the shorter list's length.
  static int compareTwoListCards(CardList a, CardList b);
  static int comparePowerCardSets(const CardList& first, int firstType, const CardList& second,
                                  int secondType);

  // --- Places of an arrangement's card in the 5/5/3 grids -----------------------------------
  static int getRowIndex(int index);
  static int getColumnIndex(int index);
  // The bottom row is drawn over the middle row, the middle over the top.
  static int getLocalZOrder(int index);
};

}  // namespace MauBinh
