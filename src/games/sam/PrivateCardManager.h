#pragma once
// The local player's hand in a Sâm room: ten card slots, the selection, the hints that
// complete a tap into a playable set, the two orders of the row, and the rule operations (as
// members, so the room asks the hand).
#include <cstdint>

#include "games/cards/PrivateHand.h"
#include "games/sam/SamHints.h"
#include "games/sam/SamRules.h"

namespace Sam {

class CardManager;

class PrivateCardManager : public cards::PrivateHand, public SamRules {
 public:
  static constexpr int SLOT_COUNT = HAND_SIZE;

  PrivateCardManager();

  // Empties the slots and releases the held cards. The order toggle stays as the player left
  // it: it carries over from game to game.
  void resetAllData();

  // --- Hand-level rule tests ------------------------------------------------------------------
  bool checkPrivateCardCanAttack(const CardList& table, int tableType) const;
  bool checkSelectingCardCanAttack(const CardList& table, int tableType) const;

  // --- Hints and orders -----------------------------------------------------------------------
  using SamRules::getListSequenceCards;
  CardList getHintAttackCard(const CardList& table, int tableType, Card* tapped) const;
  CardList getHintGreatestPowerGroup(const CardList& selected) const;
  CardList getBestOrderCardsByGroup(const CardList& cards) const;
  std::vector<CardList> buildTrippleDoubleCards(const CardList& cards) const;
  // The runs of the smart order.
  std::vector<CardList> getListSequenceCards(const CardList& cards) const;

  // What a tap on a slot's card did.
  enum class TapOutcome {
    Ignored,      // no game is being played: nothing changed
    ToggledOnly,  // the announcement is under way: the card was only toggled
    Evaluated,    // toggled, the hint of the case selected, and the play button's sign set
  };
  // A tap on a slot's card. playActive is set only when the outcome is Evaluated.
  TapOutcome selectByTap(int slotIndex, const CardManager& board, int64_t myPlayerId, bool& playActive);

  void setStepLog(StepLog log) { stepLog = std::move(log); }

 protected:
  CardList orderByPower(const CardList& cards) const override { return sortByPower(cards); }
  CardList orderByGroups(const CardList& cards) const override { return getBestOrderCardsByGroup(cards); }

 private:
  StepLog stepLog;
};

}  // namespace Sam
