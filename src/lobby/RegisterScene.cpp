/*
 * Runs the registration form, from the typed entries to the reply of the server. A press on the
 * register button checks the entries and sends them at once if the bootstrap record is fresh;
 * otherwise it asks for a new record and onSuccessGetBootStrapInfo() sends them. An accepted reply
 * leads to the log-in screen with automatic log-in on, while cancelling leads there with it off.
 */
#include "lobby/RegisterScene.h"

#include "core/Effects.h"
#include "core/GameUtils.h"
#include "core/GlobalConstant.h"
#include "engine/Scene.h"
#include "lobby/AccountRules.h"
#include "lobby/LoginScene.h"
#include "model/BootStrapResponse.h"

engine::Scene* RegisterScene::createScene() {
  engine::Scene* scene = engine::Scene::create();
  if (RegisterScene* layer = create()) scene->addChild(layer);
  return scene;
}

RegisterScene* RegisterScene::create() {
  return createNode<RegisterScene>();
}

bool RegisterScene::init() {
  if (!GameBaseLayer::init()) return false;
  createGUI();
  createTouchListener();
  return true;
}

void RegisterScene::createGUI() {
  const engine::Size size = lobbykit::visibleSize();
  const engine::Vec2 o = lobbykit::visibleOrigin();
  const float W = size.width;
  const float H = size.height;
  createBackground();
  engine::Sprite* title = lobbykit::sprite("text_register.png");
  title->setPosition(o.x + 0.7563f * W, o.y + 0.8517f * H);
  addChild(title);
  createNotificationStrip(o.x + 0.7727f * W, o.y + 0.7702f * H, 1.f);

  const float x = o.x + 0.7703f * W;
  userNameBox = createEditBox(engine::Vec2(x, o.y + 0.6798f * H), "Tên đăng nhập", false, 0);
  // Sizes the text from the box itself, at half its height: 30 for a box 60 high.
  userNameBox->setFontSize(userNameBox->getContentSize().height / 2);
  passwordBox = createEditBox(engine::Vec2(x, o.y + 0.5354f * H), "Mật khẩu", true, 30);
  confirmBox = createEditBox(engine::Vec2(x, o.y + 0.3993f * H), "Nhập lại mật khẩu", true, 30);
  const engine::Rect boxes = userNameBox->getBoundingBox();

  cancelButton = createButton("btn_login_close.png", "Huỷ bỏ");
  // Both buttons line up with the outer edges of the user name box. With edges at 700 and 1100 and
  // buttons 180 wide, the centres are 790 and 1010.
  cancelButton->setPosition(boxes.getMinX() + cancelButton->getBoundingBox().size.width / 2,
                            o.y + 0.2225f * H);
  registerButton = createButton("btn_register.png", "Đăng ký");
  registerButton->setPosition(boxes.getMaxX() - registerButton->getBoundingBox().size.width / 2,
                              o.y + 0.2225f * H);
  touchList.add(cancelButton);
  touchList.add(registerButton);
}

void RegisterScene::onEnterTransitionDidFinish() {
  GameBaseLayer::onEnterTransitionDidFinish();
  trackScreen("RegisterScene");
}

void RegisterScene::onButtonClicked(engine::Node* node) {
  if (node == registerButton) {
    buttonRegisterClicked();
  } else if (node == cancelButton) {
    buttonCancelClicked();
  }
}

void RegisterScene::buttonRegisterClicked() {
  showLoadingIndicator(false);
  GameUtils::playSoundEffect(SFX_SELECT);
  const std::string user = userNameBox->getText();
  const std::string password = passwordBox->getText();
  // The repeated password is only compared here; the request carries just the user name and one
  // password.
  const std::string error = accountrules::checkRegister(user, password, confirmBox->getText());
  if (!error.empty()) {
    showNotificationMessage(error);
    return;
  }
  hiddenNotificationMessage();
  // Marks a registration as wanted before the record is requested, so the reply handler knows to
  // send it.
  pendingLoginKind = 1;
  // The null test has to come first, as the age can only be asked of a record that exists.
  if (!getBootStrapInfo() || getBootStrapInfo()->isOutOfDate()) {
    sendGetBootStrapInfoRequest(true);
  } else {
    sendRegisterRequest(user.c_str(), password.c_str(), "");
  }
}

void RegisterScene::onSuccessGetBootStrapInfo(std::string data) {
  GameBaseLayer::onSuccessGetBootStrapInfo(std::move(data));
  // No record, no server to log the new account in to: the base shows its error.
  if (!getBootStrapInfo() || pendingLoginKind != 1) return;
  sendRegisterRequest(userNameBox->getText().c_str(), passwordBox->getText().c_str(), "");
}

void RegisterScene::onSuccessAuthentication(std::string data) {
  // A reply that is not accepted leaves the player on this form with the entries in place.
  if (readAuthenticationReply(data)) fadeTo(LoginScene::createScene(true));
}

void RegisterScene::buttonCancelClicked() {
  GameUtils::playSoundEffect(SFX_SELECT);
  fadeTo(LoginScene::createScene(false));
}
