/*
 * Carries a grant of money from the event text to a popup that removes itself on OK.
 * showFromGameEvent parses the text into a local record, and the popup copies what it shows, so
 * the record may end with the call. initWith builds the dimmed background, the box and its
 * contents, then starts the growth and the sound, reports the held mission to the hook and finally
 * listens for touches. The hook is shared by all popups, and without one the mission step is
 * skipped.
 */
#include "framework/widgets/AddMoneyBoxLayer.h"

#include <algorithm>

#include "core/CJsonSerializer.h"
#include "core/GameUtils.h"
#include "core/GlobalConstant.h"
#include "engine/ActionsComposite.h"
#include "engine/ActionsTransform.h"
#include "engine/Director.h"
#include "engine/LayerColor.h"
#include "framework/GameBaseLayer.h"
#include "framework/widgets/AddMoneyInfo.h"
#include "framework/widgets/PopupFrame.h"
#include "framework/widgets/WidgetStyle.h"

namespace {

// A function-local static is built on first use, so the hook can be installed at any point of the
// start-up.
std::function<void(IJsonSerializable*)>& missionOutOfDateMarker() {
  static std::function<void(IJsonSerializable*)> marker;
  return marker;
}

}  // namespace

void AddMoneyBoxLayer::setMissionOutOfDateMarker(std::function<void(IJsonSerializable* mission)> marker) {
  missionOutOfDateMarker() = std::move(marker);
}

AddMoneyBoxLayer* AddMoneyBoxLayer::create(const AddMoneyInfo* info) {
  auto* layer = new AddMoneyBoxLayer();
  if (!layer->initWith(info)) {
    // The layer has not been autoreleased yet, so a failed one is deleted directly.
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

bool AddMoneyBoxLayer::initWith(const AddMoneyInfo* info) {
  if (info == nullptr || !engine::Layer::init()) return false;
  engine::Director* director = engine::Director::getInstance();
  const engine::Size visible = director->getVisibleSize();
  // A square with the longer side covers the screen in both directions: 1280 by 720 gives a square
  // of 1280.
  const float side = std::max(visible.width, visible.height);
  auto* dim = engine::LayerColor::create(engine::Color4B(0, 0, 0, 150), side, side);
  dim->setPosition(0, 0);
  addChild(dim, -1);

  box_ = engine::ui::Scale9Sprite::createWithSpriteFrameName("bg_messagebox.png");
  if (!box_) return false;
  box_->setContentSize(engine::Size(BOX_WIDTH, BOX_HEIGHT));
  box_->setPosition(widgets::visibleCentre());
  addChild(box_);
  const float w = BOX_WIDTH;
  const float h = BOX_HEIGHT;
  const float top = GlobalConstant::MESSAGE_BOX_TOP_ALIGN;
  const float bottom = GlobalConstant::MESSAGE_BOX_BOTTOM_ALIGN;
  if (!widgets::addContentPanelInsideMargins(box_, engine::Size(w, h))) return false;

  light_ = engine::Sprite::createWithSpriteFrameName("rotate_light_yellow.png");
  moneyBag_ = engine::Sprite::createWithSpriteFrameName(
      info->getMoneyType() == MONEY_TYPE_ZUBO ? "moneybag_zubo.png" : "moneybag_chip.png");
  if (!light_ || !moneyBag_) return false;
  light_->setScale(2.5f);
  light_->setPosition(w / 2, h / 2);
  light_->runAction(engine::RepeatForever::create(engine::RotateBy::create(LIGHT_TURN_SECONDS, 360.f)));
  box_->addChild(light_);
  moneyBag_->setScale(1.5f);
  moneyBag_->setPosition(w / 2, h / 2);
  box_->addChild(moneyBag_);

  amount_ = engine::Label::createWithBMFont("add_money.fnt",
                                            "+" + GameUtils::convertMoneyToString(info->getAmount()));
  amount_->setPosition(0.5f * w, 0.3f * h);
  box_->addChild(amount_);

  title_ = widgets::createText(info->getTitle(), 50);
  title_->setTextColor(widgets::opaque(widgets::kYellow));
  // Centres the title in the top margin: a margin of 100 puts it at 619.2 - 50 = 569.2.
  title_->setPosition(w / 2, h - top / 2);
  box_->addChild(title_);
  // The wrapped text gets an area of about 696 by 279 that spans heights 251 to 529 in the box. It
  // starts at the top and so grows down towards the amount, which is centred at about 186.
  message_ = engine::Label::createWithTTF(info->getMessage(), widgets::kTtfFont, 42,
                                          engine::Size(0.8f * w, 0.45f * h), engine::TextHAlignment::CENTER,
                                          engine::TextVAlignment::TOP);
  message_->setPosition(0.5f * w, 0.63f * h);
  box_->addChild(message_);

  okButton_ = widgets::createPopupButton("popup_button_yes.png", "OK");
  if (!okButton_) return false;
  okButton_->setPosition(w / 2, bottom / 2);
  box_->addChild(okButton_);
  buttons_.add(okButton_);

  // Scaling the box makes its children grow with it, from half the final size.
  box_->setScale(0.5f * GlobalConstant::CONTENT_SCALE);
  box_->runAction(engine::ScaleTo::create(GROW_SECONDS, GlobalConstant::CONTENT_SCALE));
  GameUtils::playSoundEffect(SFX_BONUS);

  // Reached only when the popup was built completely; a missing picture returns earlier and leaves
  // the mission unmarked.
  if (IJsonSerializable* mission = GameBaseLayer::getMission()) {
    if (missionOutOfDateMarker()) missionOutOfDateMarker()(mission);
  }

  buttons_.listenOn(this, [this](engine::Node*) {
    GameUtils::playSoundEffect(SFX_SELECT);
    // Must stay the last step: removal can release the last reference to this layer, after which
    // its members are gone.
    removeFromParentAndCleanup(true);
  });
  return true;
}

void AddMoneyBoxLayer::showFromGameEvent(GameBaseLayer* screen, const char* text) {
  if (screen == nullptr) return;
  AddMoneyInfo info;
  if (CJsonSerializer::Deserialize(&info, text)) {
    // A null popup is skipped, and the screen still goes on to close its indicator.
    if (AddMoneyBoxLayer* popup = create(&info)) screen->addChild(popup, Z_ORDER);
  } else {
    engine::log("AddMoneyBoxLayer: unreadable money grant");
  }
  screen->closeLoadingIndicator(false);
}
