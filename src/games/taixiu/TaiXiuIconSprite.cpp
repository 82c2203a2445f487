/*
 * Draws the current phase of the game on a clock picture and floats short money alerts below it.
 * Each refresh works out the whole look again from the shared record, hiding the dealer and the
 * badge first and then showing what the state calls for, so no phase leaves anything behind. The
 * alerts are separate: they are temporary child labels that fade in and out and remove themselves,
 * untouched by the refresh.
 */
#include "games/taixiu/TaiXiuIconSprite.h"

#include "core/GameUtils.h"
#include "core/StringUtils.h"
#include "engine/Actions.h"
#include "framework/widgets/WidgetStyle.h"
#include "games/taixiu/TaiXiuGamePlay.h"
#include "games/taixiu/TaiXiuNodes.h"
#include "games/taixiu/TaiXiuResult.h"

namespace {
const engine::Color3B kGainColour(0, 255, 0);
const engine::Color3B kLossColour(255, 0, 0);
// The first seconds of the result phase count up on the icon before the badge shows.
constexpr int kResultCountSeconds = 5;
}  // namespace

// The icon is returned autoreleased, so the caller must add it to a parent to keep it. Null when
// init fails.
TaiXiuIconSprite* TaiXiuIconSprite::create(TaiXiuGamePlay* record) {
  auto* icon = new TaiXiuIconSprite();
  if (!icon->init(record)) {
    delete icon;
    return nullptr;
  }
  icon->autorelease();
  return icon;
}

bool TaiXiuIconSprite::init(TaiXiuGamePlay* record) {
  // A missing clock picture falls back to an empty sprite; init fails only when that cannot be
  // built either.
  if (!initWithFrameName("taixiu_clock.png") && !engine::Sprite::init()) return false;
  const engine::Size size = getContentSize();

  countDownLabel_ = engine::Label::createWithBMFont("win_money.fnt", "");
  countDownLabel_->setScale(0.7f);
  countDownLabel_->setPosition(0.5f * size.width, 0.6f * size.height);
  addChild(countDownLabel_, 1);

  statusPlate_ = taixiu::spriteOrEmpty("taixiu_status.png");
  // A factor above 1 puts the plate's centre over the icon's top edge: at a height of 100 it sits
  // at 113.
  statusPlate_->setPosition(0.5f * size.width, 1.13f * size.height);
  addChild(statusPlate_);
  const engine::Size plate = statusPlate_->getContentSize();
  statusLabel_ = engine::Label::createWithTTF("", widgets::kTtfFont, 24);
  statusLabel_->setTextColor(engine::Color4B(0, 0, 0, 255));
  statusLabel_->setPosition(0.5f * plate.width, 0.7f * plate.height);
  statusPlate_->addChild(statusLabel_);

  dealer_ = taixiu::spriteOrEmpty("girl_dealer_small.png");
  dealer_->setPosition(0.5f * size.width, 0.6f * size.height);
  dealer_->setScale(1.5f);
  addChild(dealer_);

  badge_ = taixiu::spriteOrEmpty("text_xiu.png");
  badge_->setPosition(0.5f * size.width, 0.6f * size.height);
  badge_->setVisible(false);
  addChild(badge_);

  record_ = record;
  // Comes last because the refresh touches every child built above. Without a record it returns
  // early and the children stay as they were just built.
  scheduleUpdateGameInfo(record);
  return true;
}

