#include "games/sam/SamButtonSprite.h"

#include "engine/Actions.h"
#include "games/cards/RoomNodes.h"

namespace Sam {

SamHiddenCardSprite* SamHiddenCardSprite::create() {
  SamHiddenCardSprite* back = cards::HiddenCardSprite::create<SamHiddenCardSprite>();
  if (back) back->buildAlert();
  return back;
}

void SamHiddenCardSprite::buildAlert() {
  const engine::Size size = getContentSize();
  alertLabel = engine::Label::createWithTTF("Báo 1", cards::kRoomFont, 32);
  alertLabel->setColor(engine::Color3B(255, 127, 0));
  alertLabel->setPosition(size.width / 2, size.height + alertLabel->getContentSize().height / 2);
  alertLabel->setVisible(false);
  addChild(alertLabel);
}

void SamHiddenCardSprite::setRemainCards(int n) {
  cards::HiddenCardSprite::setRemainCards(n);
  if (n == 1)
    playAlert1Effect();
  else
    stopAlert();
}

void SamHiddenCardSprite::playAlert1Effect() {
  // A refresh of the same count restarts the pulse instead of stacking a second one.
  stopActionByTag(TAG_ALERT_PULSE);
  alertLabel->setVisible(true);
  engine::Action* pulse = engine::RepeatForever::create(
      engine::Sequence::create(engine::ScaleTo::create(0.5f, 1.1f), engine::ScaleTo::create(0.5f, 1.0f)));
  pulse->setTag(TAG_ALERT_PULSE);
  runAction(pulse);
}

void SamHiddenCardSprite::stopAlert() {
  alertLabel->setVisible(false);
  // Only the pulse: a running deal still has the card back's own showing pending.
  stopActionByTag(TAG_ALERT_PULSE);
  setScale(1.0f);
}

void SamHiddenCardSprite::resetAllState() {
  stopAllActions();
  alertLabel->setVisible(false);
  setScale(1.0f);
}

}  // namespace Sam
