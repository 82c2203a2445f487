/*
 * Builds the password-recovery form and runs its two requests: the SMS dialog that gets a code,
 * and the reset that sends the code with the new password. A touch reaches onButtonClicked, which
 * picks the handler by comparing node pointers. Submitting first checks the three texts, then
 * needs a current bootstrap record; when there is none, it fetches one and the reset goes on from
 * onSuccessGetBootStrapInfo. Both paths end in sendReset, which reads the edit boxes itself. The
 * grey and white tints are refreshed when a box returns and do not decide what a button does.
 */
#include "lobby/ForgotPasswordScene.h"

#include "core/Effects.h"
#include "core/GameUtils.h"
#include "core/GlobalConstant.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "framework/widgets/SendSMSLayer.h"
#include "lobby/AccountRules.h"
#include "lobby/LoginScene.h"
#include "model/BootStrapResponse.h"

namespace {
// Puts the SMS dialog above the form, whose nodes are added here without a z order.
constexpr int kZOrderSmsDialog = 5;
}

// If the layer cannot be created, the scene is still returned, only without a child.
engine::Scene* ForgotPasswordScene::createScene() {
  engine::Scene* scene = engine::Scene::create();
  if (ForgotPasswordScene* layer = create()) scene->addChild(layer);
  return scene;
}

ForgotPasswordScene* ForgotPasswordScene::create() {
  return createNode<ForgotPasswordScene>();
}

// The GUI comes before the touch listener, so the touch list is already filled when listening
// starts.
bool ForgotPasswordScene::init() {
  if (!GameBaseLayer::init()) return false;
  createGUI();
  createTouchListener();
  return true;
}

void ForgotPasswordScene::createGUI() {
  const engine::Size size = lobbykit::visibleSize();
  const engine::Vec2 o = lobbykit::visibleOrigin();
  const float W = size.width;
  const float H = size.height;
  createBackground();
  engine::Sprite* title = lobbykit::sprite("text_forgot_pass.png");
  title->setPosition(o.x + 0.7703f * W, o.y + 0.9279f * H);
  addChild(title);

  const float x = o.x + 0.7703f * W;
  otpBox = createEditBox(engine::Vec2(x, o.y + 0.7324f * H), "Nhập mã OTP", false, 0);
  // The box was created with font size 0 because the real size, half of the box's own height, is
  // known only once the box exists.
  otpBox->setFontSize(otpBox->getContentSize().height / 2);
  passwordBox = createEditBox(engine::Vec2(x, o.y + 0.6119f * H), "Nhập mật khẩu mới", true, 30);
  confirmBox = createEditBox(engine::Vec2(x, o.y + 0.4968f * H), "Nhập lại mật khẩu mới", true, 30);
  // The first box is the measure for the rest of the column: the note, the OTP button and the
  // outer edges of the two lower buttons all follow its bounding box.
  const engine::Rect boxes = otpBox->getBoundingBox();

  createNotificationStrip(o.x + 0.7727f * W, o.y + 0.8363f * H, 1.f);

  auto* note = lobbykit::scale9("content_inner_background.png");
  note->setContentSize(engine::Size(boxes.size.width, 130));
  note->setPosition(x, o.y + 0.35f * H);
  note->setName("note");
  addChild(note);
  engine::Label* noteText = lobbykit::ttf(
      "Lưu ý: Để lấy lại mật khẩu của tài khoản đã đăng ký trước đó bạn phải đăng ký bảo mật bằng một số "
      "điện thoại",
      24);
  noteText->setDimensions(0.96f * boxes.size.width, 0.9f * 130);
  // Centres the text in the note, whose height is 130, so half of it is 65. Child positions count
  // from the note's lower left corner.
  noteText->setPosition(boxes.size.width / 2, 65);
  note->addChild(noteText);

  auto* otp = lobbykit::scale9("btn_register.png");
  otp->setContentSize(engine::Size(boxes.size.width, otp->getContentSize().height));
  lobbykit::addCentredLabel(otp, "Lấy mã OTP", 35);
  otp->setPosition(x, o.y + 0.18f * H);
  addChild(otp);
  otpButton = otp;

  closeButton = createButton("btn_login_close.png", "Đóng");
  // Sets the button's left edge flush with the left edge of the boxes. With the boxes starting at
  // 100 and a button 200 wide, the centre lands at 200 and the edge at 100. The bounding box is
  // used because it includes the button's scale. The submit button mirrors this on the right.
  closeButton->setPosition(boxes.getMinX() + closeButton->getBoundingBox().size.width / 2, o.y + 0.06f * H);
  submitButton = createButton("btn_register.png", "Hoàn thành");
  submitButton->setPosition(boxes.getMaxX() - submitButton->getBoundingBox().size.width / 2, o.y + 0.06f * H);
  // The boxes start empty, so the submit button starts grey, as afterReturn would tint it.
  GameUtils::applyColorEffect(submitButton, lobbykit::GREY);
  touchList.add(otpButton);
  touchList.add(closeButton);
  touchList.add(submitButton);
}