void TaiXiuIconSprite::scheduleUpdateGameInfo(TaiXiuGamePlay* record) {
  record_ = record;
  // A record deleted at log-out no longer matches the held one and is not read; the icon then
  // keeps its last look.
  TaiXiuGamePlay* shown = taixiu::stillHeld(record_);
  if (shown == nullptr) return;
  countDown_ = shown->getCountDownTime();
  dealer_->setVisible(false);
  badge_->setVisible(false);

  bool counting = false, plate = true;
  int shownCount = countDown_;
  const char* status = "";
  switch (shown->getState()) {
    case TAI_XIU_STATE_BETTING:
      // A countdown of 0 still counts. Once it is negative the icon already looks like the
      // balancing phase, although the state stays at betting until an event changes it: 10 seconds
      // received 11 seconds ago give -1.
      counting = countDown_ >= 0;
      status = counting ? kBettingText : kBalancingText;
      dealer_->setVisible(!counting);
      break;
    case TAI_XIU_STATE_BALANCING:
      status = kBalancingText;
      dealer_->setVisible(true);
      break;
    case TAI_XIU_STATE_RESULT: {
      // Seconds since the result, counted up (the countdown runs from maxTime).
      const int64_t sinceResult = static_cast<int64_t>(shown->getMaxTime()) - countDown_;
      status = kResultText;
      // With a maxTime of 15, a countdown of 15 shows 0 and one of 11 shows 4; at 10 the
      // difference is 5, so the number goes and the badge appears.
      counting = sinceResult < kResultCountSeconds;
      shownCount = static_cast<int>(sinceResult);
      if (!counting) {
        badge_->setSpriteFrame(shown->getWinPort() == TAI_XIU_PORT_TAI ? "text_tai.png" : "text_xiu.png");
        badge_->setVisible(true);
      }
      break;
    }
    default:
      // In any other state only the bare clock remains, as the dealer and the badge were hidden
      // above and counting is still false.
      plate = false;
      break;
  }
  countDownLabel_->setVisible(counting);
  if (counting) countDownLabel_->setString(format("%i", shownCount));
  statusPlate_->setVisible(plate);
  statusLabel_->setString(status);
}

void TaiXiuIconSprite::refundMoney(uint64_t amount) {
  createAlertLabel("Cái trả:", amount, true, 0.f);
}

void TaiXiuIconSprite::onReceivedTaiXiuResult(const TaiXiuResult* result) {
  if (result == nullptr) return;
  // The amount carries no sign of its own; isWin chooses the title, the sign and the colour.
  createAlertLabel(result->isWin() ? "Thắng:" : "Thua:", result->getAmount(), result->isWin(), 5.f);
}

// Title and amount are two labels because only the amount is coloured. Both get the same delay and
// so fade together.
void TaiXiuIconSprite::createAlertLabel(const std::string& title, uint64_t amount, bool gain, float delay) {
  const engine::Size size = getContentSize();
  engine::Label* titleLabel = engine::Label::createWithTTF(title, widgets::kTtfFont, 18);
  engine::Label* amountLabel = engine::Label::createWithTTF(
      (gain ? "+" : "-") + GameUtils::convertMoneyToString(amount), widgets::kTtfFont, 18);
  amountLabel->setTextColor(widgets::opaque(gain ? kGainColour : kLossColour));
  // Just below the icon's bottom edge, the two meeting at its centre.
  const float y = -titleLabel->getContentSize().height / 2;
  // Anchoring the title by its right edge and the amount by its left keeps them joined at the
  // centre whatever their lengths.
  titleLabel->setAnchorPoint(engine::Vec2(1.f, 0.5f));
  titleLabel->setPosition(size.width / 2, y);
  amountLabel->setAnchorPoint(engine::Vec2(0.f, 0.5f));
  amountLabel->setPosition(size.width / 2, y);
  addChild(titleLabel, 2);
  addChild(amountLabel, 2);
  playShowLabelEffect(titleLabel, delay);
  playShowLabelEffect(amountLabel, delay);
}

void TaiXiuIconSprite::playShowLabelEffect(engine::Label* label, float delay) {
  // Hidden from the start, or the label would be seen during the delay. A refund alert lasts 0.2 +
  // 3 + 0.2 = 3.4 s; a result alert ends 8.4 s after the result.
  label->setOpacity(0);
  label->runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::FadeIn::create(0.2f),
                                            engine::DelayTime::create(3.f), engine::FadeOut::create(0.2f),
                                            engine::RemoveSelf::create()));
}
