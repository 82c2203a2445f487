#pragma once
// The local player's hand in the Tá Lả room: ten card slots along the bottom of the screen,
// the selection with its suggestion signs, the preselection of the best phỏm for laying
// down, the automatic arrangement ("Xếp bài") and the move checks asked of the hand.
#include <vector>

#include "engine/Types.h"
#include "games/cards/PrivateHand.h"

namespace TaLa {

using cards::CardList;
class OpenCardNode;

class PrivateCardManager : public cards::PrivateHand {
 public:
  static constexpr int SLOT_COUNT = 10;

  PrivateCardManager();

  // Where slot i stands on a screen of the visible size: each card covers half of the one
  // before it.
  static engine::Vec2 getSlotPosition(int index, const engine::Size& visible, float openCardWidth,
                                      float contentScale);

  // Attaches slot i's node; the hand shows its cards and signs through it.
  void attachSlotNode(int index, OpenCardNode* node);
  OpenCardNode* getSlotNode(int index) const;

  // --- Selection --------------------------------------------------------------------------------
  void deselectAllCards() override;
  // Selects every slot showing one of the cards (by id) and points at it with its sign.
  void showSelectCardsWithHint(const CardList& chosen);
  // Selects the cards of the hand's best phỏm (eaten cards included), without signs: the
  // preselection for laying down.
  void showFinalWinningCards();
  bool isHintShown(int slotIndex) const;

  // --- Cards leaving the hand -----------------------------------------------------------------
  // The first card with that id leaves the hand; the selection clears and the row closes up.
  void throwCard(int cardId);
  // For each card, the first hand card with its id leaves; then as throwCard.
  void removeListCards(const CardList& gone);

  // --- Arrangement ------------------------------------------------------------------------------
  // Best phỏm first, then pairs with the cards that grow them, near runs and the rest; each
  // card's order index becomes its place.
  void reOrderCard();
  // The arrangement of a list of cards (the hand's eaten flags count).
  static CardList getBestOrderCards(const CardList& cards);
  // Pairs (highest first) grown by cards of their suit one and then two apart, near runs, the
  // rest by number, highest first.
  static CardList pairListCards(const CardList& cardsById);

  // --- Move checks ------------------------------------------------------------------------------
  bool checkCanScoreCard(Card* discard) const;
  bool checkCanThrowCard(Card* card) const;
  bool checkCanShowCard(const CardList& selected) const;

 protected:
  CardList orderByPower(const CardList& cards) const override { return getBestOrderCards(cards); }
  CardList orderByGroups(const CardList& cards) const override { return getBestOrderCards(cards); }

 private:
  void setHint(int slotIndex, bool shown);

  std::vector<OpenCardNode*> nodes;  // children of the room
  std::vector<bool> hints;
};

}  // namespace TaLa
