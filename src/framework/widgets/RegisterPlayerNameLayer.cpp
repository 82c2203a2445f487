/*
 * Shows a dialog that asks for a display name, checks it locally and passes it to a delegate. A
 * press on the button runs the name rules: a failure shows as a notice in the dialog, a pass opens
 * the loading indicator and calls the delegate. A later error comes back through
 * onErrorWhileRegisterPlayerName and ends in the same showNotice, which also closes the indicator.
 * The dialog does not remove itself after a submission. Other code reaches it through the two
 * hooks set by installInto.
 */
#include "framework/widgets/RegisterPlayerNameLayer.h"

#include "core/GameUtils.h"
#include "core/GlobalConstant.h"
#include "core/StringUtils.h"
#include "engine/ActionsLook.h"
#include "engine/Director.h"
#include "framework/ScreenFactory.h"
#include "framework/widgets/PlayerNameRules.h"
#include "framework/widgets/PopupFrame.h"
#include "framework/widgets/WidgetStyle.h"

RegisterPlayerNameLayer* RegisterPlayerNameLayer::create(RegisterNameDelegate* delegate) {
  auto* dialog = new RegisterPlayerNameLayer();
  // The layer's own init must succeed before initWith adds children to it.
  if (!dialog->init() || !dialog->initWith(delegate)) {
    delete dialog;
    return nullptr;
  }
  dialog->autorelease();
  return dialog;
}

void RegisterPlayerNameLayer::installInto(ScreenFactory& factory) {
  factory.createRegisterPlayerNameLayer = [](RegisterNameDelegate* delegate) -> engine::Node* {
    return create(delegate);
  };
  // The factory hands dialogs around as plain nodes, so the type is checked here; null or another
  // kind of node is ignored.
  factory.onErrorWhileRegisterPlayerName = [](engine::Node* dialog, const char* text) {
    if (auto* nameDialog = dynamic_cast<RegisterPlayerNameLayer*>(dialog))
      nameDialog->onErrorWhileRegisterPlayerName(text);
  };
}

bool RegisterPlayerNameLayer::init() {
  return engine::Layer::init();
}

bool RegisterPlayerNameLayer::initWith(RegisterNameDelegate* delegate) {
  // A plain pointer that is not owned: it may be null, but otherwise has to stay valid as long as
  // the dialog can be clicked.
  delegate_ = delegate;
  engine::Director* director = engine::Director::getInstance();
  const engine::Size visible = director->getVisibleSize();
  const engine::Vec2 origin = director->getVisibleOrigin();
  addChild(widgets::createDim(200), -1);

  box_ = engine::ui::Scale9Sprite::createWithSpriteFrameName("bg_messagebox.png");
  if (!box_) return false;
  box_->setContentSize(engine::Size(BOX_WIDTH, BOX_HEIGHT));
  box_->setPosition(widgets::visibleCentre());
  // Scaling the box scales all its children, so the layout below works in unscaled box units.
  box_->setScale(GlobalConstant::CONTENT_SCALE);
  addChild(box_);
  const float w = BOX_WIDTH;
  const float h = BOX_HEIGHT;

  engine::Label* title = widgets::createText("Chọn tên hiển thị", 48);
  title->setPosition(w / 2, 0.9306f * h);
  box_->addChild(title);
  engine::ui::Scale9Sprite* panel =
      widgets::addContentPanel(box_, engine::Size(1013, 419), engine::Vec2(w / 2, 0.55f * h));
  if (!panel) return false;
  const engine::Size panelSize = panel->getContentSize();
  const engine::Vec2 left(0.f, 0.5f);

  engine::Label* prompt = widgets::createText("Bạn vui lòng điền tên muốn hiển thị trong Game", 36);
  prompt->setAnchorPoint(left);
  prompt->setPosition(0.15f * panelSize.width, 0.9f * panelSize.height);
  panel->addChild(prompt);
  // The notice is created once, empty and fully transparent, and showNotice later fills it and
  // fades it in.
  notice_ = widgets::createText("", 30);
  notice_->setTextColor(widgets::opaque(widgets::kRed));
  notice_->setOpacity(0);
  notice_->setAnchorPoint(left);
  notice_->setPosition(0.15f * panelSize.width, 0.78f * panelSize.height);
  panel->addChild(notice_);

  auto* fieldBackground = engine::ui::Scale9Sprite::createWithSpriteFrameName("bg_text.png");
  if (!fieldBackground) return false;
  // The name field is a child of the layer, not of the box, so the box's scale does not reach it.
  // Its size is multiplied by hand, and its position is taken from the visible area instead of the
  // panel.
  const float scale = GlobalConstant::CONTENT_SCALE;
  nameField_ = engine::ui::EditBox::create(engine::Size(500 * scale, 80 * scale), fieldBackground);
  nameField_->setPosition(origin.x + 0.5f * visible.width, origin.y + 0.6f * visible.height);
  nameField_->setInputMode(engine::ui::EditBox::InputMode::SINGLE_LINE);
  nameField_->setInputFlag(engine::ui::EditBox::InputFlag::SENSITIVE);
  nameField_->setPlaceHolder("Tên Người Chơi");
  nameField_->setPlaceholderFontColor(widgets::kGrey);
  nameField_->setPlaceholderFontSize(30);
  nameField_->setFontSize(30);
  nameField_->setMaxLength(kMaxNameLength);
  nameField_->setReturnType(engine::ui::EditBox::KeyboardReturnType::DONE);
  // Makes the editBox callbacks below arrive at this dialog.
  nameField_->setDelegate(this);
  addChild(nameField_);

  engine::Label* note =
      widgets::createText("Chú ý: Tên đăng nhập chứa các ký tự từ A-Z, từ 0-9\nĐộ dài từ 6-20 ký tự", 32);
  note->setAnchorPoint(left);
  note->setPosition(0.15f * panelSize.width, 0.3f * panelSize.height);
  panel->addChild(note);

  registerButton_ = widgets::createPopupButton("popup_button_yes.png", "Đăng Ký");
  if (!registerButton_) return false;
  // The y of the panel's lower edge in the box; the button goes halfway between it and the box's
  // bottom. For a box 648 high that would be 356.4 - 209.5 = 146.9, so the button would sit at
  // about 73.
  const float stripTop = panel->getPositionY() - panelSize.height / 2;
  registerButton_->setPosition(w / 2, stripTop / 2);
  box_->addChild(registerButton_);
  buttons_.add(registerButton_);

  // The register button is the only one in the list, so any click reported here is a submission.
  buttons_.listenOn(this, [this](engine::Node*) { registerClicked(); });
  return true;
}

