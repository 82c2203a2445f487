/*
 * Makes a text button with an attention sign above it that starts hidden. Disabling the button
 * hides the sign, and enabling it does not bring the sign back. If the sign's picture is missing,
 * the button is still made and requests to show the sign do nothing.
 */
#include "framework/widgets/ButtonSprite.h"

#include "core/CommonWidgets.h"
#include "core/GameUtils.h"
#include "framework/widgets/WidgetStyle.h"

ButtonSprite* ButtonSprite::create(const char* frameName, const char* text) {
  auto* button = new ButtonSprite();
  if (!button->initWith(frameName, text)) {
    delete button;
    return nullptr;
  }
  button->autorelease();
  return button;
}

bool ButtonSprite::initWith(const char* frameName, const char* text) {
  if (frameName == nullptr || !initWithFrameName(frameName)) return false;
  const engine::Size size = getContentSize();
  label_ = engine::Label::createWithTTF(text ? text : "", widgets::kTtfFont, 32);
  label_->setPosition(size.width / 2, 0.55f * size.height);
  addChild(label_);
  activeSign_ = CommonWidgets::createActiveSignSprite();
  if (activeSign_) {
    // The sign's centre lies one full sign height above the button: for heights 80 and 30 it is at
    // 110, leaving a gap of 15.
    activeSign_->setPosition(size.width / 2, size.height + activeSign_->getContentSize().height);
    activeSign_->setVisible(false);
    addChild(activeSign_);
  } else {
    engine::log("ButtonSprite: no attention sign picture");
  }
  return true;
}

void ButtonSprite::setIsEnable(bool enabled) {
  enabled_ = enabled;
  GameUtils::applyColorEffect(this, enabled ? widgets::kReleasedTint : widgets::kPressedTint);
  if (!enabled) setShowActiveSign(false);
}

// The enabled state is not consulted, so a call after disabling shows the sign again.
void ButtonSprite::setShowActiveSign(bool show) {
  if (activeSign_) activeSign_->setVisible(show);
}

void ButtonSprite::setButtonName(const std::string& name) {
  label_->setString(name);
}
