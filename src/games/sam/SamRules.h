#pragma once
// The card rules of Sâm: the three orders of single cards, runs in power order and in raw
// order, set classification, the beat test (sets compared by number only; four of a kind
// beats a single 2 and nothing else of another kind), and the searches the hand, its hints
// and its ordering are built on. Pure functions over card lists: each takes its lists by
// value (or copies them) and never changes the caller's list or the cards. The orders of
// single cards and the searches by number are the shared ones of games/cards/; the run step
// in two orders, the comparison by number and the beat test are this game's.
#include <vector>

#include "games/cards/BasicSets.h"
#include "games/cards/CardList.h"
#include "games/cards/CardSearch.h"
#include "games/cards/PowerOrder.h"
#include "games/sam/SamTypes.h"

namespace Sam {

using cards::CardList;
using cards::containsAll;
using cards::containsCard;
using cards::removeCards;
using cards::StepLog;

struct SamRules {
  // --- Orders of single cards ---------------------------------------------------------------
  // The sort comparator: true when a is weaker than b (3 lowest, 2 highest, then suit).
  static bool shortByPowerCardPriority(const Card* a, const Card* b) { return cards::isWeakerInPower(a, b); }
  // The same order of numbers, with two cards of one number equal: what sets are compared by.
  static bool shortByPowerCardPriorityIgnoreType(const Card* a, const Card* b) {
    return cards::isWeakerByNumber(a, b);
  }
  // Raw order: ascending card id (A, 2, 3, ..., K, suits inside each number).
  static bool shortByCardId(const Card* a, const Card* b) { return cards::isLowerId(a, b); }
  static bool isStronger(const Card* a, const Card* b) { return cards::isWeakerInPower(b, a); }
  static bool isStrongerByNumber(const Card* a, const Card* b) { return cards::isWeakerByNumber(b, a); }
  static bool isTwo(const Card* card) { return cards::isTwo(card); }
  static CardList sortByPower(CardList list) { return cards::sortByPower(std::move(list)); }
  static CardList sortById(CardList list) { return cards::sortById(std::move(list)); }

  // --- Runs -----------------------------------------------------------------------------------
  // True when b may follow a in a run read in that order (never two cards of one number).
  static bool isNextSequenceCard(const Card* a, const Card* b, int order);
  // The list, sorted in that order, is a run.
  static bool checkListIsASequence(CardList cards, int order);
  // A run in power order or, failing that, in raw order.
  static bool checkListIsASequence(const CardList& cards);
  // Puts a run into its natural order: power order when it reads as a run so, else raw order.
  // Its top card is then its last (the 3 of A-2-3, the 4 of 2-3-4, the ace of Q-K-A).
  static void orderSequence(CardList& cards);

  // --- Sets -----------------------------------------------------------------------------------
  static CARD_SET_TYPE getCardSetType(CardList cards);
  // True when a is beaten by b of the same size: b's top card has a higher number.
  static bool comparePowerWithSameSizeListCardIgnoreType(CardList a, CardList b);
  static bool checkCanAttackListCards(CardList table, int tableType, CardList mine, int myType);
  // CARD_SET_FOUR_OF_A_KIND when the cards hold four of a kind, else CARD_SET_NONE.
  static CARD_SET_TYPE buildMaxPowerCardType(const CardList& cards);

  // --- Searches over a list -------------------------------------------------------------------
  static CardList getListSameCards(int number, const CardList& list) {
    return cards::getListSameCards(number, list);
  }
  // The first four of a kind (the lowest on a list in power order), or empty.
  static CardList getPokerCards(CardList list) { return cards::getPokerCards(std::move(list)); }
  // That four of a kind when it holds every required card, else empty.
  static CardList getPokerCards(const CardList& list, const CardList& required) {
    return cards::getPokerCards(list, required);
  }
  // The highest four of a kind, or empty.
  static CardList getStrongestPokerCards(const CardList& list) { return cards::getStrongestPokerCards(list); }
  // On a list in power order: the highest pair (count 2) or triple (3), its top card first.
  static CardList getGreatestPair(CardList sorted, int count);
  // The runs of the list read in one order, in the order found.
  static std::vector<CardList> getListSequenceCards(CardList cards, int order);
  // The longest run through the anchor in that order (other numbers in their lowest suit).
  static CardList buildLongestSequence(CardList cards, Card* anchor, int order);
  // The last card of that number in the list that is not excluded.
  static Card* getGreatestCardWithNumber(int number, const CardList& list, const CardList& excluded) {
    return cards::getGreatestCardWithNumber(number, list, excluded);
  }
  // Puts every required card into the run in place of a card of its number; false when one
  // has no such card to replace.
  static bool checkAndExchangeCardWithSameCardValue(CardList& run, const CardList& required) {
    return cards::checkAndExchangeCardWithSameCardValue(run, required);
  }
  // The longest run through the first required card that holds them all, or empty.
  static CardList buildLongestSequence(const CardList& cards, const CardList& required, int order);
  // Up to two runs holding the required cards: the power-order one, then the raw-order one.
  static std::vector<CardList> getListSequenceCards(const CardList& cards, const CardList& required);
  // A run of the table's length holding the required cards that beats the table's run (the
  // raw-order run is tried first), or empty. Each window tried is logged.
  static CardList getMinAttackSequenceCards(const CardList& table, const CardList& cards,
                                            const CardList& required, const StepLog& log = {});
  // The cards hold a run that beats the table's run.
  static bool isExistAttackSequenceCards(const CardList& table, const CardList& cards);

  // --- Hand-level test over given held cards --------------------------------------------------
  // Some set of the held cards beats the table. The table is taken as plays are sent: a run in
  // its natural order.
  static bool canCardsAttack(const CardList& held, const CardList& table, int tableType);
};

}  // namespace Sam
