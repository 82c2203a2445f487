/*
 * Supplies the common parts of the account screens: background, message strip, text boxes, buttons
 * and the change of scene. The strip must be created before a message is shown or hidden, since
 * both use its sprite and label without a null test. Touches on listed nodes go to
 * onButtonClicked, and a finished text box is trimmed before it goes to afterReturn. The strip and
 * its label are kept in step by giving both the same opacity and actions.
 */
#include "lobby/AuthScreen.h"

#include "core/GameTypes.h"
#include "core/GameUtils.h"
#include "core/GlobalConstant.h"
#include "core/NativeHelper.h"
#include "core/StringUtils.h"
#include "engine/ActionsLook.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouch.h"
#include "engine/Log.h"
#include "engine/Touch.h"

namespace {
constexpr float kBoxWidth = 474.f;
constexpr float kBoxHeight = 68.f;
}  // namespace

void AuthScreen::createBackground() {
  engine::Size size = lobbykit::visibleSize();
  engine::Vec2 origin = lobbykit::visibleOrigin();
  engine::Sprite* background = lobbykit::sprite("bg_authentication.jpg");
  background->setPosition(origin.x + size.width / 2, origin.y + size.height / 2);
  addChild(background, -1);
  // The logo is optional: without one the screen keeps just its background.
  if (engine::Sprite* logo = GameUtils::createGameLogo(GAME_TYPE_TIEN_LEN_MIEN_NAM)) {
    logo->setScale(GlobalConstant::CONTENT_SCALE);
    logo->setPosition(origin.x + 0.2875f * size.width, origin.y + 0.5313f * size.height);
    logo->setName("logo");
    addChild(logo);
  }
}

void AuthScreen::createNotificationStrip(float centreX, float y, float scale) {
  notificationSprite = lobbykit::sprite("bg_notification.png");
  notificationSprite->setAnchorPoint(engine::Vec2(0.f, 0.5f));
  notificationSprite->setScale(scale);
  notificationSprite->setPosition(centreX - notificationSprite->getContentSize().width / 2, y);
  // Created invisible but already in the scene; showing a message only fades it in.
  notificationSprite->setOpacity(0);
  addChild(notificationSprite);
  notificationLabel = lobbykit::ttf("", 30, lobbykit::YELLOW);
  notificationLabel->setAnchorPoint(engine::Vec2(0.f, 0.5f));
  // The label is a child of the strip, so this position is counted from the strip's own corner.
  notificationLabel->setPosition(20.f, notificationSprite->getContentSize().height / 2);
  notificationLabel->setOpacity(0);
  notificationSprite->addChild(notificationLabel);
}

engine::ui::EditBox* AuthScreen::createEditBox(const engine::Vec2& position, const std::string& placeholder,
                                               bool password, float fontSize) {
  using engine::ui::EditBox;
  const engine::Size size(kBoxWidth * GlobalConstant::CONTENT_SCALE,
                          kBoxHeight * GlobalConstant::CONTENT_SCALE);
  EditBox* box = EditBox::create(size, lobbykit::scale9("bg_text.png"));
  box->setPosition(position);
  box->setPlaceHolder(placeholder);
  box->setPlaceholderFontColor(lobbykit::GREY);
  box->setPlaceholderFont(lobbykit::FONT, 30);
  box->setFont(lobbykit::FONT, fontSize);
  box->setInputFlag(password ? EditBox::InputFlag::PASSWORD : EditBox::InputFlag::SENSITIVE);
  box->setInputMode(EditBox::InputMode::SINGLE_LINE);
  // The same 20 as the upper limit in AccountRules.cpp; change them together, or the box cuts off
  // input that the rules would accept.
  box->setMaxLength(20);
  box->setReturnType(EditBox::KeyboardReturnType::DONE);
  box->setDelegate(this);
  // The placeholder doubles as the node's name, so rewording it also changes the name by which the
  // box can be found.
  box->setName(placeholder);
  addChild(box);
  return box;
}

// The button is neither placed nor added to the touch list here; both are left to the caller.
engine::Sprite* AuthScreen::createButton(const std::string& picture, const std::string& text) {
  engine::Sprite* button = lobbykit::sprite(picture);
  button->setScale(GlobalConstant::CONTENT_SCALE);
  lobbykit::addCentredLabel(button, text, 35);
  addChild(button);
  return button;
}

void AuthScreen::createTouchListener() {
  touchList.listenOn(this, [this](engine::Node* node) { onButtonClicked(node); });
}

void AuthScreen::showNotificationMessage(const std::string& text) {
  // Resets a message still on screen, so the new one fades in from zero instead of running beside
  // the old fade.
  hiddenNotificationMessage();
  notificationLabel->setString(text);
  notificationSprite->runAction(engine::FadeIn::create(0.5f));
  notificationLabel->runAction(engine::FadeIn::create(0.5f));
  // A message also ends the wait, so the loading indicator does not stay over it.
  closeLoadingIndicator(false);
}

void AuthScreen::hiddenNotificationMessage() {
  // Actions stop first, since a fade still running would raise the opacity again after it was set
  // to 0.
  notificationSprite->stopAllActions();
  notificationLabel->stopAllActions();
  notificationSprite->setOpacity(0);
  notificationLabel->setOpacity(0);
}

void AuthScreen::editBoxEditingDidBegin(engine::ui::EditBox*) {
  engine::log("%s::editBoxEditingDidBegin", typeName());
}
void AuthScreen::editBoxEditingDidEnd(engine::ui::EditBox*) {
  engine::log("%s::editBoxEditingDidEnd", typeName());
}
void AuthScreen::editBoxTextChanged(engine::ui::EditBox*, const std::string&) {
  // The text may be a password: only the step is logged.
  engine::log("%s::editBoxTextChanged", typeName());
}

void AuthScreen::editBoxReturn(engine::ui::EditBox* box) {
  // The trimmed text is written back before the hook runs, so afterReturn reads it without outer
  // blanks. This covers password boxes too; blanks inside the text stay.
  box->setText(trim(box->getText(), " \t\r\n"));
  afterReturn(box);
}

void AuthScreen::fadeTo(engine::Scene* scene) {
  replaceRunningScene(scene, FADE_SECONDS);
}

void AuthScreen::trackScreen(const char* name) {
  NativeHelper::updateTrackingScreenViewName(name);
}