void ForgotPasswordScene::onEnterTransitionDidFinish() {
  GameBaseLayer::onEnterTransitionDidFinish();
  trackScreen("ForgotPasswordScene");
}

void ForgotPasswordScene::onButtonClicked(engine::Node* node) {
  if (node == otpButton) {
    buttonRegisterOTPClicked();
  } else if (node == closeButton) {
    buttonBacklClicked();
  } else if (node == submitButton) {
    buttonSubmitClicked();
  }
}

void ForgotPasswordScene::afterReturn(engine::ui::EditBox*) {
  // Exactly one of the two buttons is highlighted. With a code and only one password typed,
  // complete is false, so submit turns grey and the OTP button white; filling the last box swaps
  // them.
  const bool complete =
      !otpBox->getText().empty() && !passwordBox->getText().empty() && !confirmBox->getText().empty();
  GameUtils::applyColorEffect(submitButton, complete ? lobbykit::WHITE : lobbykit::GREY);
  GameUtils::applyColorEffect(otpButton, complete ? lobbykit::GREY : lobbykit::WHITE);
}

void ForgotPasswordScene::buttonRegisterOTPClicked() {
  BootStrapResponse* bootstrap = getBootStrapInfo();
  // The SMS syntaxes come from the bootstrap record, so without one there is nothing to show.
  if (!bootstrap) return;
  if (SendSMSLayer* dialog =
          SendSMSLayer::create("GỬI SMS LẤY MÃ OTP", bootstrap->getOtpListSyntaxs(), true, false)) {
    addChild(dialog, kZOrderSmsDialog);
  }
}

void ForgotPasswordScene::buttonSubmitClicked() {
  showLoadingIndicator(false);
  GameUtils::playSoundEffect(SFX_SELECT);
  const std::string error =
      accountrules::checkResetPassword(otpBox->getText(), passwordBox->getText(), confirmBox->getText());
  // An empty string means the texts passed the rules; anything else is the message for the
  // notification strip, and no request is sent.
  if (!error.empty()) {
    showNotificationMessage(error);
    return;
  }
  hiddenNotificationMessage();
  if (!getBootStrapInfo() || getBootStrapInfo()->isOutOfDate()) {
    sendGetBootStrapInfoRequest(true);
  } else {
    sendReset();
  }
}

void ForgotPasswordScene::sendReset() {
  // The indicator of the submit stays up until the reply.
  sendForgotPasswordRequest(otpBox->getText().c_str(), passwordBox->getText().c_str());
}

// Continues a submit that had to fetch the record first. The base step runs before the check
// because the check reads the record held afterwards; data has been moved from and must not be
// used below.
void ForgotPasswordScene::onSuccessGetBootStrapInfo(std::string data) {
  GameBaseLayer::onSuccessGetBootStrapInfo(std::move(data));
  // The reset goes on only with a record held: without one the base has shown its error.
  if (!getBootStrapInfo()) return;
  sendReset();
}

// Shows the server's message and stays on this screen; the player leaves with the close button.
void ForgotPasswordScene::onSuccessResetPassword(std::string message) {
  showInfoMessage(message.c_str());
}

void ForgotPasswordScene::buttonBacklClicked() {
  GameUtils::playSoundEffect(SFX_SELECT);
  fadeTo(LoginScene::createScene(false));
}
