/*
 * Arranges the local hand and keeps its slots, selection and suggestion signs in step. Arranging
 * sorts a copy by id, puts the best winning sets first and passes the leftovers to pairing, which
 * grows pairs and then gathers near runs; each stage takes its cards out of one shrinking rest
 * list, so the order of stages decides who gets a card. Selection methods clear the old choice and
 * signs before making a new one. Removals work by card id and reload the row afterwards, while the
 * move checks only lend the current hand to MoveChecks.
 */
#include "games/tala/PrivateCardManager.h"

#include <algorithm>

#include "games/tala/MoveChecks.h"
#include "games/tala/OpenCardNode.h"
#include "games/tala/PhomSearch.h"

namespace TaLa {

namespace {

bool byId(const Card* a, const Card* b) {
  return a->getCardId() < b->getCardId();
}

bool byNumberDown(const Card* a, const Card* b) {
  return a->getCardNumber() > b->getCardNumber();
}

// A card of rest, of the card's suit, exactly distance below (goes to the pair's end) or
// above it (goes to its front); false when none.
bool growPair(CardList& pair, CardList& rest, int distance) {
  // With distance 1, a pair 7, 7 turns into 7, 7, 6 when rest holds a 6 in the suit of either
  // seven, and into 8, 7, 7 with such an 8. One call moves one card at most.
  for (size_t k = 0; k < pair.size(); ++k) {
    const Card* card = pair[k];
    for (auto it = rest.begin(); it != rest.end(); ++it) {
      Card* other = *it;
      if (other->getCardType() != card->getCardType()) continue;
      if (other->getCardNumber() == card->getCardNumber() - distance) {
        pair.push_back(other);
      } else if (other->getCardNumber() == card->getCardNumber() + distance) {
        pair.insert(pair.begin(), other);
      } else {
        continue;
      }
      // The erase invalidates the iterator and the pair has just changed under the outer loop, so
      // the scan must stop here; the caller starts a new one.
      rest.erase(it);
      return true;
    }
  }
  return false;
}

void appendNumberalCards(std::vector<CardList>& pairs, CardList& rest, int distance) {
  bool moved = true;
  // After each success the search starts again at the first pair, so earlier pairs have first
  // claim on a card. Every round but the last shrinks rest by one, which guarantees the loop ends.
  while (moved && !rest.empty()) {
    moved = false;
    for (CardList& pair : pairs)
      if (growPair(pair, rest, distance)) {
        moved = true;
        break;
      }
  }
}

// Groups of cards of one suit, each within two numbers of the group's last card.
std::vector<CardList> getNumberalPairs(CardList& rest) {
  std::vector<CardList> groups;
  std::vector<bool> taken(rest.size(), false);
  // Writing the bound as i + 1 keeps an empty list from wrapping the unsigned size.
  for (size_t i = 0; i + 1 < rest.size(); ++i) {
    if (taken[i]) continue;
    CardList group{rest[i]};
    std::vector<size_t> members{i};
    for (size_t j = i + 1; j < rest.size(); ++j) {
      if (taken[j] || rest[j]->getCardType() != rest[i]->getCardType()) continue;
      // The gap is measured from the last card taken and must be 1 or 2, so only rising numbers
      // are picked up. Numbers 3, 5, 6, 9 of one suit give gaps 2, 1 and 3: the group is 3, 5, 6,
      // later turned to 6, 5, 3, and 9 stays out.
      const int gap = rest[j]->getCardNumber() - group.back()->getCardNumber();
      if (gap < 1 || gap > 2) continue;
      group.push_back(rest[j]);
      members.push_back(j);
    }
    // A lone card is not marked as taken, so it ends up in the leftovers below.
    if (group.size() < 2) continue;
    for (size_t at : members) taken[at] = true;
    std::stable_sort(group.begin(), group.end(), byNumberDown);
    groups.push_back(group);
  }
  std::stable_sort(groups.begin(), groups.end(), [](const CardList& a, const CardList& b) {
    return a.front()->getCardNumber() > b.front()->getCardNumber();
  });
  CardList left;
  for (size_t i = 0; i < rest.size(); ++i)
    if (!taken[i]) left.push_back(rest[i]);
  rest = left;
  return groups;
}

}  // namespace

PrivateCardManager::PrivateCardManager()
    : cards::PrivateHand(SLOT_COUNT), nodes(SLOT_COUNT, nullptr), hints(SLOT_COUNT, false) {}

engine::Vec2 PrivateCardManager::getSlotPosition(int index, const engine::Size& visible, float openCardWidth,
                                                 float contentScale) {
  // Slots advance by half a scaled card width: with width 100 and scale 1, slot 3 stands 150 to
  // the right of slot 0.
  return {0.2727f * visible.width + static_cast<float>(index) * openCardWidth * 0.5f * contentScale,
          0.1215f * visible.height};
}

void PrivateCardManager::attachSlotNode(int index, OpenCardNode* node) {
  if (index < 0 || index >= SLOT_COUNT) return;
  nodes[static_cast<size_t>(index)] = node;
  attachSlotView(index, node);
}

OpenCardNode* PrivateCardManager::getSlotNode(int index) const {
  if (index < 0 || index >= SLOT_COUNT) return nullptr;
  return nodes[static_cast<size_t>(index)];
}

void PrivateCardManager::setHint(int slotIndex, bool shown) {
  // The flag is kept even when no node is attached to the slot. The index must already be within 0
  // to SLOT_COUNT - 1.
  hints[static_cast<size_t>(slotIndex)] = shown;
  if (OpenCardNode* node = nodes[static_cast<size_t>(slotIndex)]) node->showActiveSign(shown);
}

bool PrivateCardManager::isHintShown(int slotIndex) const {
  return slotIndex >= 0 && slotIndex < SLOT_COUNT && hints[static_cast<size_t>(slotIndex)];
}

void PrivateCardManager::deselectAllCards() {
  cards::PrivateHand::deselectAllCards();
  for (int i = 0; i < SLOT_COUNT; ++i)
    if (hints[static_cast<size_t>(i)]) setHint(i, false);
}

void PrivateCardManager::showSelectCardsWithHint(const CardList& chosen) {
  deselectAllCards();
  for (int i = 0; i < getSlotCount(); ++i) {
    const Card* shown = getSlot(i).getCard();
    if (!shown) continue;
    // Cards are matched by id, so the chosen list may hold different objects for the same cards.
    const bool named = std::any_of(chosen.begin(), chosen.end(),
                                   [&](const Card* card) { return card->getCardId() == shown->getCardId(); });
    if (!named) continue;
    getSlot(i).setIsSelected(true);
    setHint(i, true);
  }
}

void PrivateCardManager::showFinalWinningCards() {
  deselectAllCards();
  const CardList& hand = getListPrivateCards();
  CardList best;
  for (const WinCardSet& set :
       PhomSearch::getBestWinCards(PhomSearch::findListAllWinCards(hand), PhomSearch::getListScoreCard(hand)))
    best.insert(best.end(), set.getListCards().begin(), set.getListCards().end());
  selectCards(best);
}

void PrivateCardManager::throwCard(int cardId) {
  cards::PrivateHand::throwCard(cardId);
  reloadAllPrivateCards();
}

void PrivateCardManager::removeListCards(const CardList& gone) {
  // Calls the base version for each card so that the row is reloaded once at the end, not after
  // every card.
  for (const Card* card : gone) cards::PrivateHand::throwCard(card->getCardId());
  reloadAllPrivateCards();
}

void PrivateCardManager::reOrderCard() {
  cards::PrivateHand::reOrderCard();
  const CardList& hand = getListPrivateCards();
  for (size_t i = 0; i < hand.size(); ++i) hand[i]->setOrderIndex(static_cast<int>(i));
}

CardList PrivateCardManager::getBestOrderCards(const CardList& cards) {
  if (cards.empty()) return {};
  CardList sorted = cards;
  // pairListCards finds pairs only between neighbours, so the order set here decides which cards
  // it can pair.
  std::stable_sort(sorted.begin(), sorted.end(), byId);
  CardList ordered;
  for (const WinCardSet& set : PhomSearch::getBestWinCards(PhomSearch::findListAllWinCards(sorted),
                                                           PhomSearch::getListScoreCard(sorted)))
    ordered.insert(ordered.end(), set.getListCards().begin(), set.getListCards().end());
  CardList rest = sorted;
  cards::removeCards(rest, ordered);
  const CardList arranged = pairListCards(rest);
  ordered.insert(ordered.end(), arranged.begin(), arranged.end());
  return ordered;
}

CardList PrivateCardManager::pairListCards(const CardList& cardsById) {
  CardList rest = cardsById;
  std::vector<CardList> pairs;
  for (size_t i = 0; i + 1 < cardsById.size();) {
    // Numbers 5, 5, 5, 8 give one pair: the index jumps past the first two, and the third 5 is
    // compared with 8 and stays in rest. Four equal neighbours give two pairs.
    if (cardsById[i]->getCardNumber() == cardsById[i + 1]->getCardNumber()) {
      pairs.push_back({cardsById[i], cardsById[i + 1]});
      i += 2;
    } else {
      ++i;
    }
  }
  for (const CardList& pair : pairs) cards::removeCards(rest, pair);
  std::stable_sort(pairs.begin(), pairs.end(), [](const CardList& a, const CardList& b) {
    return a.front()->getCardNumber() > b.front()->getCardNumber();
  });
  if (!pairs.empty() && !rest.empty()) {
    // Direct neighbours are used up before cards two apart are tried. A pair 7, 7 with 6 and 5 in
    // the suit of one seven becomes 7, 7, 6, 5 in the first pass, since the 5 joins through the 6.
    appendNumberalCards(pairs, rest, 1);
    appendNumberalCards(pairs, rest, 2);
  }
  // Must come before the sort below: the run search follows rising numbers only and would find
  // nothing in a list sorted downwards. It also removes the run cards from rest, so they are not
  // output twice.
  const std::vector<CardList> runs = getNumberalPairs(rest);
  std::stable_sort(rest.begin(), rest.end(), byNumberDown);
  CardList out;
  for (const CardList& pair : pairs) out.insert(out.end(), pair.begin(), pair.end());
  for (const CardList& run : runs) out.insert(out.end(), run.begin(), run.end());
  out.insert(out.end(), rest.begin(), rest.end());
  return out;
}

bool PrivateCardManager::checkCanScoreCard(Card* discard) const {
  return MoveChecks::checkCanScoreCard(getListPrivateCards(), discard);
}

bool PrivateCardManager::checkCanThrowCard(Card* card) const {
  return MoveChecks::checkCanThrowCard(getListPrivateCards(), card);
}

bool PrivateCardManager::checkCanShowCard(const CardList& selected) const {
  return MoveChecks::checkCanShowCard(getListPrivateCards(), selected);
}

}  // namespace TaLa
