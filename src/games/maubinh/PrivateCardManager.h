#pragma once
// The local player's hand in a Mậu Binh room: the thirteen dealt cards in the order of the
// hand row, thirteen card slots and their selection. The player arranges the rows on the
// arrangement overlay, which takes its own copies of these cards: the hand's order never
// follows the arrangement. The row is ordered and hinted as the Tiến Lên hand is (3 lowest,
// 2 highest, suits breaking ties; the smart order of consecutive pairs, four of a kind, runs,
// groups and singles; the free-lead hint), not in the Mậu Binh order of the rows. The play
// rules of the shared hand have fixed answers here: no set, no attack, no follow hint, every
// card may go.
#include <cstdint>

#include "games/cards/PowerOrder.h"
#include "games/cards/PowerOrderHints.h"
#include "games/cards/PrivateHand.h"
#include "games/maubinh/MauBinhTypes.h"

namespace MauBinh {

class CardManager;
using cards::CardList;
using cards::StepLog;

class PrivateCardManager : public cards::PrivateHand {
 public:
  static constexpr int SLOT_COUNT = 13;

  PrivateCardManager() : cards::PrivateHand(SLOT_COUNT) {}

  // The hand row's power order: true when a is weaker than b.
  static bool shortByPowerCardPriority(const Card* a, const Card* b) { return cards::isWeakerInPower(a, b); }
  static CardList sortByPower(CardList list) { return cards::sortByPower(std::move(list)); }

  // --- The play rules, answered once for every input ---------------------------------------
  static int getCardSetType(const CardList&) { return CARD_SET_NONE; }
  static int buildMaxPowerCardType(const CardList&) { return CARD_SET_NONE; }
  static bool checkCanAttackListCards(const CardList&, int, const CardList&, int) { return false; }
  bool checkPrivateCardCanAttack(const CardList&, int) const { return false; }
  bool checkPokerNextSequenceAttack(const CardList&, int) const { return false; }
  // The selection never forms a set, so it never beats the table.
  bool checkSelectingCardCanAttack(const CardList& table, int tableType) const;
  CardList getHintAttackCard(const CardList&, int, Card*) const { return {}; }
  static bool checkCanThrowCard(const Card*) { return true; }
  // The arrangement never reorders the hand row.
  void updateCardOrder(const CardList&) {}

  // --- Hint and smart order of the row --------------------------------------------------------
  // Completes two tapped cards into the strongest set of the held cards through them.
  CardList getHintGreatestPowerGroup(const CardList& tapped) const {
    return cards::getHintGreatestPowerGroup(getListPrivateCards(), tapped, stepLog);
  }
  CardList getBestOrderCardsByGroup(const CardList& list) const {
    return cards::getBestOrderCardsByGroup(list, stepLog);
  }

  // A tap on a slot's card, as in the Tiến Lên hand. Ignored (false) while no game is being
  // played; otherwise the slot is toggled and, on a free lead, the second tapped card is
  // completed by the hint; playActive says whether the play button would show itself active
  // (only when a hint was selected: no selection forms a set here).
  bool selectByTap(int slotIndex, const CardManager& board, int64_t myPlayerId, bool& playActive);

  void setStepLog(StepLog log) { stepLog = std::move(log); }

 protected:
  CardList orderByPower(const CardList& list) const override { return sortByPower(list); }
  CardList orderByGroups(const CardList& list) const override { return getBestOrderCardsByGroup(list); }

 private:
  StepLog stepLog;
};

}  // namespace MauBinh
