/*
 * Keeps the held cards and the slot row in step. The hand owns the Card objects and the slots only
 * point at them, so slots are emptied before their cards are deleted. An event or a reorder
 * replaces the held list and then redraws the row, where slot i shows held card i; a throw leaves
 * a gap until the next redraw. Selection lives in the slots, so a full redraw clears it.
 */
#include "games/cards/PrivateHand.h"

#include <algorithm>
#include <cstdio>

#include "games/cards/RecordReading.h"

namespace cards {

// A negative count is raised to 0 before the cast, which would otherwise turn it into a huge size.
PrivateHand::PrivateHand(int slotCount) : slots(static_cast<size_t>(std::max(0, slotCount))) {}

PrivateHand::~PrivateHand() {
  deleteCards(heldCards);
}

// The event is read and checked completely before any member changes, so a refused text leaves the
// hand, the slots and the deal flag as they were. On success the hand takes over the newly read
// cards.
bool PrivateHand::reSynchronize(const std::string& text) {
  Json::Value root;
  if (!parseObject(text, root)) return false;
  CardList incoming;
  bool deal = false;
  jsonread::Reader reader(root);
  if (!readCardList(reader, "privateCards", incoming)) return false;
  reader.read("isInitCard", deal, false);
  if (!reader.ok()) {
    deleteCards(incoming);
    return false;
  }
  initCard = deal;

  // A card named twice in one event is one card of the hand.
  CardList unique;
  for (Card* card : incoming) {
    const bool seen = std::any_of(unique.begin(), unique.end(),
                                  [&](const Card* kept) { return kept->getCardId() == card->getCardId(); });
    if (seen) {
      // The first card with an id wins; the repeated object is deleted here because no list will
      // own it.
      delete card;
    } else {
      unique.push_back(card);
    }
  }
  incoming = unique;

  if (!heldCards.empty()) {
    // Cards the player already had keep their place and order; the others follow.
    CardList kept;
    // Held 5, 9, 12 and an event of 12, 20, 5 give 5, 12, 20: card 9 is dropped and 20 goes last.
    // The new objects are kept and take over only the order index of the old ones.
    for (Card* held : heldCards) {
      auto match = std::find_if(incoming.begin(), incoming.end(),
                                [&](const Card* card) { return card->getCardId() == held->getCardId(); });
      if (match == incoming.end()) continue;
      (*match)->setOrderIndex(held->getOrderIndex());
      kept.push_back(*match);
      incoming.erase(match);
    }
    kept.insert(kept.end(), incoming.begin(), incoming.end());
    incoming = kept;
  }

  // Slots must not point at the cards about to be deleted.
  for (CardSlot& slot : slots) slot.displayForCard(nullptr);
  deleteCards(heldCards);
  heldCards = incoming;
  // The hook runs when the new cards are in place but the slots are still empty.
  onHeldCardsReplaced();
  reloadAllPrivateCards();
  return true;
}

// Slots showing a card that is not held are left alone here; resetAllData empties those as well.
void PrivateHand::releaseListPrivateData() {
  for (CardSlot& slot : slots)
    if (containsCard(heldCards, slot.getCard())) slot.displayForCard(nullptr);
  deleteCards(heldCards);
  onHeldCardsReplaced();
}

void PrivateHand::resetAllData() {
  powerOrder = false;
  for (CardSlot& slot : slots) slot.displayForCard(nullptr);
  releaseListPrivateData();
}

void PrivateHand::throwCard(int cardId) {
  auto it = std::find_if(heldCards.begin(), heldCards.end(),
                         [&](const Card* card) { return card->getCardId() == cardId; });
  if (it != heldCards.end()) {
    Card* gone = *it;
    // The card leaves the list and the slots before it is deleted, as both compare or hold its
    // pointer.
    heldCards.erase(it);
    // The row is not closed up here; the room redraws it when the throw has landed.
    for (CardSlot& slot : slots)
      if (slot.getCard() == gone) slot.displayForCard(nullptr);
    delete gone;
  }
  // Catches slots that show a different object with the same id. This and the hook below run even
  // when no held card had the id.
  for (CardSlot& slot : slots)
    if (slot.getCard() && slot.getCard()->getCardId() == cardId) slot.displayForCard(nullptr);
  onCardThrown();
}

void PrivateHand::attachSlotView(int index, CardSlotView* view) {
  getSlot(index).attachView(view);
}

// Slots beyond the hand are emptied, and held cards beyond the last slot are not shown.
void PrivateHand::reloadAllPrivateCards() {
  deselectAllCards();
  for (size_t i = 0; i < slots.size(); ++i)
    slots[i].displayForCard(i < heldCards.size() ? heldCards[i] : nullptr);
}

void PrivateHand::clearNewStateForAllCards() {
  for (Card* card : heldCards) card->clearIsNewState();
}

void PrivateHand::showAllPrivateCards() {
  clearNewStateForAllCards();
  reloadAllPrivateCards();
}

void PrivateHand::showPrivateCard(int index) {
  if (index < 0) return;
  const size_t i = static_cast<size_t>(index);
  Card* card = i < heldCards.size() ? heldCards[i] : nullptr;
  // The new mark is cleared even when the card has no slot.
  if (card) card->clearIsNewState();
  if (i < slots.size()) slots[i].displayForCard(card);
}

// After a throw the row has a gap, so slot and held card of one index can differ until the redraw;
// that case is reported separately from an index out of range. Both use code -1.
CardSlot* PrivateHand::getOpenCardNodeByIndex(int index) {
  char text[96];
  if (index < 0 || static_cast<size_t>(index) >= heldCards.size() ||
      static_cast<size_t>(index) >= slots.size()) {
    std::snprintf(text, sizeof text, "getOpenCardNodeByIndex overindex %i", index);
  } else if (slots[static_cast<size_t>(index)].getCard() != heldCards[static_cast<size_t>(index)]) {
    std::snprintf(text, sizeof text, "getOpenCardNodeByIndex not same card info %i", index);
  } else {
    return &slots[static_cast<size_t>(index)];
  }
  if (errorReporter) errorReporter(-1, text);
  return nullptr;
}

int PrivateHand::getOpenCardNode(int cardId) const {
  for (size_t i = 0; i < slots.size(); ++i)
    if (slots[i].getCard() && slots[i].getCard()->getCardId() == cardId) return static_cast<int>(i);
  return -1;
}

int PrivateHand::getOpenCardNode(const Card* card) const {
  if (!card) return -1;
  for (size_t i = 0; i < slots.size(); ++i)
    if (slots[i].getCard() == card) return static_cast<int>(i);
  return -1;
}

int PrivateHand::getTouchPrivateCard(const std::function<bool(int slotIndex)>& underFinger) const {
  const size_t shown = std::min(heldCards.size(), slots.size());
  // The test comes before the decrement, so the unsigned index stops at 0 without wrapping round.
  for (size_t i = shown; i-- > 0;)
    if (underFinger(static_cast<int>(i))) return static_cast<int>(i);
  return -1;
}

void PrivateHand::deselectAllCards() {
  for (CardSlot& slot : slots) slot.setIsSelected(false);
}

void PrivateHand::doClickOnPrivateCard(int slotIndex, bool multiple) {
  if (slotIndex < 0 || static_cast<size_t>(slotIndex) >= slots.size()) return;
  CardSlot& slot = slots[static_cast<size_t>(slotIndex)];
  // Tapping a selected slot only deselects that slot; the others stay selected even without
  // `multiple`.
  if (slot.isSelected()) {
    slot.setIsSelected(false);
    return;
  }
  if (!multiple) deselectAllCards();
  slot.setIsSelected(true);
}

std::vector<int> PrivateHand::getSelectedOpenCardNodes() const {
  std::vector<int> selected;
  for (size_t i = 0; i < slots.size(); ++i)
    if (slots[i].isSelected()) selected.push_back(static_cast<int>(i));
  return selected;
}

CardList PrivateHand::getSelectedCards() const {
  CardList selected;
  for (const CardSlot& slot : slots)
    if (slot.isSelected() && slot.getCard()) selected.push_back(slot.getCard());
  return selected;
}

// Adds to the selection; slots already selected stay so.
void PrivateHand::selectCards(const CardList& chosen) {
  for (CardSlot& slot : slots)
    if (slot.getCard() && containsCard(chosen, slot.getCard())) slot.setIsSelected(true);
}

void PrivateHand::reOrderCard() {
  if (heldCards.empty()) return;
  // The result replaces the only owning list, so an ordering must return the same card objects,
  // each exactly once.
  heldCards = powerOrder ? orderByPower(heldCards) : orderByGroups(heldCards);
  reloadAllPrivateCards();
}

void PrivateHand::changeOrderCard() {
  // The switch flips even with an empty hand, so the next reorder follows it.
  powerOrder = !powerOrder;
  reOrderCard();
}

}  // namespace cards
