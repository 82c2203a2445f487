// The animations of the Tiến Lên table: the deal, the flight of played cards, the rounds on
// the table, the special-set effects and the money-change labels.
#include <algorithm>

#include "core/GameUtils.h"
#include "core/GlobalConstant.h"
#include "engine/Actions.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "games/tienlen/CommonConstant.h"
#include "games/tienlen/OpenCardNode.h"
#include "games/tienlen/PlayerInfoSprite.h"
#include "games/tienlen/RoomNodes.h"
#include "framework/widgets/EffectSprite.h"
#include "games/tienlen/RoomSharedWidgets.h"
#include "games/tienlen/TLMNButtonSprite.h"
#include "games/tienlen/TLMNRoomScene.h"
#include "model/PlayerInfo.h"
#include "model/PlayerManager.h"
#include "model/PublicUserProfile.h"

namespace TienLenMienNam {

namespace {

const engine::Color3B kGrey(64, 65, 66);
const char* const kCardBack = "Tala_hidden_player_cards.png";
constexpr int Z_TABLE_CARD = 4;
constexpr int Z_FLYING_CARD = 6;
constexpr float kDealStep = 0.1f;
constexpr float kDealFlight = 0.3f;
constexpr float kThrowStep = 0.05f;

float widthScale(const engine::Node* node, float width) {
  const float own = node->getContentSize().width;
  return own > 0 ? width / own : 1.f;
}

float flightTime(const Card* card) { return std::max(0.f, card->getMovingTime()); }

}  // namespace

// ---- the deal

void TLMNRoomScene::stopDealSound() {
  if (dealSoundId == 0) return;
  engine::AudioEngine::getInstance()->stopEffect(dealSoundId);
  dealSoundId = 0;
}

void TLMNRoomScene::playDeliveringInitCardEffect() {
  const int active = cardManager->getTotalActiveUsers();
  int seat = cardManager->getTurnIndex();
  if (seat < 0 || !cardManager->getPlayCard(seat)->isActiveUser()) seat = cardManager->getFirstPlayerIndex();
  if (active <= 0 || seat < 0) {
    // No seat to deal to: the hand is shown at once.
    privateCardManager->clearNewStateForAllCards();
    privateCardManager->reloadAllPrivateCards();
    finishOpenPrivateCardEffect();
    return;
  }
  if (GlobalConstant::isSoundOn)
    dealSoundId = engine::AudioEngine::getInstance()->playEffect(GameUtils::getSoundEffectFileName(SFX_PLAYING_CARD), true);
  dealing = true;
  deck->setVisible(true);

  for (engine::Sprite* card : dealtHandCards) {
    card->removeFromParent();
    card->release();
  }
  dealtHandCards.clear();
  const int steps = PrivateCardManager::SLOT_COUNT * active;
  std::vector<bool> dealtTo(seatWidgets.size(), false);
  int handIndex = 0;
  for (int k = 0; k < steps; ++k) {
    engine::Sprite* card = spriteOrEmpty(kCardBack);
    card->setScale(widthScale(card, CommonConstant::HIDDEN_CARD_SIZE.width));
    card->setPosition(deck->getPosition());
    addChild(card, Z_FLYING_CARD);
    const float wait = k * kDealStep;
    if (seat != 0) {
      TLMNHiddenCardSprite* back = cardBacks[static_cast<size_t>(seat)];
      card->runAction(engine::Sequence::create(engine::DelayTime::create(wait),
                                               engine::MoveTo::create(kDealFlight, back->getPosition()),
                                               engine::CallFunc::create([back] { back->increase(); }),
                                               engine::RemoveSelf::create()));
      if (!dealtTo[static_cast<size_t>(seat)]) {
        dealtTo[static_cast<size_t>(seat)] = true;
        back->setRemainCards(0);
        back->runAction(engine::Sequence::create(engine::DelayTime::create(wait + kDealFlight), engine::Show::create()));
      }
    } else {
      const int j = handIndex++;
      card->retain();
      dealtHandCards.push_back(card);
      if (j < privateCardManager->getSlotCount() && privateCardManager->getOpenCardNodeByIndex(j)) {
        OpenCardNode* slot = handSlots[static_cast<size_t>(j)];
        card->runAction(engine::Sequence::create(
            engine::DelayTime::create(wait),
            engine::Spawn::create(engine::MoveTo::create(kDealFlight, slot->getPosition()),
                                  engine::ScaleTo::create(kDealFlight, widthScale(card, CommonConstant::OPEN_CARD_SIZE.width)))));
      }
    }
    const int next = cardManager->getNextTurnIndex(seat);
    if (next >= 0) seat = next;
  }
  const bool localActive = cardManager->getMyPlayCard()->isActiveUser();
  scheduleOnce(
      [this, localActive](float) {
        if (localActive)
          finishDeliveringInitCardEffect();
        else
          finishDealWithoutLocalSeat();
      },
      steps * kDealStep + kDealFlight, "finishDeliveringInitCardEffect");
}

void TLMNRoomScene::finishDealWithoutLocalSeat() {
  stopDealSound();
  deck->setVisible(false);
  dealing = false;
}

void TLMNRoomScene::finishDeliveringInitCardEffect() {
  engine::log("TLMNRoomScene::finishDeliveringInitCardEffect");
  stopDealSound();
  deck->setVisible(false);
  if (dealtHandCards.empty() || handSlots.empty()) {
    finishOpenPrivateCardEffect();
    return;
  }
  const engine::Vec2 gather = handSlots[0]->getPosition();
  const size_t count = dealtHandCards.size();
  for (size_t i = 0; i < count; ++i) {
    engine::Sprite* card = dealtHandCards[i];
    const engine::Vec2 own = i < handSlots.size() ? handSlots[i]->getPosition() : card->getPosition();
    const bool last = i + 1 == count;
    card->runAction(engine::Sequence::create(
        engine::MoveTo::create(0.15f, gather), engine::MoveTo::create((i + 1) * 0.1f, own),
        engine::CallFunc::create([this, i, card, last] {
          playOpenPrivateCardEffect(static_cast<int>(i), card);
          if (last) finishOpenPrivateCardEffect();
        })));
  }
}

void TLMNRoomScene::playOpenPrivateCardEffect(int index, engine::Sprite* flyingCard) {
  flyingCard->setVisible(false);
  flyingCard->removeFromParent();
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
  for (engine::Sprite* card : dealtHandCards) {
    card->removeFromParent();
    card->release();
  }
  dealtHandCards.clear();
  privateCardManager->reOrderCard();
  dealing = false;
  updatePlayerProgress();
}

// ---- cards on the table

engine::Vec2 TLMNRoomScene::randomTablePoint() const {
  const engine::Size win = engine::Director::getInstance()->getWinSize();
  return engine::Vec2(static_cast<float>(GameUtils::getRandomNumber(static_cast<int>(0.45f * win.width), static_cast<int>(0.55f * win.width))),
                      static_cast<float>(GameUtils::getRandomNumber(static_cast<int>(0.5f * win.height), static_cast<int>(0.6f * win.height))));
}

engine::Vec2 TLMNRoomScene::tableCardPosition(const engine::Vec2& centre, size_t index, size_t count) const {
  const float w = CommonConstant::HIDDEN_CARD_SIZE.width;
  return engine::Vec2(centre.x - static_cast<float>(count / 2) * w / 2 + static_cast<float>(index) * w / 2, centre.y);
}

engine::Sprite* TLMNRoomScene::createTableCard(const Card* card, const engine::Vec2& at) {
  engine::Sprite* sprite = spriteOrEmpty("card_" + std::to_string(card->getCardId()) + ".png");
  sprite->setPosition(at);
  addChild(sprite, Z_TABLE_CARD);
  sprite->retain();
  currentRoundCards.push_back(sprite);
  return sprite;
}

void TLMNRoomScene::hiddenAllThrowCardInPreviousRound() {
  for (engine::Sprite* card : previousRoundCards) {
    if (card->getSpriteFrameName() == kCardBack) continue;
    const float width = card->getBoundingBox().size.width;
    card->setSpriteFrame(kCardBack);
    card->setScale(widthScale(card, width));
  }
}

void TLMNRoomScene::grayAllThrowCardInRound() {
  for (engine::Sprite* card : currentRoundCards) {
    card->setColor(kGrey);
    previousRoundCards.push_back(card);
  }
  currentRoundCards.clear();
}

void TLMNRoomScene::prepareTableForThrow() {
  hiddenAllThrowCardInPreviousRound();
  for (engine::Sprite* card : currentRoundCards) card->setColor(kGrey);
}

void TLMNRoomScene::clearTableCards() {
  for (engine::Sprite* card : currentRoundCards) {
    card->removeFromParent();
    card->release();
  }
  for (engine::Sprite* card : previousRoundCards) {
    card->removeFromParent();
    card->release();
  }
  currentRoundCards.clear();
  previousRoundCards.clear();
}

void TLMNRoomScene::throwMyCard(const CardList& cards) {
  prepareTableForThrow();
  touchListener->setEnabled(false);
  const engine::Vec2 centre = randomTablePoint();
  const float w = CommonConstant::HIDDEN_CARD_SIZE.width;
  // Only cards that still have a slot fly; the completion follows the last of them.
  std::vector<std::pair<size_t, engine::Sprite*>> flying;
  for (size_t i = 0; i < cards.size(); ++i) {
    const int slot = privateCardManager->getOpenCardNode(cards[i]->getCardId());
    if (slot < 0 || static_cast<size_t>(slot) >= handSlots.size()) continue;
    engine::Sprite* sprite = createTableCard(cards[i], handSlots[static_cast<size_t>(slot)]->getCardSprite()->getPosition());
    sprite->setScale(CommonConstant::OPEN_CARD_SCALE);
    privateCardManager->throwCard(cards[i]->getCardId());
    flying.emplace_back(i, sprite);
  }
  if (flying.empty()) {
    finishMoveThrowMyCardEffect();
    return;
  }
  for (size_t n = 0; n < flying.size(); ++n) {
    const size_t i = flying[n].first;
    engine::Sprite* sprite = flying[n].second;
    const float time = flightTime(cards[i]);
    std::vector<engine::FiniteTimeAction*> steps{
        engine::DelayTime::create(static_cast<float>(i) * kThrowStep),
        engine::Spawn::create(engine::MoveTo::create(time, tableCardPosition(centre, i, cards.size())),
                              engine::ScaleTo::create(time, widthScale(sprite, w)))};
    if (n + 1 == flying.size()) steps.push_back(engine::CallFunc::create([this] { finishMoveThrowMyCardEffect(); }));
    sprite->runAction(engine::Sequence::create(steps));
  }
  checkAndDisplaySpecialCard(cards, engine::Vec2(centre.x, centre.y + CommonConstant::HIDDEN_CARD_SIZE.height / 2));
}

void TLMNRoomScene::finishMoveThrowMyCardEffect() {
  touchListener->setEnabled(true);
  if (cardManager->isEndGame()) {
    scheduleGameResult(0.5f);
    return;
  }
  privateCardManager->reloadAllPrivateCards();
  updatePlayerProgress();
}

void TLMNRoomScene::throwAnotherCard(int seat, const CardList& cards) {
  if (seat <= 0 || static_cast<size_t>(seat) >= cardBacks.size()) return;
  prepareTableForThrow();
  const engine::Vec2 centre = randomTablePoint();
  const float w = CommonConstant::HIDDEN_CARD_SIZE.width;
  const engine::Vec2 start = cardBacks[static_cast<size_t>(seat)]->getPosition();
  float lastEnd = 0;
  for (size_t i = 0; i < cards.size(); ++i) {
    engine::Sprite* sprite = createTableCard(cards[i], start);
    sprite->setScale(widthScale(sprite, w));
    const float wait = static_cast<float>(i) * kThrowStep, time = flightTime(cards[i]);
    lastEnd = wait + time;
    sprite->runAction(engine::Sequence::create(engine::DelayTime::create(wait),
                                               engine::MoveTo::create(time, tableCardPosition(centre, i, cards.size()))));
  }
  // At the end of the game the results follow the last card's landing.
  if (cardManager->isEndGame()) scheduleGameResult(lastEnd);
  // Runs after the last card has landed (at once for an empty set).
  scheduleOnce([this, seat](float) { finishMoveThrowAnotherCardEffect(seat); }, lastEnd,
               "throwAnotherCard" + std::to_string(seat));
  checkAndDisplaySpecialCard(cards, engine::Vec2(centre.x, centre.y + CommonConstant::HIDDEN_CARD_SIZE.height / 2));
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
    const int mine = playerManager->getPlayerIndexByPlayerId(static_cast<int32_t>(myPlayerId()));
    PublicUserProfile* profile = getPublicUserProfile();
    if (mine >= 0 && profile) {
      PublicUserProfile* shown = playerManager->getListPlayers()[static_cast<size_t>(mine)]->getUserProfile();
      if (shown) {
        profile->setCurrentMoney(MONEY_TYPE_ZUBO, shown->getTotalZubo());
        profile->setCurrentMoney(MONEY_TYPE_CHIP, shown->getTotalChip());
      }
    }
    if (roomSharedWidgets().updateMyMoneyForTaiXiuGame) roomSharedWidgets().updateMyMoneyForTaiXiuGame(this);
  }
  removeChildByTag(TAG_MONEY_LABEL + seat);
  const std::string& text = record->getMoneyAdd();
  engine::Label* label = engine::Label::createWithBMFont(text[0] == '+' ? "win_money.fnt" : "lose_money.fnt", text);
  label->setOpacity(0);
  const engine::Size win = engine::Director::getInstance()->getWinSize();
  const float rise = CommonConstant::OPEN_CARD_SIZE.height / 2 + label->getContentSize().height / 2;
  engine::Vec2 start, move;
  if (seat == 0) {
    start = engine::Vec2(0.5f * win.width, 0.1215f * win.height);
    move = engine::Vec2(0, rise);
  } else {
    start = cardBacks[static_cast<size_t>(seat)]->getPosition();
    move = engine::Vec2(0, seat == 2 ? -rise : rise);
  }
  label->setPosition(start);
  addChild(label, 5, TAG_MONEY_LABEL + seat);
  label->runAction(engine::Sequence::create(
      engine::DelayTime::create(delay),
      engine::Spawn::create(engine::MoveBy::create(0.5f, move), engine::FadeIn::create(0.5f)),
      engine::DelayTime::create(2.f), engine::RemoveSelf::create()));
}

}  // namespace TienLenMienNam
