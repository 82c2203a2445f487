/*
 * Draws one seat of the table and keeps it in step with the player it is given. The child nodes
 * are laid out once, and later calls only change them in place, apart from the short-lived result
 * nodes, emotions and chat bubbles that are added on top. displayForProfileInfo decides which
 * player the seat stands for, and the profile, name and identity queries answer from the pointer
 * and id it stored. The ring doubles as the seat's clock: its percentage tells whether time is
 * left, and showing a result stops it.
 */
#include "games/baucua/PlayerInfoSprite.h"

#include <algorithm>
#include <utility>

#include "core/GameUtils.h"
#include "core/StringUtils.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "framework/widgets/SmallBannerSprite.h"
#include "games/baucua/GamePlayLogic.h"
#include "games/cards/RoomNodes.h"
#include "games/cards/SeatOverlays.h"
#include "model/PlayerInfo.h"
#include "model/PublicUserProfile.h"

namespace BauCua {

namespace {
// The timer is set and cancelled under this one key, so a new result can stop the countdown of the
// banner before it.
const char* const kResultKey = "removeResultBanner";

// Ranks other than 1, 2 and 5 fall through to EFFECT_THUA, so 3 and 6 both give it. Ranks of 0 or
// less are turned away by showGameResult before this is called.
EFFECT_TYPE resultEffect(int rank) {
  if (rank == 1 || rank == 2) return EFFECT_THANG;
  if (rank == 5) return EFFECT_PHASAN;
  return EFFECT_THUA;
}

// The seats whose bubble opens toward the board: mirrored, the text mirrored back.
bool mirrorsBubble(int seat) {
  // Of the seats 0 to 10 this leaves 2, 4 and 9 unmirrored.
  return seat == 0 || seat == 1 || seat == 3 || (seat >= 5 && seat <= 8) || seat == 10;
}
}  // namespace

PlayerInfoSprite* PlayerInfoSprite::create(int roomMoneyType, int seat) {
  auto* widget = createNode<PlayerInfoSprite>();
  if (!widget) return nullptr;
  widget->moneyType = roomMoneyType;
  widget->seatIndex = seat;
  // Must run before the seat is used: the other methods reach the labels, marks and ring without a
  // null check.
  widget->build();
  return widget;
}

void PlayerInfoSprite::build() {
  setSpriteFrame("avatar_background.png");
  const engine::Size size = getContentSize();
  const float w = size.width, h = size.height;

  engine::Sprite* frame = cards::spriteOrEmpty("avatar_frame.png");
  frame->setPosition(w / 2, 0.53f * h);
  addChild(frame);
  const engine::Size frameSize = frame->getContentSize();
  avatar = cards::spriteOrEmpty("avatar_0.png");
  avatar->setPosition(frame->getPosition());
  const engine::Size avatarSize = avatar->getContentSize();
  // A picture without a size would divide by zero, so it is left unscaled. The smaller ratio fits
  // the whole picture inside the frame: 200 x 100 in a frame of 100 x 100 gives min(0.5, 1) = 0.5.
  if (avatarSize.width > 0 && avatarSize.height > 0)
    avatar->setScale(std::min(frameSize.width / avatarSize.width, frameSize.height / avatarSize.height));
  addChild(avatar);

  nameLabel = engine::Label::createWithTTF("", cards::kRoomFont, 24);
  nameLabel->setPosition(w / 2, 0.9f * h);
  addChild(nameLabel);
  vipMark = cards::spriteOrEmpty("icon_vip_user.png");
  vipMark->setPosition(frame->getPosition());
  vipMark->setVisible(false);
  addChild(vipMark);
  ownerMark = cards::spriteOrEmpty("icon_room_owner.png");
  // Anchored at its bottom right corner, so the mark sits inside the frame's bottom right corner
  // whatever its size.
  ownerMark->setAnchorPoint(engine::Vec2(1.f, 0.f));
  ownerMark->setPosition(frame->getPositionX() + frameSize.width / 2,
                         frame->getPositionY() - frameSize.height / 2);
  ownerMark->setVisible(false);
  addChild(ownerMark);
  moneyLabel = engine::Label::createWithTTF("Money", cards::kRoomFont, 24);
  moneyLabel->setPosition(w / 2, 0.15f * h);
  addChild(moneyLabel);

  ring = engine::ProgressTimer::create(cards::spriteOrEmpty("avatar_progress.png"));
  ring->setType(engine::ProgressTimer::Type::RADIAL);
  ring->setMidpoint(engine::Vec2(0.5f, 0.5f));
  ring->setColor(engine::Color3B(0, 255, 0));
  ring->setPosition(w / 2, h / 2);
  ring->setPercentage(0);
  addChild(ring);
}

PublicUserProfile* PlayerInfoSprite::getPublicUserProfile() const {
  return playerInfo ? playerInfo->getUserProfile() : nullptr;
}

std::string PlayerInfoSprite::shortName() const {
  const PublicUserProfile* profile = getPublicUserProfile();
  return profile ? GameUtils::getShortDisplayString(profile->getPlayerName()) : std::string();
}

bool PlayerInfoSprite::shows(uint64_t playerId) const {
  // The sign test has to come before the cast, since -1 (no player) would turn into the largest
  // uint64_t.
  return isVisible() && playerInfo && shownPlayerId >= 0 && static_cast<uint64_t>(shownPlayerId) == playerId;
}

void PlayerInfoSprite::displayForProfileInfo(PlayerInfo* info) {
  if (!info || info->getPlayerState() == -1) {
    playerInfo = nullptr;
    shownPlayerId = -1;
    setVisible(false);
    return;
  }
  setVisible(true);
  const PublicUserProfile* profile = info->getUserProfile();
  const int64_t id = profile ? profile->getPlayerId() : 0;
  // Stored before the labels are filled, because shortName reads the profile through playerInfo.
  playerInfo = info;
  // Picture, name and VIP mark are redrawn when the player changes, and on each call while the
  // last id was below 1 (none or no profile). For the same player only money and owner mark
  // follow; a changed name is picked up by resetPlayerState.
  if (shownPlayerId < 1 || id != shownPlayerId) {
    avatar->setSpriteFrame(format("avatar_%i.png", profile ? profile->getAvatarId() : 0));
    nameLabel->setString(shortName());
    vipMark->setVisible(moneyType == 0 && profile && profile->getVipLevel() > 0);
  }
  shownPlayerId = id;
  const uint64_t money = profile ? (moneyType == 1 ? profile->getTotalZubo() : profile->getTotalChip()) : 0;
  moneyLabel->setString(GameUtils::getShortDisplayMoney(money));
  ownerMark->setVisible(info->isRoomOwner());
}

void PlayerInfoSprite::setOpenBettingProgress(int fullTime, int secondsLeft, std::function<void()> onEnd) {
  // Drops the previous run together with its callback, so an interrupted countdown does not report
  // its end.
  ring->stopAllActions();
  // A missing full time starts the ring full rather than dividing by zero.
  const float left = static_cast<float>(std::max(0, secondsLeft));
  // 15 seconds left of 20 start the ring at 75; 30 of 20 would be 150 and is capped at 100.
  const float from = fullTime > 0 ? std::min(100.f, left / static_cast<float>(fullTime) * 100.f) : 100.f;
  ring->setPercentage(left > 0 ? from : 0.f);
  auto callback = std::move(onEnd);
  ring->runAction(engine::Sequence::create(engine::ProgressFromTo::create(left, ring->getPercentage(), 0.f),
                                           engine::CallFunc::create([callback] {
                                             if (callback) callback();
                                           })));
}

bool PlayerInfoSprite::isNotTimeOut() const {
  return ring->getPercentage() > 0.f;
}

void PlayerInfoSprite::resetPlayerState() {
  // Also discards the pending onEnd of setOpenBettingProgress.
  ring->stopAllActions();
  ring->setPercentage(0);
  nameLabel->setString(shortName());
}

// Reached from the five-second timer and at the start of each new result. The RefPtr keeps the
// banner alive until it has left its parent.
void PlayerInfoSprite::removeResultBanner() {
  unschedule(kResultKey);
  if (resultBanner) resultBanner->removeFromParent();
  resultBanner.reset();
}

void PlayerInfoSprite::showGameResult(const PlayingInfo* outcome, bool mine) {
  removeResultBanner();
  // The old banner is already gone here, so a null outcome or a rank of 0 or less (-1 is the
  // default) just clears it and leaves the ring running.
  if (!outcome || outcome->getRank() <= 0) return;
  resetPlayerState();
  const engine::Size size = getContentSize();
  resultBanner = SmallBannerSprite::create(resultEffect(outcome->getRank()));
  if (resultBanner) {
    resultBanner->setPosition(size.width / 2, size.height / 2);
    addChild(resultBanner.get(), 2);
    scheduleOnce([this](float) { removeResultBanner(); }, 5.f, kResultKey);
  }
  if (mine && outcome->getExp() > 0) cards::SeatOverlays::showExperience(this, outcome->getExp(), 24);
  const std::string& money = outcome->getMoneyAdd();
  if (!money.empty()) {
    engine::Label* amount =
        engine::Label::createWithBMFont(money[0] == '+' ? "win_money.fnt" : "lose_money.fnt", money);
    // The amount rises by half the seat's height: from 0.75 it ends at 1.25, above the seat, while
    // seats 2 and 10 go from 0.25 to 0.75 and stay within it.
    const float y = (seatIndex == 2 || seatIndex == BANKER_SEAT) ? 0.25f : 0.75f;
    amount->setPosition(size.width / 2, y * size.height);
    amount->setScale(0.5f);
    amount->setOpacity(0);
    addChild(amount, 5);
    // Hidden for 0.2 s, rising and fading in for 0.5 s, held for 2 s: the label removes itself
    // after 2.7 s, before the banner's 5 s are over.
    amount->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.2f),
        engine::Spawn::create(engine::MoveBy::create(0.5f, engine::Vec2(0, size.height / 2)),
                              engine::FadeIn::create(0.5f)),
        engine::DelayTime::create(2.f), engine::RemoveSelf::create()));
  }
}

void PlayerInfoSprite::showEmotion(int emotionId) {
  cards::SeatOverlays::showEmotion(this, emotionId);
}

void PlayerInfoSprite::showChatMessage(const std::string& text) {
  const engine::Size size = getContentSize();
  cards::SeatOverlays::BubbleStyle style;
  style.at = engine::Vec2(size.width / 2, size.height);
  if (seatIndex == BANKER_SEAT) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // A 1600 x 1000 view is wide enough (1600 >= 1480) and puts the bubble at 0.6; 1024 x 768 is
    // not (1024 < 1136.64) and gets 0.8.
    style.at.y = (visible.width >= 1.48f * visible.height ? 0.6f : 0.8f) * size.height;
  }
  style.mirrored = mirrorsBubble(seatIndex);
  style.wrapHeight = 80;  // long texts wrap into a box of 300 x 80
  cards::SeatOverlays::showChatBubble(this, text, style);
}

}  // namespace BauCua
