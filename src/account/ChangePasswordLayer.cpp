/*
 * Takes the old password and the new one twice, checks them locally and sends the change.
 * sentPassword links the two halves: buttonAgreeClicked() sets it when the command goes out, and
 * onSuccessChangePassword() writes it to the settings store only if it is still set. Cancelling
 * and succeeding both end in removeThisLayer(), where the closing flag makes the first call the
 * only one that counts and also stops taps and late confirmations.
 */
#include "account/ChangePasswordLayer.h"

#include "account/AccountUi.h"
#include "account/PasswordChangeRules.h"
#include "core/GameUtils.h"
#include "core/GlobalConstant.h"
#include "core/JsonRead.h"
#include "core/NativeHelper.h"
#include "core/StringUtils.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "model/SavedLogin.h"

namespace {

// Positions and sizes in this block are in the panel's unscaled units, like PANEL_WIDTH and
// PANEL_HEIGHT.
constexpr float kBoxWidth = 432.f;
constexpr float kBoxHeight = 70.f;
constexpr float kBoxX = 639.f;
constexpr float kCaptionX = 90.f;
constexpr const char* kTrimmed = " \t\r\n";

}  // namespace

ChangePasswordLayer* ChangePasswordLayer::create() {
  auto* layer = new ChangePasswordLayer();
  if (!layer->init()) {
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

bool ChangePasswordLayer::init() {
  if (!GameBaseLayer::init()) return false;
  // Must come before the touch set-up is used: the callback tells the buttons apart by the
  // pointers createGUI() stores.
  createGUI();
  buttons.listenOn(
      this,
      [this](engine::Node* node) {
        if (node == agreeButton) {
          buttonAgreeClicked();
        } else if (node == cancelButton) {
          buttonCancelClicked();
        }
      },
      [this] { return isVisible() && !closing; });
  return true;
}

void ChangePasswordLayer::createGUI() {
  const engine::Size v = accountui::visibleSize();
  const engine::Vec2 o = accountui::visibleOrigin();
  // The dimming is a square with the longer side, so it covers the screen in either orientation:
  // 1280 x 720 gives 1280 x 1280.
  const float side = v.width > v.height ? v.width : v.height;
  engine::LayerColor* dim = engine::LayerColor::create(engine::Color4B(0, 0, 0, 200), side, side);
  addChild(dim, -1);

  panel = accountui::scale9("bg_messagebox.png", engine::Size(PANEL_WIDTH, PANEL_HEIGHT));
  panel->setPosition(o.x + v.width / 2, o.y + v.height / 2);
  addChild(panel);

  accountui::addLabel(panel, "Đổi mật khẩu", 48, {0.5f, 0.9306f});
  engine::ui::Scale9Sprite* content = accountui::scale9("popup_content.png", engine::Size(1013, 419));
  content->setPosition(0.5f * PANEL_WIDTH, 0.55f * PANEL_HEIGHT);
  panel->addChild(content);
  // One line along the top edge of the content area (y = 419) and one along the bottom (y = 0).
  for (float y : {content->getContentSize().height, 0.f}) {
    engine::Sprite* line = accountui::sprite("popup_horizontal_line.png");
    line->setPosition(content->getContentSize().width / 2, y);
    content->addChild(line);
  }
  // Starts empty; buttonAgreeClicked() fills it with the first error and empties it once the input
  // passes.
  messageLabel = accountui::ttf("", 26, accountui::RED);
  messageLabel->setPosition(511, 521);
  panel->addChild(messageLabel);

  currentBox = createBox("Mật khẩu cũ", "Nhập mật khẩu hiện tại", 434);
  newBox = createBox("Mật khẩu mới", "Nhập mật khẩu mới", 333);
  repeatBox = createBox("Nhập lại mật khẩu", "Nhập lại mật khẩu", 230);

  agreeButton = accountui::sprite("popup_button_yes.png");
  agreeButton->setPosition(306, 72);
  accountui::addLabel(agreeButton, "Đồng ý", 44, {0.5f, 0.55f});
  panel->addChild(agreeButton);
  cancelButton = accountui::sprite("popup_button_no.png");
  cancelButton->setPosition(715, 72);
  accountui::addLabel(cancelButton, "Huỷ bỏ", 44, {0.5f, 0.55f});
  panel->addChild(cancelButton);
  buttons.add(agreeButton);
  buttons.add(cancelButton);

  // Scaling the panel takes its children along, which is why everything above uses unscaled
  // numbers.
  panel->setScale(GlobalConstant::ABSOLUTE_CONTENT_SCALE);
}

// Adds a caption and a password field at the same height. The panel must already exist, since both
// become its children.
engine::ui::EditBox* ChangePasswordLayer::createBox(const char* caption, const char* placeholder, float y) {
  using engine::ui::EditBox;
  engine::Label* label = accountui::ttf(caption, 32);
  label->setAnchorPoint(engine::Vec2(0.f, 0.5f));
  label->setPosition(kCaptionX, y);
  panel->addChild(label);

  EditBox* box =
      EditBox::create(engine::Size(kBoxWidth, kBoxHeight), accountui::scale9("bg_text.png", engine::Size()));
  box->setPosition(engine::Vec2(kBoxX, y));
  box->setPlaceHolder(placeholder);
  box->setPlaceholderFontColor(accountui::GREY);
  box->setPlaceholderFont(accountui::FONT, 30);
  box->setFont(accountui::FONT, 30);
  box->setMaxLength(20);
  box->setInputFlag(EditBox::InputFlag::PASSWORD);
  box->setInputMode(EditBox::InputMode::SINGLE_LINE);
  box->setReturnType(EditBox::KeyboardReturnType::DONE);
  // Makes this layer receive editBoxReturn(), where the text is trimmed. The layer also owns the
  // panel that holds the box.
  box->setDelegate(this);
  box->setName(placeholder);
  panel->addChild(box);
  return box;
}

// Puts the trimmed text back into the box, so buttonAgreeClicked() later reads it without the
// stray blanks or line ends.
void ChangePasswordLayer::editBoxReturn(engine::ui::EditBox* box) {
  if (box) box->setText(trim(box->getText(), kTrimmed));
}

void ChangePasswordLayer::buttonAgreeClicked() {
  GameUtils::playSoundEffect(SFX_SELECT);
  const std::string current = currentBox->getText();
  const std::string fresh = newBox->getText();
  // A null result means the input passed. Otherwise the text is shown and nothing is sent, so the
  // player can correct the fields and try again.
  if (const char* error = passwordchange::firstError(current, fresh, repeatBox->getText())) {
    messageLabel->setString(error);
    return;
  }
  messageLabel->setString("");
  Json::Value params;
  params["oldPass"] = current;
  params["newPass"] = fresh;
  // Remembered here because the boxes can still be edited before the answer comes; what gets saved
  // must be the password that was sent.
  sentPassword = fresh;
  NativeHelper::sendZoneExtensionRequest("zone.changePass", jsonread::writeStyled(params).c_str());
  showLoadingIndicator(false);
}

void ChangePasswordLayer::buttonCancelClicked() {
  GameUtils::playSoundEffect(SFX_SELECT);
  removeThisLayer();
}

void ChangePasswordLayer::onSuccessChangePassword(const char* text) {
  GameBaseLayer::onSuccessChangePassword(text);
  // A confirmation counts only while a password sent from here is waiting and the popup is not
  // closing. Otherwise an empty or outdated password could overwrite the saved one.
  if (sentPassword.empty() || closing) {
    engine::log("ChangePasswordLayer::onSuccessChangePassword: no change of this popup waits; nothing saved");
    return;
  }
  // The saved log-in keeps working with the new password.
  engine::SettingsStore* store = engine::SettingsStore::getInstance();
  store->setProtectedString(savedlogin::KEY_PASSWORD, sentPassword);
  store->flush();
  // Cleared after saving, so a second confirmation finds nothing to store.
  sentPassword.clear();
  // The message goes to the screen underneath because this popup is about to disappear. The parent
  // has to be fetched before the removal; if it is no GameBaseLayer, no message is shown.
  if (auto* screen = dynamic_cast<GameBaseLayer*>(getParent())) screen->showInfoMessage(text ? text : "");
  removeThisLayer();
}

void ChangePasswordLayer::removeThisLayer() {
  if (closing) return;
  closing = true;
  // Removal is put off to the scheduler because this runs inside the layer's own touch and event
  // handlers, and removing it at once could destroy the object while its code is still running.
  scheduleOnce([this](float) { removeFromParentAndCleanup(true); }, 0.f, "close");
}
