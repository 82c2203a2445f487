#pragma once
// The local player's hand, shared by the card games: the held cards in display order (owned),
// the row of card slots that show them, the selection, the private-card event, throwing
// played cards and the switch between smart order and plain power order. Each game adds
// its rules, hints and orderings on top.
#include <functional>
#include <string>
#include <vector>

#include "games/cards/CardList.h"
#include "games/cards/CardSlot.h"

namespace cards {

class PrivateHand {
 public:
  // Receives the hand's system errors (code, text); the room shows them.
  using ErrorReporter = std::function<void(int code, const std::string& text)>;

  explicit PrivateHand(int slotCount);
  virtual ~PrivateHand();
  PrivateHand(const PrivateHand&) = delete;
  PrivateHand& operator=(const PrivateHand&) = delete;

  // Applies a private-card event {"privateCards": [cards], "isInitCard": bool}. Cards already
  // held keep their place and order, new cards follow in the event's order. Text that is
  // not JSON, a wrongly typed key or a card id outside 0..51 changes nothing (false).
  bool reSynchronize(const std::string& text);
  bool reSynchronize(const char* text) { return text != nullptr && reSynchronize(std::string(text)); }
  bool isInitState() const { return initCard; }

  void releaseListPrivateData();
  void resetAllData();
  // Takes the first held card with that id out of the hand; slots showing it go empty.
  void throwCard(int cardId);

  const CardList& getListPrivateCards() const { return heldCards; }

  // --- Slots ----------------------------------------------------------------------------------
  int getSlotCount() const { return static_cast<int>(slots.size()); }
  CardSlot& getSlot(int index) { return slots.at(static_cast<size_t>(index)); }
  const CardSlot& getSlot(int index) const { return slots.at(static_cast<size_t>(index)); }
  void attachSlotView(int index, CardSlotView* view);
  void reloadAllPrivateCards();
  void showAllPrivateCards();
  void clearNewStateForAllCards();
  void showPrivateCard(int index);
  // Slot i when it shows held card i; otherwise a system error and null.
  CardSlot* getOpenCardNodeByIndex(int index);
  // The index of the first slot showing a card with that id, or the slot showing that very
  // card object; -1 when none.
  int getOpenCardNode(int cardId) const;
  int getOpenCardNode(const Card* card) const;
  // The topmost slot under the finger: the slots showing held cards are tried from the last
  // (drawn on top) down to the first; -1 when underFinger holds for none.
  int getTouchPrivateCard(const std::function<bool(int slotIndex)>& underFinger) const;

  // --- Selection ------------------------------------------------------------------------------
  // Every slot unselected; a game with more on its slots (signs) clears that too.
  virtual void deselectAllCards();
  // Toggles the slot; selecting without `multiple` first deselects the others.
  void doClickOnPrivateCard(int slotIndex, bool multiple);
  std::vector<int> getSelectedOpenCardNodes() const;
  CardList getSelectedCards() const;
  // Selects every slot that shows one of these cards.
  void selectCards(const CardList& chosen);

  // --- Ordering -------------------------------------------------------------------------------
  bool isPowerOrder() const { return powerOrder; }
  void reOrderCard();
  void changeOrderCard();

  void setErrorReporter(ErrorReporter reporter) { errorReporter = std::move(reporter); }

 protected:
  // The game's orders of the hand row.
  virtual CardList orderByPower(const CardList& cards) const = 0;
  virtual CardList orderByGroups(const CardList& cards) const = 0;
  // Called after the held cards were replaced (by an event or by releasing them all), and
  // after a card was thrown.
  virtual void onHeldCardsReplaced() {}
  virtual void onCardThrown() {}

 private:
  bool initCard = false;
  bool powerOrder = false;
  CardList heldCards;
  std::vector<CardSlot> slots;
  ErrorReporter errorReporter;
};

}  // namespace cards
