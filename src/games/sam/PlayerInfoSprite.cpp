/*
 * Fits the shared seat widget to the Sâm table. The announcement marker is built once at creation
 * and then shown or hidden as seat records arrive, while the overridden hooks supply titles,
 * effects and places by action or seat index. Showing and resetting a seat use the marker without
 * a null test, so a widget must come from create().
 */
#include "games/sam/PlayerInfoSprite.h"

#include "engine/Actions.h"
#include "framework/widgets/SmallBannerSprite.h"
#include "games/cards/RoomNodes.h"
#include "games/sam/CommonConstant.h"

namespace Sam {

namespace {
constexpr uint8_t kMarkerOpacity = 80;
constexpr float kBob = 0.3f;
}  // namespace

PlayerInfoSprite* PlayerInfoSprite::create(const cards::RoomValues& room, int seatIndex) {
  PlayerInfoSprite* widget = cards::SeatWidget::create<PlayerInfoSprite>(room, seatIndex);
  // Runs after the shared creation because the marker takes its size from the finished widget.
  if (widget) widget->buildAnnouncementMarker();
  return widget;
}

void PlayerInfoSprite::buildAnnouncementMarker() {
  const engine::Size size = getContentSize();
  const float w = size.width, h = size.height;
  announcementMarker = engine::LayerColor::create(engine::Color4B(0, 0, 0, kMarkerOpacity), w, h);
  announcementMarker->setVisible(false);
  addChild(announcementMarker, 1);

  // Stays 0 when no banner could be made; the arrows then stand close round the centre.
  float bannerHalf = 0;
  if (SmallBannerSprite* banner = SmallBannerSprite::create(EFFECT_BAOSAM)) {
    banner->setPosition(w / 2, h / 2);
    announcementMarker->addChild(banner);
    bannerHalf = banner->getContentSize().height / 2;
  }
  // The arrows point at the banner from above and below and bob away from it for ever.
  for (int side : {1, -1}) {
    // side is 1 for the arrow above and -1 for the flipped one below. With a banner half height of
    // 20 and an arrow 40 high, the offset from the centre is 20 + 12 = 32.
    engine::Sprite* arrow = cards::spriteOrEmpty("fx_arrow.png");
    const float arrowHeight = arrow->getContentSize().height;
    if (side < 0) arrow->setFlippedY(true);
    arrow->setPosition(w / 2, h / 2 + static_cast<float>(side) * (bannerHalf + 0.3f * arrowHeight));
    announcementMarker->addChild(arrow);
    const engine::Vec2 away(0, static_cast<float>(side) * arrowHeight / 2);
    // The second move is the exact opposite of the first, so each 0.6 second cycle ends where it
    // began and the arrow doesn't drift.
    arrow->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::MoveBy::create(kBob, away), engine::MoveBy::create(kBob, engine::Vec2(-away.x, -away.y)))));
  }
}

bool PlayerInfoSprite::showsPlayingTitle(int cardAction) const {
  return cardAction == ACTION_LEAD_TURN || cardAction == ACTION_FOLLOW_TURN;
}

EFFECT_TYPE PlayerInfoSprite::resultEffect(const cards::SeatRecord& seat) const {
  return CommonConstant::getEffectType(seat.getRank(), seat.getCardAction(), seat.getPerfectType());
}

// Seat 2 has the title on its right and seat 3 on its left, a tenth of the widget's width away;
// any other seat has it directly below.
engine::Vec2 PlayerInfoSprite::watchingTitlePosition(const engine::Size& title) const {
  const engine::Size size = getContentSize();
  switch (getSeatIndex()) {
    case 2:
      return {1.1f * size.width + title.width / 2, size.height / 2};
    case 3:
      return {-0.1f * size.width - title.width / 2, size.height / 2};
    default:
      return {size.width / 2, -title.height / 2};
  }
}

cards::SeatWidget::BubblePlace PlayerInfoSprite::chatBubblePlace() const {
  const engine::Size size = getContentSize();
  BubblePlace place;
  switch (getSeatIndex()) {
    case 2:
      place.at = engine::Vec2(0.8f * size.width, 0.7f * size.height);
      break;
    case 3:
      place.at = engine::Vec2(0.5f * size.width, 0.7f * size.height);
      break;
    default:
      place.at = engine::Vec2(size.width / 2, size.height);
      break;
  }
  // Seat 1 shares the default place above but is the one seat whose bubble isn't mirrored.
  place.mirrored = getSeatIndex() != 1;
  return place;
}

void PlayerInfoSprite::onShowSeat(const cards::SeatRecord& seat) {
  if (seat.IsIgnoredTurn()) {
    // An ignored turn with any other action leaves the overlay's text as it was.
    if (seat.getCardAction() == ACTION_DECLINE_SAM)
      getPassText()->setString("Huỷ\nbáo");
    else if (seat.getCardAction() == ACTION_PASS)
      getPassText()->setString("Bỏ\nlượt");
  }
  // A record of another type casts to null, which hides the marker.
  const auto* record = dynamic_cast<const PlayerCard*>(&seat);
  announcementMarker->setVisible(record != nullptr && record->isSamAnnoucement());
}

void PlayerInfoSprite::onResetPlayerState() {
  finishShowResultEffect();
  announcementMarker->setVisible(false);
}

void PlayerInfoSprite::showEndWith2(const PlayerCard*) {
  showLastingBanner(EFFECT_THOIHAI);
}

}  // namespace Sam