void RegisterPlayerNameLayer::registerClicked() {
  GameUtils::playSoundEffect(SFX_SELECT);
  // The text is copied, so the pointers passed to the rules and the delegate stay valid through
  // both calls.
  const std::string name = nameField_->getText();
  if (const char* failure = PlayerNameRules::firstFailure(name.c_str())) {
    showNotice(failure);
    return;
  }
  // A notice from an earlier attempt may still be fading in; the action is stopped first, or it
  // would raise the opacity again after it is set to 0.
  notice_->stopAllActions();
  notice_->setOpacity(0);
  // The indicator opens before the delegate is called, so that an error reported during that call
  // finds it open and closes it.
  showLoadingIndicator(false);
  if (delegate_) delegate_->onSubmitPlayerNameClicked(name.c_str());
}

// Restarts the notice from transparent, so a repeated failure fades in again even when the text is
// the same. Null shows as an empty notice.
void RegisterPlayerNameLayer::showNotice(const char* text) {
  notice_->stopAllActions();
  notice_->setOpacity(0);
  notice_->setString(text ? text : "");
  notice_->runAction(engine::FadeIn::create(NOTICE_FADE_SECONDS));
  // Ends the wait begun by registerClicked. This also runs for a name that failed locally, where
  // that click opened no indicator.
  closeLoadingIndicator(false);
}

void RegisterPlayerNameLayer::onErrorWhileRegisterPlayerName(const char* text) {
  showNotice(text);
}

void RegisterPlayerNameLayer::editBoxEditingDidBegin(engine::ui::EditBox*) {
  engine::log("RegisterPlayerNameLayer::editBoxEditingDidBegin");
}

void RegisterPlayerNameLayer::editBoxEditingDidEnd(engine::ui::EditBox*) {
  engine::log("RegisterPlayerNameLayer::editBoxEditingDidEnd");
}

void RegisterPlayerNameLayer::editBoxTextChanged(engine::ui::EditBox*, const std::string& text) {
  engine::log("RegisterPlayerNameLayer::editBoxTextChanged %s", text.c_str());
}

void RegisterPlayerNameLayer::editBoxReturn(engine::ui::EditBox* editBox) {
  // Takes blanks and line ends off both ends when the field reports return. " Minh01 " becomes
  // "Minh01", whose 6 bytes just meet the minimum length; untrimmed, its spaces would count
  // towards the length and reach the character check.
  editBox->setText(trim(editBox->getText(), " \t\r\n"));
}
