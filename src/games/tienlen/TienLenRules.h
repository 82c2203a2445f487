#pragma once
// The card rules of Tiến Lên Miền Nam: power order, run step, set classification, the beat
// test with its chops, and the searches the hand, its hints and its ordering are built on.
// Pure functions over card lists: each takes its lists by value and never changes the
// caller's list or the cards.
#include <vector>

#include "games/cards/CardList.h"
#include "games/tienlen/TienLenTypes.h"

namespace TienLenMienNam {

using cards::CardList;
using cards::containsAll;
using cards::containsCard;
using cards::removeCards;
using PairList = std::vector<CardList>;

struct TienLenRules {
  // --- Power order and runs -------------------------------------------------------------
  // The sort comparator: true when a is weaker than b (3 lowest, 2 highest, then suit).
  static bool shortByPowerCardPriority(const Card* a, const Card* b);
  static bool isStronger(const Card* a, const Card* b) { return shortByPowerCardPriority(b, a); }
  static bool isTwo(const Card* card) { return card->getCardNumber() == 2; }
  static CardList sortByPower(CardList cards);
  // True when b follows a in a run: neither is a 2, and b is one number higher (K then A).
  static bool isNextSequenceCard(const Card* a, const Card* b);
  static bool checkListIsASequence(const CardList& sorted);

  // --- Sets -----------------------------------------------------------------------------
  static CARD_SET_TYPE getCardSetType(CardList cards);
  static bool comparePowerWithSameSizeListCard(const CardList& a, const CardList& b);
  static bool checkCanAttackListCards(CardList table, int tableType, CardList mine, int myType);
  static CARD_SET_TYPE buildMaxPowerCardType(const CardList& sorted);

  // --- Searches over a list --------------------------------------------------------------
  static CardList getListSameCards(int number, const CardList& cards);
  static Card* getMinAttackCard(const Card* card, const CardList& cards);
  static bool isTwoNextSequencePairs(const CardList& pairA, const CardList& pairB);
  static PairList getListPairCards(CardList cards);
  static PairList getNextSequencePair(PairList pairs, int count);
  static CardList getNextSequencePair(const CardList& cards, int count);
  static CardList getNextTrippleSequenceCards(const CardList& cards) { return getNextSequencePair(cards, 3); }
  static CardList getNextPokerSequenceCards(const CardList& cards) { return getNextSequencePair(cards, 4); }
  static CardList getPokerCards(CardList cards);
  static CardList getGreatestPair(CardList cards, int count);
  static std::vector<CardList> getBesListSequenceCards(const CardList& sorted);
  static void updateMaxCardWithBestCards(CardList& run, CardList& remaining, const CardList& excluded);
  static CardList getMinAttackSequenceCards(const CardList& table, CardList sortedHand);

  // --- The strongest set of a kind in a hand (what hand-can-beat compares) ----------------
  // The highest four of a kind, or empty.
  static CardList getStrongestPokerCards(const CardList& sorted);
  // The top card of the strongest chain of `count` consecutive pairs (the highest suit of
  // its highest number), or null when the cards hold none.
  static Card* getStrongestPairSequenceTop(const CardList& sorted, int count);

  // --- Hand-level tests over given held cards -------------------------------------------
  static bool canCardsAttack(const CardList& held, const CardList& table, int tableType);
  static bool hasPokerNextSequence(const CardList& held);
  static bool canPokerNextSequenceAttack(const CardList& held, const CardList& table, int tableType);

  // --- Searches with required cards (the hints' building blocks) --------------------------
  static CardList getNextPokerSequenceCards(const CardList& cards, const CardList& required);
  static CardList getNextTrippleSequenceCards(const CardList& cards, const CardList& required);
  static CardList getPokerCards(const CardList& cards, const CardList& required);
  static bool checkAndExchangeCardWithSameCardValue(CardList& set, const CardList& required);
  static Card* getGreatestCardWithNumber(int number, const CardList& set, const CardList& excluded);
  static CardList buildLongestSequence(const CardList& sorted, Card* card);
  static CardList buildLongestSequence(const CardList& sorted, const CardList& required);
  static CardList getMinAttackSequenceCards(const CardList& table, const CardList& sortedHand,
                                            const CardList& required);

 private:
  static CardList consecutivePairsContaining(const CardList& cards, const CardList& required, int count);
};

}  // namespace TienLenMienNam
