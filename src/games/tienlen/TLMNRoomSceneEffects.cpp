// The animations of the Tiến Lên table: the deal, the flight of played cards, the rounds on
// the table, the special-set effects and the money-change labels.
#include <algorithm>

#include "core/GameUtils.h"
#include "core/GlobalConstant.h"
#include "engine/Actions.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "framework/widgets/EffectSprite.h"
#include "games/cards/PlayedCards.h"
#include "games/cards/RoomNodes.h"
#include "games/cards/RoomTable.h"
#include "games/tienlen/CommonConstant.h"
#include "games/tienlen/PlayerInfoSprite.h"
#include "games/tienlen/TLMNButtonSprite.h"
#include "games/tienlen/TLMNRoomScene.h"
#include "model/PlayerInfo.h"
#include "model/PlayerManager.h"
#include "model/PublicUserProfile.h"

namespace TienLenMienNam {

using cards::spriteOrEmpty;

namespace {

constexpr float kThrowStep = 0.05f;

float widthScale(const engine::Node* node, float width) {
  const float own = node->getContentSize().width;
  return own > 0 ? width / own : 1.f;
}

float flightTime(const Card* card) {
  return std::max(0.f, card->getMovingTime());
}

}  // namespace

// ---- the deal

void TLMNRoomScene::playDeliveringInitCardEffect() {
  const int active = cardManager->getTotalActiveUsers();
  int seat = cardManager->getTurnIndex();
  if (seat < 0 || !cardManager->getPlayCard(seat)->isActiveUser()) seat = cardManager->getFirstPlayerIndex();
  if (active <= 0 || seat < 0) {
    // No seat to deal to: the hand is shown at once.
    skeleton.deal.stop();
    privateCardManager->clearNewStateForAllCards();
    privateCardManager->reloadAllPrivateCards();
    finishOpenPrivateCardEffect();
    return;
  }
  cards::DealPlan plan;
  plan.cardsPerSeat = PrivateCardManager::SLOT_COUNT;
  plan.activeSeats = active;
  plan.firstSeat = seat;
  plan.nextSeat = [this](int from) { return cardManager->getNextTurnIndex(from); };
  plan.deck = deck->getPosition();
  plan.cardWidth = CommonConstant::HIDDEN_CARD_SIZE.width;
  plan.badges.assign(cardBacks.begin(), cardBacks.end());
  for (int j = 0; j < privateCardManager->getSlotCount() && static_cast<size_t>(j) < handSlots.size(); ++j) {
    if (!privateCardManager->getOpenCardNodeByIndex(j)) break;
    plan.handSlots.push_back(handSlots[static_cast<size_t>(j)]->getPosition());
  }
  plan.handWidth = CommonConstant::OPEN_CARD_SIZE.width;
  const PlayerCard* mine = cardManager->getMyPlayCard();
  const bool localActive = mine && mine->isActiveUser();
  deck->setVisible(true);
  skeleton.deal.start(plan, [this, localActive] {
    if (localActive)
      finishDeliveringInitCardEffect();
    else
      finishDealWithoutLocalSeat();
  });
}

void TLMNRoomScene::finishDealWithoutLocalSeat() {
  skeleton.deal.stopSound();
  deck->setVisible(false);
  skeleton.deal.finish();
}

void TLMNRoomScene::finishDeliveringInitCardEffect() {
  engine::log("TLMNRoomScene::finishDeliveringInitCardEffect");
  skeleton.deal.stopSound();
  deck->setVisible(false);
  std::vector<engine::Vec2> slots;
  for (OpenCardNode* slot : handSlots) slots.push_back(slot->getPosition());
  skeleton.deal.openHand(
      slots, [this](int index) { playOpenPrivateCardEffect(index); },
      [this] { finishOpenPrivateCardEffect(); });
}

void TLMNRoomScene::playOpenPrivateCardEffect(int index) {
  if (index < privateCardManager->getSlotCount()) privateCardManager->showPrivateCard(index);
  GameUtils::playSoundEffect(SFX_SHOWDOWN_CARD);
}

void TLMNRoomScene::finishOpenPrivateCardEffect() {
  engine::log("TLMNRoomScene::finishOpenPrivateCardEffect");
  if (cardManager->isMyTurnAndNotTimeOut()) {
    playButton->setVisible(true);
    passButton->setVisible(true);
    passButton->setColor(engine::Color3B(128, 128, 128));
  }
  reorderButton->setVisible(true);
  privateCardManager->reOrderCard();
  skeleton.deal.finish();
  updatePlayerProgress();
}

// ---- cards on the table

engine::Vec2 TLMNRoomScene::randomTablePoint() const {
  return cards::TableCards::randomCentre();
}

namespace {
engine::Vec2 tableCardPosition(const engine::Vec2& centre, size_t index, size_t count) {
  return cards::TableCards::rowPosition(centre, index, count, CommonConstant::HIDDEN_CARD_SIZE.width);
}

using cards::cardPictureName;
}  // namespace

engine::Sprite* TLMNRoomScene::createTableCard(const Card* card, const engine::Vec2& at) {
  return skeleton.table.lay(cardPictureName(card), at);
}

void TLMNRoomScene::hiddenAllThrowCardInPreviousRound() {
  skeleton.table.turnPreviousDown();
}

void TLMNRoomScene::grayAllThrowCardInRound() {
  skeleton.table.closeRound();
}

void TLMNRoomScene::throwMyCard(const CardList& cards) {
  skeleton.table.prepareForThrow();
  skeleton.table.beginLocalThrow();
  const engine::Vec2 centre = randomTablePoint();
  // Only cards that still have a slot fly; the completion follows the last of them.
  std::vector<cards::TableCards::Flight> flights;
  for (size_t i = 0; i < cards.size(); ++i) {
    const int slot = privateCardManager->getOpenCardNode(cards[i]->getCardId());
    if (slot < 0 || static_cast<size_t>(slot) >= handSlots.size()) continue;
    flights.push_back({cardPictureName(cards[i]),
                       handSlots[static_cast<size_t>(slot)]->getCardSprite()->getPosition(),
                       CommonConstant::OPEN_CARD_SCALE, i, cards[i]->getMovingTime()});
    privateCardManager->throwCard(cards[i]->getCardId());
  }
  skeleton.table.throwRow(flights, cards.size(), centre, CommonConstant::HIDDEN_CARD_SIZE.width, kThrowStep,
                          [this] { finishMoveThrowMyCardEffect(); });
  checkAndDisplaySpecialCard(cards,
                             engine::Vec2(centre.x, centre.y + CommonConstant::HIDDEN_CARD_SIZE.height / 2));
}

void TLMNRoomScene::finishMoveThrowMyCardEffect() {
  skeleton.table.endLocalThrow();
  if (cardManager->isEndGame()) {
    scheduleGameResult(0.5f);
    return;
  }
  privateCardManager->reloadAllPrivateCards();
  updatePlayerProgress();
}

void TLMNRoomScene::throwAnotherCard(int seat, const CardList& cards) {
  if (seat <= 0 || static_cast<size_t>(seat) >= cardBacks.size()) return;
  skeleton.table.prepareForThrow();
  const engine::Vec2 centre = randomTablePoint();
  const engine::Vec2 start = cardBacks[static_cast<size_t>(seat)]->getPosition();
  std::vector<cards::TableCards::Flight> flights;
  float lastEnd = 0;
  for (size_t i = 0; i < cards.size(); ++i) {
    flights.push_back({cardPictureName(cards[i]), start, 0.f, i, cards[i]->getMovingTime()});
    lastEnd = static_cast<float>(i) * kThrowStep + flightTime(cards[i]);
  }
  // At the end of the game the results follow the last card's landing.
  if (cardManager->isEndGame()) scheduleGameResult(lastEnd);
  skeleton.table.throwRow(flights, cards.size(), centre, CommonConstant::HIDDEN_CARD_SIZE.width, kThrowStep,
                          [this, seat] { finishMoveThrowAnotherCardEffect(seat); });
  checkAndDisplaySpecialCard(cards,
                             engine::Vec2(centre.x, centre.y + CommonConstant::HIDDEN_CARD_SIZE.height / 2));
}

void TLMNRoomScene::finishMoveThrowAnotherCardEffect(int seat) {
  if (cardManager->isEndGame()) {
    cardBacks[static_cast<size_t>(seat)]->setVisible(false);
    return;
  }
  updatePlayerProgress();
}

void TLMNRoomScene::rePresentLastestPlayingCards(const CardList& cards) {
  const engine::Vec2 centre = randomTablePoint();
  const float w = CommonConstant::HIDDEN_CARD_SIZE.width;
  for (size_t i = 0; i < cards.size(); ++i) {
    engine::Sprite* sprite = createTableCard(cards[i], tableCardPosition(centre, i, cards.size()));
    sprite->setScale(widthScale(sprite, w));
  }
}

int TLMNRoomScene::getSpecialCardGroupEffect(const CardList& cards) {
  const CARD_SET_TYPE type = TienLenRules::getCardSetType(cards);
  const bool allTwos = !cards.empty() && std::all_of(cards.begin(), cards.end(), TienLenRules::isTwo);
  if (type == CARD_SET_PAIR && allTwos) return EFFECT_DOIHAI;
  if (type == CARD_SET_TRIPLE && allTwos) return EFFECT_BAHAI;
  if (type == CARD_SET_THREE_PAIR_SEQUENCE) return EFFECT_BADOITHONG;
  if (type == CARD_SET_FOUR_OF_A_KIND) return EFFECT_TUQUY;
  if (type == CARD_SET_FOUR_PAIR_SEQUENCE) return EFFECT_BONDOITHONG;
  return -1;
}

void TLMNRoomScene::checkAndDisplaySpecialCard(const CardList& cards, const engine::Vec2& point) {
  const int effect = getSpecialCardGroupEffect(cards);
  if (effect < 0) return;
  EffectSprite* sprite = EffectSprite::create(static_cast<EFFECT_TYPE>(effect), false);
  if (!sprite) return;
  sprite->setScale(0.7f);
  sprite->setAnchorPoint(engine::Vec2(0.5f, 0.f));
  sprite->setPosition(point);
  sprite->setCascadeOpacityEnabled(true);
  sprite->setOpacity(0);
  addChild(sprite, 1);
  sprite->runAction(engine::Sequence::create(engine::FadeIn::create(0.2f), engine::DelayTime::create(2.f),
                                             engine::FadeOut::create(0.2f), engine::RemoveSelf::create()));
}

// ---- money labels

void TLMNRoomScene::displayMoneyChange(int seat, float delay) {
  const PlayerCard* record = cardManager->getPlayCard(seat);
  if (!record || record->isSpectator() || record->getMoneyAdd().empty()) return;
  if (seat < 0 || static_cast<size_t>(seat) >= seatWidgets.size()) return;
  if (seat == 0) {
    cards::storeMyShownMoney(skeleton.seats, *playerManager, myPlayerId(), getPublicUserProfile());
    updateMyMoneyForTaiXiuGame();
  }
  const engine::Size win = engine::Director::getInstance()->getWinSize();
  const float rise = CommonConstant::OPEN_CARD_SIZE.height / 2;
  const engine::Vec2 start = seat == 0 ? engine::Vec2(0.5f * win.width, 0.1215f * win.height)
                                       : cardBacks[static_cast<size_t>(seat)]->getPosition();
  skeleton.table.showMoneyChange(TAG_MONEY_LABEL + seat, record->getMoneyAdd(), start, rise, seat == 2,
                                 delay);
}

}  // namespace TienLenMienNam
