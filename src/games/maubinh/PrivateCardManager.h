#pragma once
// The local player's hand in a Mậu Binh room: the thirteen dealt cards in the order of the
// hand row, thirteen card slots and their selection. The player arranges the rows on the
// arrangement overlay, which takes its own copies of these cards: the hand's order never
// follows the arrangement. The row is ordered in the Tiến Lên power order (3 lowest, 2
// highest, suits breaking ties), not in the Mậu Binh order of the rows. The play rules of
// the shared hand have fixed answers here: no set, no attack, no hint, every card may go.
#include "games/cards/PrivateHand.h"
#include "games/maubinh/MauBinhTypes.h"

namespace MauBinh {

using cards::CardList;

class PrivateCardManager : public cards::PrivateHand {
 public:
  static constexpr int SLOT_COUNT = 13;

  PrivateCardManager() : cards::PrivateHand(SLOT_COUNT) {}

  // The hand row's power order: true when a is weaker than b.
  static bool shortByPowerCardPriority(const Card* a, const Card* b);
  static CardList sortByPower(CardList cards);

  // --- The play rules, answered once for every input ---------------------------------------
  static int getCardSetType(const CardList&) { return CARD_SET_NONE; }
  static int buildMaxPowerCardType(const CardList&) { return CARD_SET_NONE; }
  static bool checkCanAttackListCards(const CardList&, int, const CardList&, int) { return false; }
  bool checkPrivateCardCanAttack(const CardList&, int) const { return false; }
  bool checkPokerNextSequenceAttack(const CardList&, int) const { return false; }
  // The selection never forms a set, so it never beats the table.
  bool checkSelectingCardCanAttack(const CardList& table, int tableType) const;
  CardList getHintAttackCard(const CardList&, int, Card*) const { return {}; }
  // No free-lead hint either, for the same reason as the smart order below.
  CardList getHintGreatestPowerGroup(const CardList&) const { return {}; }
  static bool checkCanThrowCard(const Card*) { return true; }
  // The arrangement never reorders the hand row.
  void updateCardOrder(const CardList&) {}

 protected:
  CardList orderByPower(const CardList& cards) const override { return sortByPower(cards); }
  // The smart order of runs and groups is built on the Tiến Lên searches, which this game
  // does not hold: both orders of the row are the power order.
  CardList orderByGroups(const CardList& cards) const override { return sortByPower(cards); }
};

}  // namespace MauBinh
