/*
 * Scrolls the held announcements through a bar as one long line of text. startOrRequest() either
 * shows them or asks the server, and show() joins them, measures the line and starts the endless
 * loop. create() has to run first, because it makes the bar and label that the rest works on.
 */
#include "framework/lobbykit/AnnouncementTicker.h"

#include <string>
#include <vector>

#include "core/GlobalConstant.h"
#include "core/NativeHelper.h"
#include "engine/ActionsComposite.h"
#include "engine/ActionsInstant.h"
#include "engine/ActionsTransform.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "framework/GameBaseLayer.h"
#include "framework/lobbykit/Annoucement.h"
#include "framework/lobbykit/LobbyUi.h"

namespace lobbykit {

namespace {
constexpr float kPointsPerSecond = 100.f;
}

void AnnouncementTicker::create(engine::Node* parent, float x, float top) {
  bar = sprite("bar_notification.png");
  bar->setScale(GlobalConstant::ABSOLUTE_CONTENT_SCALE);
  bar->setAnchorPoint(engine::Vec2(0.5f, 1.f));
  bar->setPosition(x, top);
  parent->addChild(bar);
  label = ttf("", 32);
  // Anchored at its left edge, so the label's x is where the text begins.
  label->setAnchorPoint(engine::Vec2(0.f, 0.5f));
  bar->addChild(label);
  resetPosition();
}

void AnnouncementTicker::startOrRequest() {
  auto* announcements = dynamic_cast<Annoucement*>(GameBaseLayer::getAnnoucement());
  if (announcements && !announcements->isOutOfDate()) {
    show();
  } else {
    NativeHelper::sendZoneExtensionRequest("zone.getAnnoucements");
  }
}

void AnnouncementTicker::show() {
  auto* announcements = dynamic_cast<Annoucement*>(GameBaseLayer::getAnnoucement());
  if (!announcements || !label) return;
  const std::vector<AnnoucementItem*> items = announcements->getListItems();
  if (items.empty()) return;
  std::string text;
  for (const AnnoucementItem* item : items) text += item->getContent() + "     ";
  // Ends the earlier loop, or two moves would push the label at once.
  label->stopAllActions();
  label->setString(text);
  resetPosition();
  // Measured after the new text is set. A 600 point text and a 1280 point window give 1880 points,
  // which take 18.8 s, so the speed is the same for any length.
  const float distance = label->getContentSize().width + engine::Director::getInstance()->getWinSize().width;
  // The callback holds this ticker, so the ticker must live as long as the label runs.
  label->runAction(engine::RepeatForever::create(engine::Sequence::create(
      engine::MoveBy::create(distance / kPointsPerSecond, engine::Vec2(-distance, 0)),
      engine::CallFunc::create([this] { resetPosition(); }))));
}

void AnnouncementTicker::resetPosition() {
  if (label) label->setPosition(bar->getContentSize().width, bar->getContentSize().height / 2);
}

}  // namespace lobbykit
