/*
 * Turns board and hand records into timed animation, handing the motion to the skeleton's deal and
 * table and taking control back in completion callbacks. A deal with an active local seat runs
 * through the opening of the hand to a seat refresh; without one it ends once the cards are dealt.
 * A throw computes its row centre once, so the flights and the special-set effect agree on the
 * place. Landings read the board again, because by then it decides between a seat refresh and the
 * end of the game.
 */
#pragma once
// The shedding flow's animations: the deal with the local hand's opening, the flights of
// played cards to the table with the special-set effects, and the money-change labels.
// Included at the end of SheddingRoom.h, whose members these are.
#include "games/cards/SheddingRoom.h"

namespace cards {

template <typename Game>
void SheddingRoom<Game>::playDeliveringInitCardEffect() {
  const int active = board->getTotalActiveUsers();
  int seat = board->getTurnIndex();
  // The deal starts at the seat whose turn it is; with no turn (negative index) or an inactive
  // seat there, the board's first player is taken instead.
  if (seat < 0 || !board->getPlayCard(seat)->isActiveUser()) seat = board->getFirstPlayerIndex();
  if (active <= 0 || seat < 0) {
    // No seat to deal to: the hand is shown at once.
    skeleton.deal.stop();
    hand->clearNewStateForAllCards();
    hand->reloadAllPrivateCards();
    finishOpenPrivateCardEffect();
    return;
  }
  DealPlan plan;
  plan.cardsPerSeat = Hand::SLOT_COUNT;
  plan.activeSeats = active;
  plan.firstSeat = seat;
  plan.nextSeat = [this](int from) { return board->getNextTurnIndex(from); };
  plan.deck = deck->getPosition();
  plan.cardWidth = Constants::HIDDEN_CARD_SIZE.width;
  plan.badges.assign(cardBacks.begin(), cardBacks.end());
  // The landing places stop at the first index without a card node, so with nodes at 0 to 8 only,
  // nine positions go into the plan.
  for (int j = 0; j < hand->getSlotCount() && static_cast<size_t>(j) < handSlots.size(); ++j) {
    if (!hand->getOpenCardNodeByIndex(j)) break;
    plan.handSlots.push_back(handSlots[static_cast<size_t>(j)]->getPosition());
  }
  plan.handWidth = Constants::OPEN_CARD_SIZE.width;
  // Captured by value below: the ending is chosen by the local seat's state when the deal starts,
  // even if another board arrives while cards fly.
  const Seat* mine = board->getMyPlayCard();
  const bool localActive = mine && mine->isActiveUser();
  deck->setVisible(true);
  skeleton.deal.start(plan, [this, localActive] {
    if (localActive)
      finishDeliveringInitCardEffect();
    else
      finishDealWithoutLocalSeat();
  });
}

template <typename Game>
void SheddingRoom<Game>::finishDealWithoutLocalSeat() {
  // A spectator's ending: no hand to open, so the sound, the deck and the deal are closed here
  // without a seat refresh.
  skeleton.deal.stopSound();
  deck->setVisible(false);
  skeleton.deal.finish();
}

template <typename Game>
void SheddingRoom<Game>::finishDeliveringInitCardEffect() {
  engine::log("%s::finishDeliveringInitCardEffect", Game::kClassName);
  skeleton.deal.stopSound();
  deck->setVisible(false);
  std::vector<engine::Vec2> slots;
  for (OpenCardNode* slot : handSlots) slots.push_back(slot->getPosition());
  skeleton.deal.openHand(
      slots, [this](int index) { playOpenPrivateCardEffect(index); },
      [this] { finishOpenPrivateCardEffect(); });
}

template <typename Game>
void SheddingRoom<Game>::playOpenPrivateCardEffect(int index) {
  // openHand gets the position of every slot widget, so an index can lie past the hand's own slot
  // count; such a step only plays the sound.
  if (index < hand->getSlotCount()) hand->showPrivateCard(index);
  GameUtils::playSoundEffect(SFX_SHOWDOWN_CARD);
}

template <typename Game>
void SheddingRoom<Game>::finishOpenPrivateCardEffect() {
  engine::log("%s::finishOpenPrivateCardEffect", Game::kClassName);
  if (board->isMyTurnAndNotTimeOut()) {
    playButton->setVisible(true);
    passButton->setVisible(true);
    passButton->setColor(engine::Color3B(128, 128, 128));
  }
  reorderButton->setVisible(true);
  hand->reOrderCard();
  skeleton.deal.finish();
  // Comes after the deal is finished: on a perfect win endLocalSeatGame leaves the refresh out
  // while dealing, and this call makes up for it, throwing the instant-win cards.
  updatePlayerProgress();
}

template <typename Game>
void SheddingRoom<Game>::throwMyCard(const CardList& cards) {
  skeleton.table.prepareForThrow();
  // Paired with endLocalThrow in the landing callback; a waiting board (state 0) or a restart ends
  // it too.
  skeleton.table.beginLocalThrow();
  const engine::Vec2 centre = TableCards::randomCentre();
  // Only cards that still have a slot fly; the completion follows the last of them.
  std::vector<TableCards::Flight> flights;
  for (size_t i = 0; i < cards.size(); ++i) {
    const int slot = hand->getOpenCardNode(cards[i]->getCardId());
    if (slot < 0 || static_cast<size_t>(slot) >= handSlots.size()) continue;
    // The start position is read before throwCard changes the hand. The index i stays the card's
    // place in the full set, so if card 1 of 3 has no slot, cards 0 and 2 keep their places in a
    // row of three.
    flights.push_back({cardPictureName(cards[i]),
                       handSlots[static_cast<size_t>(slot)]->getCardSprite()->getPosition(),
                       Constants::OPEN_CARD_SCALE, i, cards[i]->getMovingTime()});
    hand->throwCard(cards[i]->getCardId());
  }
  skeleton.table.throwRow(flights, cards.size(), centre, Constants::HIDDEN_CARD_SIZE.width, kThrowStep,
                          [this] { finishMoveThrowMyCardEffect(); });
  checkAndDisplaySpecialCard(board->getMyPlayCard(), cards, effectPoint(centre));
}

template <typename Game>
void SheddingRoom<Game>::finishMoveThrowMyCardEffect() {
  skeleton.table.endLocalThrow();
  // A finished game skips the hand reload and seat refresh; the result comes half a second after
  // the landing.
  if (board->isEndGame()) {
    scheduleGameResult(0.5f);
    return;
  }
  hand->reloadAllPrivateCards();
  updatePlayerProgress();
}

template <typename Game>
void SheddingRoom<Game>::throwAnotherCard(int seat, const CardList& cards) {
  // Seat 0 is refused because the local seat throws from its hand slots in throwMyCard. The upper
  // bound also covers the index used by the landing callback.
  if (seat <= 0 || static_cast<size_t>(seat) >= cardBacks.size()) return;
  skeleton.table.prepareForThrow();
  const engine::Vec2 centre = TableCards::randomCentre();
  const engine::Vec2 start = cardBacks[static_cast<size_t>(seat)]->getPosition();
  std::vector<TableCards::Flight> flights;
  float lastEnd = 0;
  for (size_t i = 0; i < cards.size(); ++i) {
    flights.push_back({cardPictureName(cards[i]), start, 0.f, i, cards[i]->getMovingTime()});
    // Overwritten on each pass, so the last card's value remains: three cards moving 0.3 s each
    // give 2 * 0.05 + 0.3 = 0.4 s. An empty set leaves 0.
    lastEnd = static_cast<float>(i) * kThrowStep + std::max(0.f, cards[i]->getMovingTime());
  }
  // At the end of the game the results follow the last card's landing.
  if (board->isEndGame()) scheduleGameResult(lastEnd);
  skeleton.table.throwRow(flights, cards.size(), centre, Constants::HIDDEN_CARD_SIZE.width, kThrowStep,
                          [this, seat] { finishMoveThrowAnotherCardEffect(seat); });
  checkAndDisplaySpecialCard(board->getPlayCard(seat), cards, effectPoint(centre));
}

template <typename Game>
void SheddingRoom<Game>::finishMoveThrowAnotherCardEffect(int seat) {
  // The result was already scheduled when the throw began, so only the badge goes.
  if (board->isEndGame()) {
    cardBacks[static_cast<size_t>(seat)]->setVisible(false);
    return;
  }
  // This refresh does not throw an instant win again, since updatePlayerProgress marked the seat
  // in instantWinThrown before the first throw.
  updatePlayerProgress();
}

template <typename Game>
void SheddingRoom<Game>::rePresentLastestPlayingCards(const CardList& cards) {
  const engine::Vec2 centre = TableCards::randomCentre();
  const float w = Constants::HIDDEN_CARD_SIZE.width;
  for (size_t i = 0; i < cards.size(); ++i) {
    engine::Sprite* sprite =
        skeleton.table.lay(cardPictureName(cards[i]), TableCards::rowPosition(centre, i, cards.size(), w));
    const float own = sprite->getContentSize().width;
    // Fits the picture to the table's card width: 60 wanted from a picture 120 wide gives 0.5. A
    // picture without width keeps scale 1.
    sprite->setScale(own > 0 ? w / own : 1.f);
  }
}

template <typename Game>
void SheddingRoom<Game>::checkAndDisplaySpecialCard(const Seat* seat, const CardList& cards,
                                                    const engine::Vec2& point) {
  // A negative effect means the set has none; a negative sound means the effect plays silently.
  const int effect = Game::specialEffect(seat, cards);
  if (effect < 0) return;
  const int sound = Game::specialEffectSound(effect);
  if (sound >= 0) GameUtils::playSoundEffect(static_cast<SOUND_EFFECT>(sound));
  EffectSprite* sprite = EffectSprite::create(static_cast<EFFECT_TYPE>(effect), false);
  if (!sprite) return;
  sprite->setScale(0.7f);
  // Anchored at its bottom centre, the effect stands on the top edge of the card row, as
  // effectPoint lies half a card height above the centre.
  sprite->setAnchorPoint(engine::Vec2(0.5f, 0.f));
  sprite->setPosition(point);
  sprite->setCascadeOpacityEnabled(true);
  sprite->setOpacity(0);
  room->addChild(sprite, 1);
  // Starts from opacity 0 and removes itself after 0.2 + 2 + 0.2 = 2.4 s, so nobody has to keep
  // the pointer.
  sprite->runAction(engine::Sequence::create(engine::FadeIn::create(0.2f), engine::DelayTime::create(2.f),
                                             engine::FadeOut::create(0.2f), engine::RemoveSelf::create()));
}

template <typename Game>
void SheddingRoom<Game>::displayMoneyChange(int seat, float delay) {
  const Seat* record = board->getPlayCard(seat);
  if (!record || record->isSpectator() || record->getMoneyAdd().empty()) return;
  if (seat < 0 || static_cast<size_t>(seat) >= seatWidgets.size()) return;
  // Only the local seat's change also updates the stored money and the mini-game's display; this
  // happens at once, while the label waits for delay.
  if (seat == 0) {
    storeMyShownMoney(skeleton.seats, *players, myPlayerId(), GameBaseLayer::getPublicUserProfile());
    room->updateMyMoneyForTaiXiuGame();
  }
  const engine::Size win = engine::Director::getInstance()->getWinSize();
  const engine::Vec2 start = seat == 0 ? engine::Vec2(0.5f * win.width, 0.1215f * win.height)
                                       : cardBacks[static_cast<size_t>(seat)]->getPosition();
  const LabelMove move = Game::moneyMove(seat, Constants::OPEN_CARD_SIZE.height / 2);
  // The seat is added to the tag so that each seat's label has its own: seat 2 uses
  // TAG_MONEY_LABEL + 2.
  skeleton.table.showMoneyChangeBy(TAG_MONEY_LABEL + seat, record->getMoneyAdd(), start, move.fixed,
                                   move.labelFactor, delay);
}

}  // namespace cards
