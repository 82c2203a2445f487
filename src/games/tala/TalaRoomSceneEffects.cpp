// The slots and animations of the Tá Lả table: the refreshes of the throw, eaten-card and
// phỏm slots from the board, the deal, draws, eats with the rebalance of throws, throws,
// lay-downs, sendings, the loose cards at the end and the money-change labels.
#include <algorithm>

#include "core/GameUtils.h"
#include "core/GlobalConstant.h"
#include "core/StringUtils.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "games/cards/RoomNodes.h"
#include "games/cards/RoomTable.h"
#include "games/tala/CommonConstant.h"
#include "games/tala/PlayerInfoSprite.h"
#include "games/tala/TalaRoomScene.h"
#include "model/PlayerInfo.h"
#include "model/PlayerManager.h"
#include "model/PublicUserProfile.h"

namespace TaLa {

namespace {

// Length of the draw, eat, lay-down and sending flights, in seconds. The finishing callbacks are
// timed from it, so flight and slot refresh stay in step; throws use the card's own moving time
// instead.
constexpr float kFlight = 0.3f;
// Above the slots and the eat marker, which lie at 1 to 3, and below the result layer at 10.
constexpr int Z_FLYING_CARD = 6;
const char* const kCardBack = "Tala_hidden_player_cards.png";

std::string cardPicture(const Card* card) {
  return "card_" + std::to_string(card->getCardId()) + ".png";
}

// Loose cards of the side seats fill their column from the middle out; the top seat's row
// fills from the right.
const int kSideLooseOrder[] = {4, 3, 5, 2, 6, 1, 7, 0, 8, 9};
// Both orders list each slot index from 0 to 9 once, so they must grow with LOOSE_SLOTS. Three
// loose cards take slots 4, 3 and 5 at a side seat and slots 8, 7 and 6 at the top seat, because
// slots 4 and 8 are the ones level with the window's middle and with the seat's card back.
const int kTopLooseOrder[] = {8, 7, 6, 5, 4, 3, 2, 1, 0, 9};

// Walks the slots rather than the list, so a short list also clears what was shown before: two
// cards in four slots leave slots 2 and 3 empty. Cards beyond the last slot are not shown.
void showList(const std::vector<OpenCardNode*>& slots, const CardList& list) {
  for (size_t k = 0; k < slots.size(); ++k) slots[k]->displayForCard(k < list.size() ? list[k] : nullptr);
}

// Counts what is on the screen, which can differ from the board's lists while a card is in flight.
size_t shownCount(const std::vector<OpenCardNode*>& slots) {
  return static_cast<size_t>(std::count_if(
      slots.begin(), slots.end(), [](const OpenCardNode* slot) { return slot->getCard() != nullptr; }));
}

}  // namespace

// ---- slot refreshes

void TalaRoomScene::updateDisplayForAllListThrowCards() {
  for (int i = 0; i < CommonConstant::MAX_PLAYER; ++i) {
    const PlayerCard* seat = cardManager->getPlayCard(i);
    // A seat without a record gets an empty list, which clears its slots.
    showList(throwSlots[static_cast<size_t>(i)], seat ? seat->getListThrowCards() : CardList());
  }
}

void TalaRoomScene::updateDisplayForAllListScoreCards() {
  // The local player's eaten cards stay in the hand, with their frame.
  for (int i = 1; i < CommonConstant::MAX_PLAYER; ++i) {
    const PlayerCard* seat = cardManager->getPlayCard(i);
    showList(scoreSlots[static_cast<size_t>(i)], seat ? seat->getListScoreCards() : CardList());
  }
}

void TalaRoomScene::updateDisplayForAllListWinCardSets() {
  for (int i = 0; i < CommonConstant::MAX_PLAYER; ++i) {
    const PlayerCard* seat = cardManager->getPlayCard(i);
    // Rows of a seat that is missing or not active are cleared, even when its record still holds
    // sets.
    const bool active = seat && seat->isActiveUser();
    for (int r = 0; r < CommonConstant::WIN_SET_ROWS; ++r) {
      const std::vector<CardList>* sets = active ? &seat->getListWinCardSets() : nullptr;
      const bool laid = sets && static_cast<size_t>(r) < sets->size();
      // Set r of the record goes to row r, so a seat with two sets fills rows 0 and 1 and has the
      // other rows cleared.
      showList(winGrid[static_cast<size_t>(i)][static_cast<size_t>(r)],
               laid ? (*sets)[static_cast<size_t>(r)] : CardList());
    }
  }
}

void TalaRoomScene::showLooseCards(int seatIndex) {
  const PlayerCard* seat = cardManager->getPlayCard(seatIndex);
  // Seat 0 is refused because createSeatSlots makes no loose slots for it.
  if (!seat || seatIndex <= 0 || seatIndex >= CommonConstant::MAX_PLAYER) return;
  const std::vector<OpenCardNode*>& slots = looseSlots[static_cast<size_t>(seatIndex)];
  const CardList& dust = seat->getListDustCards();
  const int* order = seatIndex == 2 ? kTopLooseOrder : kSideLooseOrder;
  // The cards are scattered over the slots by the order table, so all slots are cleared first;
  // otherwise cards of a longer earlier list would stay between the new ones.
  for (OpenCardNode* slot : slots) slot->displayForCard(nullptr);
  for (size_t k = 0; k < dust.size() && k < slots.size(); ++k)
    slots[static_cast<size_t>(order[k])]->displayForCard(dust[k]);
}

// ---- flights

engine::Sprite* TalaRoomScene::flyCard(const std::string& picture, const engine::Vec2& from, float fromScale,
                                       const engine::Vec2& to, float toScale, float delay, float time,
                                       bool remove) {
  // The flying card is a sprite of its own on the room, independent of the slots. The slots change
  // only where the callers or their finishing callbacks refresh them.
  engine::Sprite* card = cards::spriteOrEmpty(picture);
  card->setScale(fromScale);
  card->setPosition(from);
  addChild(card, Z_FLYING_CARD);
  // Move and scaling run side by side over the same time, so the card reaches its size just as it
  // lands.
  engine::FiniteTimeAction* flight =
      engine::Spawn::create(engine::MoveTo::create(time, to), engine::ScaleTo::create(time, toScale));
  // Without remove the sprite stays where it landed, and the caller has to take it off the room
  // through the returned pointer, as balanceThrowCard does.
  if (remove)
    card->runAction(
        engine::Sequence::create(engine::DelayTime::create(delay), flight, engine::RemoveSelf::create()));
  else
    card->runAction(engine::Sequence::create(engine::DelayTime::create(delay), flight));
  return card;
}

// Gives the point where a seat's cards start or end when no slot is known. Seat 0 has a null card
// back, so it falls through to a fixed point at the bottom centre: (640, 87.48) in a 1280 by 720
// window. An index out of range ends there too, because the bounds are tested before cardBacks is
// read.
engine::Vec2 TalaRoomScene::seatOrigin(int seat) const {
  if (seat > 0 && seat < CommonConstant::MAX_PLAYER && cardBacks[static_cast<size_t>(seat)])
    return cardBacks[static_cast<size_t>(seat)]->getPosition();
  const engine::Size win = engine::Director::getInstance()->getWinSize();
  return {0.5f * win.width, 0.1215f * win.height};
}

// The sprite is made only to measure the picture. A picture 120 wide with a table width of 60
// gives 0.5; a missing or zero-width picture gives 1 and avoids the division.
float TalaRoomScene::backScale() const {
  engine::Sprite* back = engine::Sprite::createWithSpriteFrameName(kCardBack);
  const float width = back ? back->getContentSize().width : 0.f;
  return width > 0 ? CommonConstant::HIDDEN_CARD_SIZE.width / width : 1.f;
}

// ---- the deal

void TalaRoomScene::playDeliveringInitCardEffect() {
  // The pile shows its count without the hint during the deal; the finishing steps pass the real
  // hint state.
  cardSet->updateRemainCard(cardManager->getRemainCardCounter(), false);
  const int active = cardManager->getTotalActiveUsers();
  int seat = cardManager->getTurnIndex();
  // The deal starts at the seat whose turn it is, or at the first player when there is no turn or
  // that seat is not active.
  if (seat < 0 || !cardManager->getPlayCard(seat)->isActiveUser()) seat = cardManager->getFirstPlayerIndex();
  const PlayerCard* mine = cardManager->getMyPlayCard();
  const bool localActive = mine && mine->isActiveUser();
  cards::DealPlan plan;
  plan.cardsPerSeat = 9;
  plan.activeSeats = std::max(0, active);
  // The first hand has one card more than the others: four active seats make 4 * 9 + 1 = 37 cards.
  // Without active seats there is no extra card either.
  plan.extraCards = active > 0 ? 1 : 0;
  plan.firstSeat = std::max(0, seat);
  plan.nextSeat = [this](int from) { return cardManager->getNextTurnIndex(from); };
  plan.deck = cardSet->getPosition();
  plan.cardWidth = CommonConstant::HIDDEN_CARD_SIZE.width;
  // Copied with the null entry of seat 0, so a badge's index stays equal to its seat.
  plan.badges.assign(cardBacks.begin(), cardBacks.end());
  // Limited to the slots, since the hand list may not be used to index past handSlots.
  const size_t held = std::min(privateCardManager->getListPrivateCards().size(), handSlots.size());
  // Collects landing places up to the first card without a node. For a local player who is not
  // active the loop does not run, and the empty list later selects the short ending.
  for (size_t j = 0; localActive && j < held; ++j) {
    if (!privateCardManager->getOpenCardNodeByIndex(static_cast<int>(j))) break;
    plan.handSlots.push_back(handSlots[j]->getPosition());
  }
  plan.handWidth = CommonConstant::OPEN_CARD_SIZE.width;
  if (localActive && plan.handSlots.empty()) {
    // No hand card has a slot to fly to: the hand is shown at once.
    privateCardManager->showAllPrivateCards();
  }
  // Chooses between two endings. With a hand to open, the deal goes on through
  // finishDeliveringInitCardEffect and is finished in finishOpenPrivateCardEffect; otherwise the
  // callback below stops the sound, restores the pile's hint and finishes the deal itself.
  const bool opensHand = localActive && !plan.handSlots.empty();
  skeleton.deal.start(plan, [this, opensHand] {
    if (opensHand) {
      finishDeliveringInitCardEffect();
      return;
    }
    skeleton.deal.stopSound();
    cardSet->updateRemainCard(cardManager->getRemainCardCounter(), cardManager->isShowHintOnCardSet());
    skeleton.deal.finish();
  });
}

void TalaRoomScene::finishDeliveringInitCardEffect() {
  engine::log("TalaRoomScene::finishDeliveringInitCardEffect");
  skeleton.deal.stopSound();
  cardSet->updateRemainCard(cardManager->getRemainCardCounter(), cardManager->isShowHintOnCardSet());
  std::vector<engine::Vec2> slots;
  for (OpenCardNode* slot : handSlots) slots.push_back(slot->getPosition());
  // The first callback shows the hand card of the index it is given, with its sound; the second
  // ends the deal. Until then the deal is not marked as finished.
  skeleton.deal.openHand(
      slots,
      [this](int index) {
        privateCardManager->showPrivateCard(index);
        GameUtils::playSoundEffect(SFX_SHOWDOWN_CARD);
      },
      [this] { finishOpenPrivateCardEffect(); });
}

void TalaRoomScene::finishOpenPrivateCardEffect() {
  engine::log("TalaRoomScene::finishOpenPrivateCardEffect");
  skeleton.deal.finish();
  privateCardManager->showAllPrivateCards();
  // Tested now and not at the start of the deal, because the local turn may have run out while the
  // cards were flying.
  if (isMyTurnAndNotTimeOut()) showPlayButton("Đánh bài");
  reorderButton->setVisible(true);
  // The reorder comes after the whole hand is shown, and the players' progress is updated last, on
  // the final hand.
  privateCardManager->reOrderCard();
  updatePlayerProgress();
}

// ---- draws and eats

void TalaRoomScene::playGetACardFromCardSet(int seat) {
  GameUtils::playSoundEffect(SFX_GET_CARD);
  // The pile's count drops at once, although the card leaves the pile only after a delay of
  // kFlight.
  cardSet->updateRemainCard(cardManager->getRemainCardCounter(), cardManager->isShowHintOnCardSet());
  const float back = backScale();
  if (seat == 0) {
    // The drawn card flies to the slot of the hand's last card: with ten cards in the hand that is
    // slot 9. An empty hand leaves no such slot, so the seat's origin is used.
    const size_t last = std::min(privateCardManager->getListPrivateCards().size(), handSlots.size());
    const engine::Vec2 to = last > 0 ? handSlots[last - 1]->getPosition() : seatOrigin(0);
    // At scale back the picture is as wide as a table card back, so multiplying by open width over
    // hidden width lets it land as wide as a hand card. With widths of 40 and 80 the scale
    // doubles. The lower bound of 1 keeps a zero width from dividing.
    const float toScale =
        back * CommonConstant::OPEN_CARD_SIZE.width / std::max(1.f, CommonConstant::HIDDEN_CARD_SIZE.width);
    flyCard(kCardBack, cardSet->getPosition(), back, to, toScale, kFlight, kFlight, true);
  } else {
    flyCard(kCardBack, cardSet->getPosition(), back, seatOrigin(seat), back, kFlight, kFlight, true);
  }
  // The pointer is copied before clearEatTarget, because the slot is still needed for the graying
  // below.
  OpenCardNode* dropped = eatTarget;
  clearEatTarget();
  if (dropped) {
    const PlayerCard* previous = cardManager->getPlayCard(cardManager->getPreviousTurnIndex(0));
    // The card offered for eating came from the seat before the local one. It turns gray once that
    // seat's record holds four or more throws; with three it stays as it is.
    if (previous && previous->getListThrowCards().size() >= 4) dropped->setCardGray(true);
  }
  // Runs after 2 * 0.3 = 0.6 seconds, which is the flight's delay plus its time. The key carries
  // the seat, so draws of different seats have separate callbacks.
  scheduleOnce(
      [this, seat](float) {
        // The record is read again here instead of being captured, since a new board may have
        // arrived during the flight; the turn is tested again for the same reason.
        const PlayerCard* record = cardManager->getPlayCard(seat);
        if (seat == 0) {
          if (isMyTurnAndNotTimeOut()) showPlayButton("Đánh bài");
          privateCardManager->showAllPrivateCards();
          GameUtils::playSoundEffect(SFX_SHOWDOWN_CARD);
        }
        if (record) seatWidgets[static_cast<size_t>(seat)]->updateTitle(record);
        updatePlayerProgress();
      },
      2 * kFlight, format("finishGetCard%i", seat));
}

void TalaRoomScene::playScoreACard(int seat, Card* card) {
  // The eaten card is the last one shown in the throws of the seat before the eater.
  const int source = cardManager->getPreviousTurnIndex(seat);
  OpenCardNode* from = lastFilledThrowSlot(source);
  if (!from) {
    reportSystemError("TalaRoomScene::playScoreACard fail get latest throw card");
    return;
  }
  // The card on the screen must be the one the board says was eaten. On a mismatch, as with no
  // throw at all, the method reports and returns before any sound, flight or slot change.
  if (from->getCard()->getCardId() != card->getCardId()) {
    reportSystemError("TalaRoomScene::playScoreACard different card id");
    return;
  }
  GameUtils::playSoundEffect(SFX_ANBAI);
  // Read while the slot still shows the card, since the slot is emptied further down.
  const engine::Vec2 start = from->getCardSprite()->getPosition();
  float wait = 0;
  if (seat == 0) {
    const size_t last = std::min(privateCardManager->getListPrivateCards().size(), handSlots.size());
    const engine::Vec2 to = last > 0 ? handSlots[last - 1]->getPosition() : seatOrigin(0);
    flyCard(cardPicture(card), start, CommonConstant::SMALL_CARD_SCALE, to, CommonConstant::OPEN_CARD_SCALE,
            0, kFlight, true);
    // Puts the local refresh at 0.3 + 0.2 = 0.5 seconds, so the hand is redrawn a little after the
    // landing; for other seats it runs at 0.3.
    wait = 0.2f;
    privateCardManager->deselectAllCards();
  } else {
    OpenCardNode* target = firstEmptySlot(scoreSlots[static_cast<size_t>(seat)]);
    const engine::Vec2 to = target ? target->getPosition() : seatOrigin(seat);
    flyCard(cardPicture(card), start, CommonConstant::SMALL_CARD_SCALE, to, CommonConstant::SMALL_CARD_SCALE,
            0, kFlight, true);
  }
  // Must precede balanceThrowCard, which counts the shown throws: only with the eaten card gone
  // does the source seat count as one short.
  from->displayForCard(nullptr);
  balanceThrowCard(source);
  const int next = cardManager->getNextTurnIndex(seat);
  const PlayerCard* after = cardManager->getPlayCard(next);
  // The seat after the eater shows its additional turn when its record carries a compensation user
  // id above zero.
  if (after && after->getCompensationUserId() > 0 && next < CommonConstant::MAX_PLAYER)
    seatWidgets[static_cast<size_t>(next)]->showAdditionTurn();
  scheduleOnce(
      [this, seat](float) {
        if (seat == 0) {
          if (isMyTurnAndNotTimeOut()) showPlayButton("Đánh bài");
          privateCardManager->showAllPrivateCards();
          privateCardManager->reOrderCard();
        }
        if (const PlayerCard* record = cardManager->getPlayCard(seat))
          seatWidgets[static_cast<size_t>(seat)]->updateTitle(record);
        // Brings the slots in line with the board. This also fills the slot to which
        // balanceThrowCard sent a sprite without showing a card in it.
        updateDisplayForAllListThrowCards();
        updateDisplayForAllListScoreCards();
        updatePlayerProgress();
      },
      kFlight + wait, format("finishScoreCard%i", seat));
}

// Evens out the throws after an eat by moving one card. The seats after the given one are searched
// in turn order, wrapping round, and the first active one showing more throws gives up its last.
// If seat 1 is down to 2 throws while seats 2 and 3 show 3 each, seat 2's last card moves to seat
// 1 and the search ends.
void TalaRoomScene::balanceThrowCard(int seat) {
  if (seat < 0 || seat >= CommonConstant::MAX_PLAYER) return;
  const size_t shown = shownCount(throwSlots[static_cast<size_t>(seat)]);
  for (int step = 1; step < CommonConstant::MAX_PLAYER; ++step) {
    const int other = (seat + step) % CommonConstant::MAX_PLAYER;
    const PlayerCard* record = cardManager->getPlayCard(other);
    if (!record || !record->isActiveUser()) continue;
    // An equal count does not qualify, so when no seat shows more throws nothing moves.
    if (shownCount(throwSlots[static_cast<size_t>(other)]) <= shown) continue;
    OpenCardNode* from = lastFilledThrowSlot(other);
    OpenCardNode* to = firstEmptySlot(throwSlots[static_cast<size_t>(seat)]);
    if (!from || !to) return;
    engine::Sprite* card = flyCard(cardPicture(from->getCard()), from->getCardSprite()->getPosition(),
                                   CommonConstant::SMALL_CARD_SCALE, to->getPosition(),
                                   CommonConstant::SMALL_CARD_SCALE, 0, kFlight, false);
    // The sprite was created without removal and stays 0.1 seconds after landing. When another
    // seat eats, the refresh at 0.3 seconds thus fills the slot beneath it before it goes.
    card->runAction(
        engine::Sequence::create(engine::DelayTime::create(kFlight + 0.1f), engine::RemoveSelf::create()));
    // Emptied only after its card and position were read for the flight.
    from->displayForCard(nullptr);
    const PlayerCard* target = cardManager->getPlayCard(seat);
    // The receiving slot is gray when the seat's record holds at least four throws, the same limit
    // as for a passed-up card in playGetACardFromCardSet.
    to->setCardGray(target && target->getListThrowCards().size() >= 4);
    return;
  }
}

// ---- throws

void TalaRoomScene::throwMyCard(Card* card) {
  const int slot = privateCardManager->getOpenCardNode(card->getCardId());
  // The slot index is used on handSlots, so a card not found in the hand ends the throw here, with
  // nothing flown, removed or scheduled.
  if (slot < 0 || static_cast<size_t>(slot) >= handSlots.size()) {
    reportSystemError("TalaRoomScene::throwMyCard - Wrong throw card");
    return;
  }
  OpenCardNode* target = firstEmptySlot(throwSlots[0]);
  const engine::Vec2 to = target ? target->getPosition() : seatOrigin(0);
  // A negative moving time becomes zero, which makes the throw land at once.
  const float time = std::max(0.f, card->getMovingTime());
  flyCard(cardPicture(card), handSlots[static_cast<size_t>(slot)]->getCardSprite()->getPosition(),
          CommonConstant::OPEN_CARD_SCALE, to, CommonConstant::SMALL_CARD_SCALE, 0, time, true);
  // The card leaves the hand after the flight has taken its start position from the hand slot.
  privateCardManager->throwCard(card->getCardId());
  // Uses the flight's own time, so the throw slot is filled as the flying sprite is removed.
  scheduleOnce([this](float) { finishThrow(); }, time, "finishThrowMyCard");
}

void TalaRoomScene::throwAnotherCard(int seat, Card* card) {
  GameUtils::playSoundEffect(SFX_THROW_CARD);
  OpenCardNode* target = firstEmptySlot(throwSlots[static_cast<size_t>(seat)]);
  const engine::Vec2 to = target ? target->getPosition() : seatOrigin(seat);
  const float time = std::max(0.f, card->getMovingTime());
  // Starts at the seat's card back and keeps the small scale at both ends, so the card only moves.
  flyCard(cardPicture(card), seatOrigin(seat), CommonConstant::SMALL_CARD_SCALE, to,
          CommonConstant::SMALL_CARD_SCALE, 0, time, true);
  scheduleOnce([this](float) { finishThrow(); }, time, format("finishThrowAnotherCard%i", seat));
}

void TalaRoomScene::finishThrow() {
  updateDisplayForAllListThrowCards();
  const int action = myAction();
  // When the local player has to lay down or send next, the progress is left alone here;
  // playShowCard and playAppendCard update it when their flights end.
  if (action != ACTION_NEED_TO_SHOW_CARD && action != ACTION_NEED_TO_APPEND_CARD) updatePlayerProgress();
}

// ---- lay-downs and sendings

void TalaRoomScene::playShowCard(int seatIndex) {
  const PlayerCard* seat = cardManager->getPlayCard(seatIndex);
  if (!seat || seatIndex < 0 || seatIndex >= CommonConstant::MAX_PLAYER) return;
  GameUtils::playSoundEffect(SFX_HABAI);
  auto& grid = winGrid[static_cast<size_t>(seatIndex)];
  // Compares card ids and not pointers, so a card counts as laid even when the board holds another
  // object for it.
  auto inGrid = [&](const Card* card) {
    for (const auto& row : grid)
      for (const OpenCardNode* slot : row)
        if (slot->getCard() && slot->getCard()->getCardId() == card->getCardId()) return true;
    return false;
  };
  std::vector<bool> rowTaken(grid.size());
  // The first column stands for the whole row, because showList fills each row from column 0.
  for (size_t r = 0; r < grid.size(); ++r) rowTaken[r] = grid[r][0]->getCard() != nullptr;
  CardList laid;
  for (const CardList& set : seat->getListActionCards()) {
    // A set whose first card already lies on the table is skipped, so sets laid earlier do not fly
    // again.
    if (set.empty() || inGrid(set.front())) continue;
    size_t row = 0;
    while (row < rowTaken.size() && rowTaken[row]) ++row;
    // With no free row left, the remaining sets are neither flown nor added to laid.
    if (row == rowTaken.size()) break;
    // The grid itself is filled only after the flight, so the row is marked here; otherwise a
    // second set in the same call would pick the same row. With row 0 occupied, two new sets go to
    // rows 1 and 2 if the grid has them.
    rowTaken[row] = true;
    for (size_t k = 0; k < set.size() && k < grid[row].size(); ++k) {
      engine::Vec2 from = seatOrigin(seatIndex);
      float fromScale = CommonConstant::SMALL_CARD_SCALE;
      if (seatIndex == 0) {
        const int slot = privateCardManager->getOpenCardNode(set[k]->getCardId());
        // A card not found in the hand starts from the seat's origin instead.
        if (slot >= 0) from = handSlots[static_cast<size_t>(slot)]->getCardSprite()->getPosition();
        fromScale = CommonConstant::OPEN_CARD_SCALE;
      }
      flyCard(cardPicture(set[k]), from, fromScale, grid[row][k]->getPosition(),
              CommonConstant::SMALL_CARD_SCALE, 0, kFlight, true);
      laid.push_back(set[k]);
    }
  }
  if (seatIndex == 0) {
    // Done after the loop, because the start positions are looked up through the cards' places in
    // the hand.
    privateCardManager->removeListCards(laid);
    privateCardManager->deselectAllCards();
  }
  for (OpenCardNode* slot : throwSlots[static_cast<size_t>(seatIndex)]) slot->setCardGray(true);
  // Seat 0 has no eaten-card slots, so for it this loop does nothing.
  for (OpenCardNode* slot : scoreSlots[static_cast<size_t>(seatIndex)]) slot->displayForCard(nullptr);
  scheduleOnce(
      [this](float) {
        // The grid takes its cards from the board once the flying sprites have landed.
        updateDisplayForAllListWinCardSets();
        privateCardManager->deselectAllCards();
        playButton->setVisible(false);
        updatePlayerProgress();
      },
      kFlight, format("finishPlayShowCard%i", seatIndex));
}

void TalaRoomScene::playAppendCard(int seatIndex) {
  const PlayerCard* seat = cardManager->getPlayCard(seatIndex);
  if (!seat || seatIndex < 0 || seatIndex >= CommonConstant::MAX_PLAYER) return;
  GameUtils::playSoundEffect(SFX_GUIBAI);
  AppendCardSet sendings;
  // When the action data cannot be read there are no flights and the hand is not changed, but the
  // refresh scheduled below still runs and shows the board's state.
  if (sendings.readActionData(seat->getCardActionData())) {
    const float halfBack = 0.5f * CommonConstant::HIDDEN_CARD_SIZE.width;
    CardList sent;
    for (const AppendInfo* sending : sendings.getListAppendInfo()) {
      OpenCardNode* target = appendTargetSlot(*sending);
      // A sending whose target set has no slot on the table is left out of the flights and of
      // sent.
      if (!target) continue;
      const CardList& list = sending->getListCards();
      for (size_t k = 0; k < list.size(); ++k) {
        engine::Vec2 from = seatOrigin(seatIndex);
        float fromScale = CommonConstant::SMALL_CARD_SCALE;
        if (seatIndex == 0) {
          const int slot = privateCardManager->getOpenCardNode(list[k]->getCardId());
          if (slot >= 0) from = handSlots[static_cast<size_t>(slot)]->getCardSprite()->getPosition();
          fromScale = CommonConstant::OPEN_CARD_SCALE;
          sent.push_back(list[k]);
        }
        // The cards land half a card-back width apart, the spacing of the grid's columns. With a
        // back 40 wide, three cards land at x, x + 20 and x + 40.
        const engine::Vec2 to(target->getPositionX() + static_cast<float>(k) * halfBack,
                              target->getPositionY());
        flyCard(cardPicture(list[k]), from, fromScale, to, CommonConstant::SMALL_CARD_SCALE, 0, kFlight,
                true);
      }
    }
    // Removed together after all flights have started, so the slot lookups above still find every
    // card.
    if (seatIndex == 0) privateCardManager->removeListCards(sent);
  }
  scheduleOnce(
      [this](float) {
        updateDisplayForAllListWinCardSets();
        privateCardManager->deselectAllCards();
        updatePlayerProgress();
      },
      kFlight, format("finishPlayAppendCard%i", seatIndex));
}

// ---- money labels

void TalaRoomScene::displayMoneyChange(int seat, float delay) {
  const PlayerCard* record = cardManager->getPlayCard(seat);
  // Spectators and seats without a money text get no label.
  if (!record || record->isSpectator() || record->getMoneyAdd().empty()) return;
  if (seat < 0 || seat >= CommonConstant::MAX_PLAYER) return;
  // Only the local seat also stores its shown money and refreshes the base screen's display; the
  // others get just the label.
  if (seat == 0) {
    cards::storeMyShownMoney(skeleton.seats, *playerManager, myPlayerId(), getPublicUserProfile());
    updateMyMoneyForTaiXiuGame();
  }
  const float rise =
      seat == 0 ? CommonConstant::OPEN_CARD_SIZE.height / 2 : CommonConstant::HIDDEN_CARD_SIZE.height / 2;
  // The tag is the base plus the seat, 100 to 103, so each seat has a label of its own. It rises
  // by half the height of the cards the seat holds: open ones for seat 0, backs for the rest.
  skeleton.table.showMoneyChange(TAG_MONEY_LABEL + seat, record->getMoneyAdd(), seatOrigin(seat), rise,
                                 seat == 2, delay, true);
}

}  // namespace TaLa
