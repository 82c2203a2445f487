/*
 * Turns a pushed JSON text into a banner that removes itself. showFromGameEvent parses the text
 * into a local PushInfo, create builds the layer from it, and the action started in initWith then
 * runs the banner's whole life, so no caller has to close it. The record can go out of scope at
 * once because the label is given the body during the build.
 */
#include "framework/widgets/PushMessageLayer.h"

#include "core/CJsonSerializer.h"
#include "core/GameUtils.h"
#include "core/GlobalConstant.h"
#include "engine/ActionsComposite.h"
#include "engine/ActionsInstant.h"
#include "engine/ActionsTransform.h"
#include "engine/Director.h"
#include "engine/LayerColor.h"
#include "engine/SpriteFrameCache.h"
#include "framework/GameBaseLayer.h"
#include "framework/widgets/PushInfo.h"

PushMessageLayer* PushMessageLayer::create(const PushInfo* info) {
  auto* layer = new PushMessageLayer();
  if (!layer->initWith(info)) {
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

bool PushMessageLayer::initWith(const PushInfo* info) {
  if (info == nullptr || !engine::Layer::init()) return false;
  engine::Director* director = engine::Director::getInstance();
  const engine::Size visible = director->getVisibleSize();
  const engine::Vec2 origin = director->getVisibleOrigin();
  // The picture is only measured, not shown: its scaled height becomes the height of the banner
  // and of the slide.
  const auto bannerPicture = engine::SpriteFrameCache::getInstance()->getOriginalSize("lobby_banner.png");
  if (!bannerPicture) return false;
  const float height = bannerPicture->height * GlobalConstant::ABSOLUTE_CONTENT_SCALE;

  banner_ = engine::LayerColor::create(engine::Color4B(0, 0, 0, 200), visible.width, height);
  banner_->setPosition(origin.x, origin.y + visible.height);  // just out of sight
  addChild(banner_);
  // The text box is as large as the banner, so the body is centred both ways within it.
  body_ =
      engine::Label::createWithSystemFont(info->getBody(), "Arial", 28, engine::Size(visible.width, height),
                                          engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
  body_->setPosition(visible.width / 2, height / 2);
  banner_->addChild(body_);

  // The layer itself moves and the banner rides along. The two moves are relative and cancel out:
  // down by the height, a wait, then up by the same height, 4.6 seconds in all before the layer
  // removes itself.
  runAction(engine::Sequence::create(engine::MoveBy::create(SLIDE_SECONDS, engine::Vec2(0, -height)),
                                     engine::DelayTime::create(SHOW_SECONDS),
                                     engine::MoveBy::create(SLIDE_SECONDS, engine::Vec2(0, height)),
                                     engine::RemoveSelf::create()));
  GameUtils::playSoundEffect(SFX_PUSH2);
  return true;
}

void PushMessageLayer::showFromGameEvent(GameBaseLayer* screen, const char* text) {
  // Without a screen there is nowhere to show a banner or an error, so the text is not even
  // parsed.
  if (screen == nullptr) return;
  PushInfo info;
  if (!CJsonSerializer::Deserialize(&info, text)) {
    screen->showSystemErrorAndLogOut(-1, "onReceivedPushNotification");
    return;
  }
  // If the banner cannot be built, the push is dropped quietly; only unreadable text leads to the
  // error.
  if (PushMessageLayer* banner = create(&info)) screen->addChild(banner, Z_ORDER);
}
