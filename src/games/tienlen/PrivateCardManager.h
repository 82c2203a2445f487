#pragma once
// The local player's hand in a Tiến Lên room: thirteen card slots, the selection, the hints
// that complete a tap into a playable set, the two orders of the row, and the rule
// operations (as members, so the room asks the hand).
#include <cstdint>

#include "engine/Types.h"
#include "games/cards/PrivateHand.h"
#include "games/tienlen/TienLenHints.h"
#include "games/tienlen/TienLenRules.h"

namespace TienLenMienNam {

class CardManager;

class PrivateCardManager : public cards::PrivateHand, public TienLenRules {
 public:
  static constexpr int SLOT_COUNT = 13;

  PrivateCardManager();

  // Where slot i of the row stands on a screen of the visible size: each card covers half of
  // the one before it, and the row starts further left on wide screens.
  static engine::Vec2 getSlotPosition(int index, const engine::Size& visible, float openCardWidth,
                                      float contentScale);

  // --- Hand-level rule tests ------------------------------------------------------------------
  bool checkPrivateCardCanAttack(const CardList& table, int tableType) const;
  bool checkSelectingCardCanAttack(const CardList& table, int tableType) const;
  bool checkPokerNextSequenceAttack(const CardList& table, int tableType) const;
  bool checkHavePokerNextSequence() const;
  bool isHavePokerNextSequence() const { return havePokerNextSequence; }

  // --- Hints and orders -------------------------------------------------------------------------
  using TienLenRules::getNextPokerSequenceCards;
  CardList getHintAttackCard(const CardList& table, int tableType, Card* tapped) const;
  CardList getHintGreatestPowerGroup(const CardList& tapped) const;
  CardList getBestOrderCardsByGroup(const CardList& cards) const;
  // The held cards' four consecutive pairs, or empty.
  CardList getNextPokerSequenceCards() const;

  // A tap on a slot's card. Ignored (false) while no game is being played; otherwise the
  // slot is toggled, the hint of the case is selected and playActive says whether the play
  // button shows itself active.
  bool selectByTap(int slotIndex, const CardManager& board, int64_t myPlayerId, bool& playActive);

  void setStepLog(StepLog log) { stepLog = std::move(log); }

 protected:
  CardList orderByPower(const CardList& cards) const override { return sortByPower(cards); }
  CardList orderByGroups(const CardList& cards) const override { return getBestOrderCardsByGroup(cards); }
  void onHeldCardsReplaced() override;
  void onCardThrown() override;

 private:
  bool havePokerNextSequence = false;
  StepLog stepLog;
};

}  // namespace TienLenMienNam
