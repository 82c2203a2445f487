/*
 * Builds my avatar widget and plays its timed effects. The name, avatar and VIP mark are read from
 * the public profile once, when the widget is built, while the balance can be read again on
 * request. The betting ring is both display and state: its percentage tells whether time is left,
 * so stopping or clearing it also changes that answer. A result stops the ring and starts the
 * money change, the banner and the experience text, all timed from the same moment by delayed
 * actions.
 */
#include "games/taixiu/TaiXiuPlayerInfoSprite.h"

#include <algorithm>

#include "core/GameUtils.h"
#include "core/StringUtils.h"
#include "engine/Actions.h"
#include "framework/GameBaseLayer.h"
#include "framework/widgets/SmallBannerSprite.h"
#include "framework/widgets/WidgetStyle.h"
#include "games/taixiu/TaiXiuNodes.h"
#include "games/taixiu/TaiXiuResult.h"
#include "model/PublicUserProfile.h"

namespace {
// The money change and the banner lie above the marks, which use 1, and the banner covers the
// money change.
constexpr int kZMoneyChange = 5;
constexpr int kZBanner = 6;
const engine::Color3B kRingColour(0, 255, 0);
const engine::Color3B kExpColour(255, 215, 64);
}  // namespace

TaiXiuPlayerInfoSprite* TaiXiuPlayerInfoSprite::create(MONEY_TYPE moneyType) {
  auto* widget = new TaiXiuPlayerInfoSprite();
  if (!widget->init(moneyType)) {
    delete widget;
    return nullptr;
  }
  widget->autorelease();
  return widget;
}

bool TaiXiuPlayerInfoSprite::init(MONEY_TYPE moneyType) {
  if (!initWithFrameName("avatar_background.png") && !engine::Sprite::init()) return false;
  // Must be set before updateMoneyInfo runs below, which uses it to choose the balance.
  moneyType_ = moneyType;
  // May be null; the widget then shows avatar 0, an empty name, no VIP mark and a balance of 0.
  const PublicUserProfile* me = GameBaseLayer::getPublicUserProfile();
  const engine::Size size = getContentSize();

  engine::Sprite* frame = taixiu::spriteOrEmpty("avatar_frame.png");
  frame->setPosition(size.width / 2, 0.53f * size.height);
  addChild(frame);
  const engine::Size frameSize = frame->getContentSize();

  avatar_ = taixiu::spriteOrEmpty(widgets::avatarPictureName(me ? me->getAvatarId() : 0));
  const engine::Size avatarSize = avatar_->getContentSize();
  // An empty sprite can have no size, and the check avoids dividing by it. Width and height are
  // fitted separately, so a 180 x 120 picture in a 90 x 90 frame is scaled by 0.5 and 0.75 and
  // loses its proportions.
  if (avatarSize.width > 0 && avatarSize.height > 0)
    avatar_->setScale(frameSize.width / avatarSize.width, frameSize.height / avatarSize.height);
  avatar_->setPosition(frame->getPosition());
  addChild(avatar_);

  nameLabel_ = engine::Label::createWithTTF(me ? GameUtils::getShortDisplayString(me->getPlayerName()) : "",
                                            widgets::kTtfFont, 24);
  nameLabel_->setPosition(size.width / 2, 0.9f * size.height);
  addChild(nameLabel_);

  // Centred on the widget's top edge, above the avatar.
  vipMark_ = taixiu::spriteOrEmpty("icon_vip_user.png");
  vipMark_->setPosition(size.width / 2, size.height);
  vipMark_->setVisible(me != nullptr && me->getVipLevel() > 0);
  addChild(vipMark_, 1);

  ownerMark_ = taixiu::spriteOrEmpty("icon_room_owner.png");
  // The anchor is the mark's lower right corner, which the position below lays on the frame's
  // lower right corner.
  ownerMark_->setAnchorPoint(engine::Vec2(1.f, 0.f));
  ownerMark_->setPosition(frame->getPositionX() + frameSize.width / 2,
                          frame->getPositionY() - frameSize.height / 2);
  ownerMark_->setVisible(false);
  addChild(ownerMark_, 1);

  moneyLabel_ = engine::Label::createWithTTF("", widgets::kTtfFont, 24);
  moneyLabel_->setPosition(size.width / 2, 0.15f * size.height);
  addChild(moneyLabel_);
  updateMoneyInfo();

  ring_ = engine::ProgressTimer::create(taixiu::spriteOrEmpty("avatar_progress.png"));
  ring_->setType(engine::ProgressTimer::Type::RADIAL);
  ring_->setMidpoint(engine::Vec2(0.5f, 0.5f));
  ring_->setColor(kRingColour);
  ring_->setPosition(size.width / 2, size.height / 2);
  // An empty ring means no time left, so isNotTimeOut is false until a betting phase is started.
  ring_->setPercentage(0);
  addChild(ring_);
  return true;
}

void TaiXiuPlayerInfoSprite::updateMoneyInfo() {
  const PublicUserProfile* me = GameBaseLayer::getPublicUserProfile();
  moneyLabel_->setString(GameUtils::getShortDisplayMoney(me ? me->getCurrentMoney(moneyType_) : 0));
}

