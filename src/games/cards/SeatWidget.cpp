/*
 * Builds a seat's nodes once and then updates them from two sources: the player list gives avatar,
 * name, money and watching state, and the board's seat record gives turn ring, pass overlay and
 * step title. The name label serves both, showing either the player's short name or the title of
 * the current step. Delayed work runs under named schedule keys, so a newer state can cancel what
 * an older one left pending. The ring's countdown is an action instead and is stopped at each new
 * record. The result banner is held by reference, and the lasting banner shares its slot.
 */
#include "games/cards/SeatWidget.h"

#include <algorithm>

#include "core/GameUtils.h"
#include "core/StringUtils.h"
#include "engine/Actions.h"
#include "engine/Clock.h"
#include "engine/SpriteFrameCache.h"
#include "framework/widgets/SmallBannerSprite.h"
#include "games/cards/RoomNodes.h"
#include "games/cards/SeatOverlays.h"
#include "games/cards/SeatRecord.h"
#include "model/PlayerInfo.h"
#include "model/PublicUserProfile.h"

namespace cards {

const engine::Color3B SeatWidget::WATCHING_TINT(139, 141, 145);

namespace {
const char* const kDotsKey = "spectatingDots";
const char* const kHidePassKey = "hidePassOverlay";
const char* const kResultKey = "finishShowResultEffect";
const char* const kWaitingText = "Xin đợi ván mới bắt đầu";
}  // namespace

void SeatWidget::setUp(const RoomValues& room, int seat) {
  moneyType = room.moneyType;
  seatIndex = seat;
  build();
}

void SeatWidget::build() {
  // Comes first because everything below is placed by fractions of the size this picture gives the
  // widget.
  setSpriteFrame("avatar_background.png");
  const engine::Size size = getContentSize();
  const float w = size.width, h = size.height;

  engine::Sprite* frame = spriteOrEmpty("avatar_frame.png");
  frame->setPosition(w / 2, 0.53f * h);
  addChild(frame);
  const engine::Size frameSize = frame->getContentSize();

  avatar = spriteOrEmpty("avatar_0.png");
  avatar->setPosition(frame->getPosition());
  const engine::Size avatarSize = avatar->getContentSize();
  // A picture without a size would divide by zero. The smaller ratio fits the whole avatar in the
  // frame: 200 by 160 in a frame of 100 by 100 gives min(0.5, 0.625) = 0.5.
  if (avatarSize.width > 0 && avatarSize.height > 0)
    avatar->setScale(std::min(frameSize.width / avatarSize.width, frameSize.height / avatarSize.height));
  addChild(avatar);

  nameLabel = engine::Label::createWithTTF("", kRoomFont, 24);
  nameLabel->setPosition(w / 2, 0.9f * h);
  addChild(nameLabel);
  moneyLabel = engine::Label::createWithTTF("", kRoomFont, 24);
  moneyLabel->setPosition(w / 2, 0.15f * h);
  addChild(moneyLabel);

  vipMark = spriteOrEmpty("icon_vip_user.png");
  vipMark->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  vipMark->setPosition(frame->getPosition());
  vipMark->setVisible(false);
  addChild(vipMark);
  ownerMark = spriteOrEmpty("icon_room_owner.png");
  // The mark's right lower corner sits on that of the frame.
  ownerMark->setAnchorPoint(engine::Vec2(1.f, 0.f));
  ownerMark->setPosition(frame->getPositionX() + frameSize.width / 2,
                         frame->getPositionY() - frameSize.height / 2);
  ownerMark->setVisible(false);
  addChild(ownerMark);

  engine::Sprite* ringPicture = spriteOrEmpty("avatar_progress.png");
  turnRing = engine::ProgressTimer::create(ringPicture);
  turnRing->setType(engine::ProgressTimer::Type::RADIAL);
  turnRing->setMidpoint(engine::Vec2(0.5f, 0.5f));
  turnRing->setColor(engine::Color3B(0, 255, 0));
  turnRing->setPosition(w / 2, h / 2);
  turnRing->setPercentage(0);
  addChild(turnRing);

  statusLabel = engine::Label::createWithTTF("", kRoomFont, 42);
  statusLabel->setAnchorPoint(engine::Vec2(0.f, 0.5f));
  statusLabel->setPosition(1.1f * w, h / 2);
  addChild(statusLabel);
  titleLabel = engine::Label::createWithTTF("", kRoomFont, 32);
  titleLabel->setPosition(w / 2, h + titleLabel->getContentSize().height / 2);
  addChild(titleLabel);

  passOverlay = engine::LayerColor::create(engine::Color4B(0, 0, 0, 200), w, h);
  passOverlay->setVisible(false);
  passText = engine::Label::createWithTTF("Bỏ\nLượt", kRoomFont, 38);
  passText->setColor(engine::Color3B(255, 0, 0));
  passText->setPosition(w / 2, h / 2);
  passOverlay->addChild(passText);
  // Order 1 covers the nodes added above with the default order; the result banner goes over it at
  // order 2.
  addChild(passOverlay, 1);
}

std::string SeatWidget::shortName() const {
  PublicUserProfile* profile = getPublicUserProfile();
  return profile ? GameUtils::getShortDisplayString(profile->getPlayerName()) : std::string();
}

PublicUserProfile* SeatWidget::getPublicUserProfile() const {
  return playerInfo ? playerInfo->getUserProfile() : nullptr;
}

void SeatWidget::stopSpectatingDots() {
  unschedule(kDotsKey);
}

void SeatWidget::clearPlayer() {
  stopSpectatingDots();
  setVisible(false);
  playerInfo = nullptr;
  // -1 means no player is shown, so the next one gets avatar and name drawn afresh, even if it is
  // the same player.
  shownPlayerId = -1;
}

void SeatWidget::displayForProfileInfo(PlayerInfo* info, int seat) {
  seatIndex = seat;
  if (info == nullptr || info->getPlayerState() == -1) {
    clearPlayer();
    return;
  }
  setVisible(true);
  PublicUserProfile* profile = info->getUserProfile();
  const int64_t id = profile ? profile->getPlayerId() : 0;
  playerInfo = info;
  // Avatar, name and VIP mark change only with the player. Setting the name on every list would
  // wipe a step title that the name label is showing.
  if (shownPlayerId == -1 || id != shownPlayerId) {
    shownPlayerId = id;
    const int avatarId = profile ? profile->getAvatarId() : 0;
    avatar->setSpriteFrame(format("avatar_%i.png", avatarId));
    nameLabel->setString(shortName());
    const bool chipRoom = moneyType == 0;
    vipMark->setVisible(chipRoom && profile && profile->getVipLevel() >= 1);
  }
  const bool premium = moneyType == 1;
  // Money type 1 shows the Zubo total, any other the chip total; without a profile it is 0.
  const uint64_t money = profile ? (premium ? profile->getTotalZubo() : profile->getTotalChip()) : 0;
  moneyLabel->setString(GameUtils::getShortDisplayMoney(money));
  ownerMark->setVisible(info->isRoomOwner());

  // State 2 is a watching player: the local seat 0 gets the waiting text with running dots, other
  // seats a title and a grey tint. The return keeps the reset below from undoing this.
  if (info->getPlayerState() == 2) {
    if (seatIndex != 0) {
      titleLabel->setString("Đang xem");
      // Needs the title's text set first, since the place depends on its size.
      titleLabel->setPosition(watchingTitlePosition(titleLabel->getContentSize()));
      setColor(WATCHING_TINT);
    } else {
      statusLabel->setString(std::string(kWaitingText) + ".");
      // Lists can arrive while the dots are running; a second schedule would restart the count.
      if (!isScheduled(kDotsKey)) {
        spectatingDots = 0;
        schedule(
            [this](float) {
              // The count runs 0, 1, 2, 0, and one dot is added to it. After the single dot set
              // above, the text shows two dots, three, then one again.
              spectatingDots = (spectatingDots + 1) % 3;
              statusLabel->setString(std::string(kWaitingText) +
                                     std::string(static_cast<size_t>(spectatingDots) + 1, '.'));
            },
            0.3f, kDotsKey);
      }
    }
    return;
  }
  stopSpectatingDots();
  setColor(engine::Color3B::white());
  statusLabel->setString("");
  titleLabel->setString("");
}

void SeatWidget::displayForPlayerCard(const SeatRecord* seat, std::function<void()> onTurnTimeOut) {
  // Stops the previous countdown even when there is no seat, so its time-out can't run any more.
  turnRing->stopAllActions();
  if (seat == nullptr) return;
  onShowSeat(*seat);
  // The flag makes this run once per pass, so the time marks when the pass began. Dropping the
  // pending hide keeps the timer of an earlier pass from taking away the new overlay.
  if (seat->IsIgnoredTurn() && !passMarkerRaised) {
    passMarkerRaised = true;
    passMarkerTime = engine::WallClock::nowSeconds();
    unschedule(kHidePassKey);
    passOverlay->setVisible(true);
  }
  if (seat->isTurn()) {
    const float from = static_cast<float>(seat->getLoadPercent());
    turnRing->setPercentage(from);
    auto callback = std::move(onTurnTimeOut);
    // The ring empties from the load percentage in the remaining seconds: 60 percent and 12 s lose
    // 5 percent a second. A negative time counts as 0. The time-out is captured by value, so it
    // lives as long as the action.
    turnRing->runAction(engine::Sequence::create(
        engine::ProgressFromTo::create(static_cast<float>(std::max(0, seat->getRemainTime())), from, 0.f),
        engine::CallFunc::create([callback] {
          if (callback) callback();
        })));
  } else {
    turnRing->setPercentage(0);
  }
  updateTitle(seat);
  if (passMarkerRaised && !seat->IsIgnoredTurn()) {
    // A pass that ends quickly stays visible long enough to be read. Raised at second 100 and
    // ended at 101, the overlay goes 2 s later; ended at 102, it goes at once.
    if (engine::WallClock::nowSeconds() - passMarkerTime <= 1)
      scheduleOnce([this](float) { turnOffIngoreLayer(); }, 2.f, kHidePassKey);
    else
      turnOffIngoreLayer();
    // Cleared even while the hide is pending, so the next pass counts as new.
    passMarkerRaised = false;
  }
}

void SeatWidget::updateTitle(const SeatRecord* seat) {
  // No seat counts as action 0, which still goes through the game's stepTitle.
  const int action = seat ? seat->getCardAction() : 0;
  if (const char* title = stepTitle(action))
    nameLabel->setString(title);
  else
    nameLabel->setString(shortName());
}

void SeatWidget::turnOffIngoreLayer() {
  unschedule(kHidePassKey);
  passOverlay->setVisible(false);
}

void SeatWidget::resetPlayerState() {
  turnRing->stopAllActions();
  turnRing->setPercentage(0);
  turnOffIngoreLayer();
  passMarkerRaised = false;
  nameLabel->setString(shortName());
  onResetPlayerState();
}

// On seat 2 the title's centre lies half its width beyond a gap of a tenth of the widget: width
// 100 and a title 80 wide give x = -10 - 40 = -50.
engine::Vec2 SeatWidget::watchingTitlePosition(const engine::Size& title) const {
  const engine::Size size = getContentSize();
  if (seatIndex == 2) return {-0.1f * size.width - title.width / 2, size.height / 2};
  return {size.width / 2, -title.height / 2};
}

SeatWidget::BubblePlace SeatWidget::chatBubblePlace() const {
  const engine::Size size = getContentSize();
  BubblePlace place;
  place.at = seatIndex == 2 ? engine::Vec2(0.8f * size.width, 0.7f * size.height)
                            : engine::Vec2(size.width / 2, size.height);
  place.mirrored = seatIndex == 0 || seatIndex == 2 || seatIndex == 3;
  return place;
}

void SeatWidget::showLastingBanner(EFFECT_TYPE effect) {
  if (auto* shown = dynamic_cast<SmallBannerSprite*>(resultBanner.get()))
    if (shown->getResultType() == effect) return;
  // Also cancels the timer of a result banner, which would otherwise remove this one too.
  finishShowResultEffect();
  resultBanner = SmallBannerSprite::create(effect);
  if (!resultBanner) return;
  const engine::Size size = getContentSize();
  resultBanner->setPosition(size.width / 2, size.height / 2);
  addChild(resultBanner.get(), 2);
}

// Works without a banner as well, so callers use it freely before showing a new one.
void SeatWidget::finishShowResultEffect() {
  unschedule(kResultKey);
  if (resultBanner) resultBanner->removeFromParent();
  resultBanner.reset();
}

void SeatWidget::showGameResult(const SeatRecord* seat) {
  finishShowResultEffect();
  // A rank of 0 or less, such as the record's default -1, means no result; the old banner is
  // already gone by then.
  if (seat == nullptr || seat->getRank() <= 0) return;
  // Stops the countdown and hides the pass overlay, so neither runs on under the result.
  resetPlayerState();
  const engine::Size size = getContentSize();
  resultBanner = SmallBannerSprite::create(resultEffect(*seat));
  if (resultBanner) {
    resultBanner->setPosition(size.width / 2, size.height / 2);
    addChild(resultBanner.get(), 2);
    scheduleOnce([this](float) { finishShowResultEffect(); }, resultSeconds(*seat), kResultKey);
  }
  // Only the local seat shows experience, and it does so even when no banner could be created.
  if (seatIndex == 0 && seat->getExp() > 0) SeatOverlays::showExperience(this, seat->getExp(), 28);
}

void SeatWidget::showEmotion(int emotionId) {
  SeatOverlays::showEmotion(this, emotionId);
}

void SeatWidget::showChatMessage(const std::string& text) {
  const BubblePlace place = chatBubblePlace();
  SeatOverlays::BubbleStyle style;
  style.at = place.at;
  style.mirrored = place.mirrored;
  style.wrapHeight = 0;  // long texts wrap within 300 wide, as high as the text needs
  style.textLift = 5;
  SeatOverlays::showChatBubble(this, text, style);
}

}  // namespace cards
