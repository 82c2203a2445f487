#pragma once
// The card rules of Tiến Lên Miền Nam: power order, run step, set classification, the beat
// test with its chops, and the searches the hand, its hints and its ordering are built on.
// Pure functions over card lists: each takes its lists by value and never changes the
// caller's list or the cards. The power order and the searches by number, runs and
// consecutive pairs are the shared ones of games/cards/; this game adds its sets and chops.
#include <vector>

#include "games/cards/BasicSets.h"
#include "games/cards/CardList.h"
#include "games/cards/CardSearch.h"
#include "games/cards/PowerOrder.h"
#include "games/cards/PowerRuns.h"
#include "games/tienlen/TienLenTypes.h"

namespace TienLenMienNam {

using cards::CardList;
using cards::containsAll;
using cards::containsCard;
using cards::PairList;
using cards::removeCards;

struct TienLenRules {
  // --- Power order and runs -------------------------------------------------------------
  // The sort comparator: true when a is weaker than b (3 lowest, 2 highest, then suit).
  static bool shortByPowerCardPriority(const Card* a, const Card* b) { return cards::isWeakerInPower(a, b); }
  static bool isStronger(const Card* a, const Card* b) { return cards::isWeakerInPower(b, a); }
  static bool isTwo(const Card* card) { return cards::isTwo(card); }
  static CardList sortByPower(CardList list) { return cards::sortByPower(std::move(list)); }
  // True when b follows a in a run: neither is a 2, and b is one number higher (K then A).
  static bool isNextSequenceCard(const Card* a, const Card* b) { return cards::followsInPowerRun(a, b); }
  static bool checkListIsASequence(const CardList& sorted) { return cards::isPowerRun(sorted); }

  // --- Sets -----------------------------------------------------------------------------
  static CARD_SET_TYPE getCardSetType(CardList cards);
  static bool comparePowerWithSameSizeListCard(const CardList& a, const CardList& b);
  static bool checkCanAttackListCards(CardList table, int tableType, CardList mine, int myType);
  static CARD_SET_TYPE buildMaxPowerCardType(const CardList& sorted);

  // --- Searches over a list --------------------------------------------------------------
  static CardList getListSameCards(int number, const CardList& list) {
    return cards::getListSameCards(number, list);
  }
  static Card* getMinAttackCard(const Card* card, const CardList& cards);
  static bool isTwoNextSequencePairs(const CardList& pairA, const CardList& pairB) {
    return cards::isTwoNextSequencePairs(pairA, pairB);
  }
  static PairList getListPairCards(CardList list) { return cards::getListPairCards(std::move(list)); }
  static PairList getNextSequencePair(PairList pairs, int count) {
    return cards::getNextSequencePair(std::move(pairs), count);
  }
  static CardList getNextSequencePair(const CardList& list, int count) {
    return cards::getNextSequencePair(list, count);
  }
  static CardList getNextTrippleSequenceCards(const CardList& list) { return getNextSequencePair(list, 3); }
  static CardList getNextPokerSequenceCards(const CardList& list) { return getNextSequencePair(list, 4); }
  static CardList getPokerCards(CardList list) { return cards::getPokerCards(std::move(list)); }
  // The highest pair (count 2) or triple (3) of a list in power order, in ascending order.
  static CardList getGreatestPair(CardList list, int count) {
    return count < 2 ? CardList{} : cards::getGreatestGroup(std::move(list), count);
  }
  static std::vector<CardList> getBesListSequenceCards(const CardList& sorted) {
    return cards::getBesListSequenceCards(sorted);
  }
  static void updateMaxCardWithBestCards(CardList& run, CardList& remaining, const CardList& excluded) {
    cards::updateMaxCardWithBestCards(run, remaining, excluded);
  }
  static CardList getMinAttackSequenceCards(const CardList& table, CardList sortedHand);

  // --- The strongest set of a kind in a hand (what hand-can-beat compares) ----------------
  // The highest four of a kind, or empty.
  static CardList getStrongestPokerCards(const CardList& sorted) {
    return cards::getStrongestPokerCards(sorted);
  }
  // The top card of the strongest chain of `count` consecutive pairs (the highest suit of
  // its highest number), or null when the cards hold none.
  static Card* getStrongestPairSequenceTop(const CardList& sorted, int count);

  // --- Hand-level tests over given held cards -------------------------------------------
  static bool canCardsAttack(const CardList& held, const CardList& table, int tableType);
  static bool hasPokerNextSequence(const CardList& held);
  static bool canPokerNextSequenceAttack(const CardList& held, const CardList& table, int tableType);

  // --- Searches with required cards (the hints' building blocks) --------------------------
  static CardList getNextPokerSequenceCards(const CardList& list, const CardList& required) {
    return cards::getNextSequencePair(list, required, 4);
  }
  static CardList getNextTrippleSequenceCards(const CardList& list, const CardList& required) {
    return cards::getNextSequencePair(list, required, 3);
  }
  static CardList getPokerCards(const CardList& list, const CardList& required) {
    return cards::getPokerCards(list, required);
  }
  static bool checkAndExchangeCardWithSameCardValue(CardList& set, const CardList& required) {
    return cards::checkAndExchangeCardWithSameCardValue(set, required);
  }
  static Card* getGreatestCardWithNumber(int number, const CardList& set, const CardList& excluded) {
    return cards::getGreatestCardWithNumber(number, set, excluded);
  }
  static CardList buildLongestSequence(const CardList& sorted, Card* card) {
    return cards::buildLongestSequence(sorted, card);
  }
  static CardList buildLongestSequence(const CardList& sorted, const CardList& required) {
    return cards::buildLongestSequence(sorted, required);
  }
  static CardList getMinAttackSequenceCards(const CardList& table, const CardList& sortedHand,
                                            const CardList& required);
};

}  // namespace TienLenMienNam