void TaiXiuPlayerInfoSprite::setOpenBettingProgress(int fullTime, int remaining,
                                                    std::function<void()> onEnd) {
  // Stops a run still in progress together with its onEnd, so only the latest call reports its
  // end.
  ring_->stopAllActions();
  // The countdown can be negative once it has run out; it counts as 0 here.
  const int left = std::max(0, remaining);
  // A phase of no length (a record without "maxTime") shows a full ring, never a division
  // by zero; a remaining time longer than the phase shows a full one too.
  const float from =
      fullTime > 0 ? std::min(100.f, 100.f * static_cast<float>(left) / static_cast<float>(fullTime)) : 100.f;
  // With 45 of 60 seconds left the ring starts at 75 and empties in 45 s; 70 of 60 is held at 100.
  // With nothing left it starts at 0 whatever the full time, and onEnd still runs through the
  // action below.
  ring_->setPercentage(left > 0 ? from : 0.f);
  ring_->runAction(engine::Sequence::create(
      engine::ProgressFromTo::create(static_cast<float>(left), ring_->getPercentage(), 0.f),
      engine::CallFunc::create([onEnd] {
        // The lambda holds its own copy of onEnd, so the caller's function object need not outlive
        // the run. An empty one is skipped.
        if (onEnd) onEnd();
      })));
}

bool TaiXiuPlayerInfoSprite::isNotTimeOut() const {
  return ring_->getPercentage() > 0.f;
}

// Also drops the onEnd of the stopped run, which is then never called.
void TaiXiuPlayerInfoSprite::resetPlayerState() {
  ring_->stopAllActions();
  ring_->setPercentage(0);
}

void TaiXiuPlayerInfoSprite::showMoneyChange(uint64_t amount, bool gain, float delay) {
  if (amount == 0) return;
  const std::string text = (gain ? "+" : "-") + GameUtils::convertMoneyToString(amount);
  engine::Label* label = engine::Label::createWithBMFont(gain ? "win_money.fnt" : "lose_money.fnt", text);
  const engine::Size size = getContentSize();
  label->setPosition(size.width / 2, 0.75f * size.height);
  label->setScale(0.5f);
  label->setOpacity(0);
  addChild(label, kZMoneyChange);
  label->runAction(engine::Sequence::create(
      engine::DelayTime::create(delay + 0.2f),
      engine::Spawn::create(engine::MoveBy::create(0.5f, engine::Vec2(0, size.height / 2)),
                            engine::FadeIn::create(0.5f)),
      engine::DelayTime::create(2.f), engine::RemoveSelf::create()));
}

void TaiXiuPlayerInfoSprite::showGameResult(const TaiXiuResult* result) {
  if (result == nullptr) return;
  const bool win = result->isWin();
  const float delay = win ? 6.f : 5.f;
  showMoneyChange(result->getAmount(), win, delay);
  // The old banner must go before a new one is stored in banner_. The ring is cleared next, since
  // betting is over once a result is known.
  finishShowResultEffect();
  resetPlayerState();

  const engine::Size size = getContentSize();
  if (SmallBannerSprite* banner = SmallBannerSprite::create(win ? EFFECT_THANG : EFFECT_THUA)) {
    banner_ = banner;
    banner->setPosition(size.width / 2, size.height / 2);
    banner->setVisible(false);
    addChild(banner, kZBanner);
    // The sequence runs on the banner itself, so stopping the banner's actions cancels all of its
    // steps. A win shows from 6 to 10 s, a loss from 5 to 9 s. Dropping banner_ just before the
    // removal makes getResultBanner null again, while the parent still holds the node for the last
    // step.
    banner->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay), engine::CallFunc::create([this] { showFxBannerSprite(); }),
        engine::DelayTime::create(4.f), engine::CallFunc::create([this] { banner_.reset(); }),
        engine::RemoveSelf::create()));
  }

  // The text is added to the parent, so it is skipped when the widget has none, as well as for
  // less than 1 point.
  if (result->getExp() >= 1 && getParent()) {
    engine::Label* exp =
        engine::Label::createWithTTF(format("+%i exp", result->getExp()), widgets::kTtfFont, 24);
    exp->setTextColor(widgets::opaque(kExpColour));
    exp->setOpacity(0);
    // The point lies in this widget's coordinates but the label belongs to the parent, so it is
    // converted by way of world space.
    exp->setPosition(getParent()->convertToNodeSpace(
        convertToWorldSpace(engine::Vec2(size.width / 2, 0.75f * size.height))));
    getParent()->addChild(exp, 1);
    exp->runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::FadeIn::create(0.3f),
                                            engine::MoveBy::create(3.f, engine::Vec2(0, size.height / 2)),
                                            engine::FadeOut::create(0.5f), engine::RemoveSelf::create()));
  }
}

void TaiXiuPlayerInfoSprite::showFxBannerSprite() {
  if (banner_) banner_->setVisible(true);
}

// Removes a banner that still waits or shows (a new result replaces it).
void TaiXiuPlayerInfoSprite::finishShowResultEffect() {
  if (!banner_) return;
  // This local reference keeps the banner alive after banner_ is dropped and while it leaves its
  // parent. Its actions are stopped as well, because a callback left over from the old sequence
  // would show or clear the banner that takes its place.
  engine::RefPtr<engine::Sprite> banner = banner_;
  banner_.reset();
  banner->stopAllActions();
  banner->removeFromParent();
}
