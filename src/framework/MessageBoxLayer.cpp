/*
 * Builds a modal box with one or two buttons and runs the caller's action when one is tapped.
 * create() hands over to initWith(), which lays out the box, starts the slide and registers the
 * buttons with the touch list. Taps come back through its callback to buttonYesClicked() or
 * buttonNoClicked(), and both end in runOnParentAndClose(). The actions run on the parent because
 * the popup's own actions stop when it is removed.
 */
#include "framework/MessageBoxLayer.h"

#include <algorithm>

#include "core/Effects.h"
#include "core/GameUtils.h"
#include "core/GlobalConstant.h"
#include "engine/Action.h"
#include "engine/ActionsTransform.h"
#include "engine/Director.h"
#include "engine/Ease.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouch.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "framework/widgets/PopupFrame.h"

namespace {

constexpr const char* kFont = "UTM FacebookR K&T.ttf";

}  // namespace

MessageBoxLayer* MessageBoxLayer::create(const char* title, const char* message, engine::Node* target,
                                         engine::FiniteTimeAction* okAction, const char* okText,
                                         engine::FiniteTimeAction* cancelAction, const char* cancelText) {
  auto* popup = new MessageBoxLayer();
  // A failed initWith() may already have retained the actions. The destructor releases whichever
  // were stored, so deleting the half-built popup balances the count.
  if (!popup->initWith(title, message, target, okAction, okText, cancelAction, cancelText)) {
    delete popup;
    return nullptr;
  }
  popup->autorelease();
  return popup;
}

MessageBoxLayer::~MessageBoxLayer() {
  if (okAction_) okAction_->release();
  if (cancelAction_) cancelAction_->release();
}

// Null only when the picture is missing; without a label the button still works, just with no
// text. The label sits a little above the middle, at 0.55 of the button's height.
engine::Sprite* MessageBoxLayer::makeButton(const char* picture, const char* text) {
  engine::Sprite* button = engine::Sprite::createWithSpriteFrameName(picture);
  if (!button) return nullptr;
  engine::Label* label = engine::Label::createWithTTF(text, kFont, 44);
  if (label) {
    const engine::Size size = button->getContentSize();
    label->setPosition(size.width / 2, 0.55f * size.height);
    button->addChild(label);
  }
  return button;
}

bool MessageBoxLayer::initWith(const char* title, const char* message, engine::Node* target,
                               engine::FiniteTimeAction* okAction, const char* okText,
                               engine::FiniteTimeAction* cancelAction, const char* cancelText) {
  if (!engine::Layer::init()) return false;
  // Kept for the popup's whole life, so that they can still run after it has gone.
  okAction_ = okAction;
  if (okAction_) okAction_->retain();
  cancelAction_ = cancelAction;
  if (cancelAction_) cancelAction_->retain();
  target_ = target;

  engine::Director* director = engine::Director::getInstance();
  const engine::Size visible = director->getVisibleSize();
  const engine::Vec2 origin = director->getVisibleOrigin();
  const engine::Vec2 centre(origin.x + visible.width / 2, origin.y + visible.height / 2);

  // A square of the longer visible side covers the screen in both directions.
  const float side = std::max(visible.width, visible.height);
  dim_ = engine::LayerColor::create(engine::Color4B(0, 0, 0, 150), side, side);
  if (!dim_) return false;
  dim_->setPosition(0, 0);
  addChild(dim_, -1);

  box_ = engine::ui::Scale9Sprite::createWithSpriteFrameName("bg_messagebox.png");
  if (!box_) return false;
  box_->setContentSize(engine::Size(BOX_WIDTH, BOX_HEIGHT));
  box_->setPosition(centre);
  addChild(box_);
  const float w = BOX_WIDTH;
  const float h = BOX_HEIGHT;

  const float top = GlobalConstant::MESSAGE_BOX_TOP_ALIGN;
  const float bottom = GlobalConstant::MESSAGE_BOX_BOTTOM_ALIGN;
  if (!widgets::addContentPanelInsideMargins(box_, engine::Size(w, h))) return false;

  engine::Label* titleLabel = engine::Label::createWithTTF(title ? title : "", kFont, 50);
  if (titleLabel) {
    titleLabel->setPosition(w / 2, h - top / 2);
    box_->addChild(titleLabel);
  }
  // The message wraps inside a block of about 696 by 279 points (0.8 of 870.4 and 0.45 of 619.2),
  // centred both ways.
  engine::Label* messageLabel =
      engine::Label::createWithTTF(message ? message : "", kFont, 42, engine::Size(0.8f * w, 0.45f * h),
                                   engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
  if (messageLabel) {
    messageLabel->setPosition(w / 2, 0.55f * h);
    box_->addChild(messageLabel);
  }

  okButton_ = makeButton("popup_button_yes.png", okText ? okText : "OK");
  if (!okButton_) return false;
  box_->addChild(okButton_);
  // The action decides whether there is a second button, not the text. With two buttons, cancel
  // stands at x 217.6 and OK at 652.8; alone, OK stands in the middle at 435.2.
  if (cancelAction_) {
    cancelButton_ = makeButton("popup_button_no.png", cancelText ? cancelText : "Không");
    if (!cancelButton_) return false;
    box_->addChild(cancelButton_);
    okButton_->setPosition(0.75f * w, bottom / 2);
    cancelButton_->setPosition(0.25f * w, bottom / 2);
    buttons_.add(cancelButton_);
  } else {
    okButton_->setPosition(0.5f * w, bottom / 2);
  }
  buttons_.add(okButton_);

  box_->setScale(GlobalConstant::CONTENT_SCALE);
  // Replaces the centre position set above with a start off the left edge. The scale has to be set
  // first because the bounding box includes it: at scale 1 the box starts at x -870.4.
  box_->setPosition(-box_->getBoundingBox().size.width, centre.y);
  engine::Action* slide = engine::EaseElasticOut::create(engine::MoveTo::create(0.5f, centre), 0.3f);
  // isOpening() finds the slide by this tag; without it taps would count at once.
  slide->setTag(TAG_OPEN_ACTION);
  box_->runAction(slide);
  GameUtils::playSoundEffect(SFX_POPUP_OPEN);

  // Taps are ignored while the box slides in.
  buttons_.listenOn(
      this,
      [this](engine::Node* button) {
        if (button == okButton_) {
          buttonYesClicked();
        } else if (button == cancelButton_) {
          buttonNoClicked();
        }
      },
      [this] { return !isOpening(); });
  return true;
}

bool MessageBoxLayer::isOpening() const {
  // The engine drops an action once it is done, so a missing tag means that the slide has ended.
  return box_->getActionByTag(TAG_OPEN_ACTION) != nullptr;
}

void MessageBoxLayer::runOnParentAndClose(engine::FiniteTimeAction* action) {
  retain();  // removal below may drop the last reference
  // Must come before the removal, since getParent() is null afterwards. A popup without a parent
  // closes without running the action, and a null action only closes.
  if (action && getParent()) getParent()->runAction(action);
  GameUtils::playSoundEffect(SFX_POPUP_CLOSE);
  removeFromParentAndCleanup(true);
  // Balances the retain() above, but leaves the release to the pool, so the popup is still alive
  // while the touch callback that led here returns.
  autorelease();
}

void MessageBoxLayer::buttonYesClicked() {
  runOnParentAndClose(okAction_);
}

void MessageBoxLayer::buttonNoClicked() {
  runOnParentAndClose(cancelAction_);
}
