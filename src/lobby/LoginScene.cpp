/*
 * Runs the account screen: it lays out the controls, fills in the saved log-in and sends log-in
 * requests. Both kinds of log-in need a fresh bootstrap record. When it is absent or out of date,
 * the wish is noted in pendingLoginKind or pendingAutoFacebookLogin, a new record is requested,
 * and onSuccessGetBootStrapInfo() takes the log-in up again from there. The saved log-in is
 * applied only after the enter transition, when init() has long built the edit boxes it writes to.
 */
#include "lobby/LoginScene.h"

#include "core/Effects.h"
#include "core/GameUtils.h"
#include "core/GlobalConstant.h"
#include "core/NativeHelper.h"
#include "engine/DrawNode.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"
#include "lobby/AccountRules.h"
#include "lobby/ForgotPasswordScene.h"
#include "lobby/RegisterScene.h"
#include "model/BootStrapResponse.h"
#include "model/SavedLogin.h"

engine::Scene* LoginScene::createScene(bool autoLogin) {
  engine::Scene* scene = engine::Scene::create();
  // If the layer cannot be created the caller still gets a scene, only an empty one.
  if (LoginScene* layer = create(autoLogin)) scene->addChild(layer);
  return scene;
}

LoginScene* LoginScene::create(bool autoLogin) {
  auto* layer = new LoginScene();
  if (!layer->init(autoLogin)) {
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

bool LoginScene::init(bool autoLoginFlag) {
  if (!GameBaseLayer::init()) return false;
  autoLogin = autoLoginFlag;
  touchList.cancel();
  pendingLoginKind = LOGIN_NONE;
  createGUI();
  createTouchListener();
  return true;
}

// Places the controls as fractions of the visible area. The Facebook button comes first because
// its edges align the log-in button, the register button and the password link.
void LoginScene::createGUI() {
  const engine::Size size = lobbykit::visibleSize();
  const engine::Vec2 o = lobbykit::visibleOrigin();
  const float W = size.width;
  const float H = size.height;
  createBackground();
  engine::Node* logo = getChildByName("logo");

  facebookButton = createButton("btn_facebook.png", "Đăng nhập Facebook");
  // Moves the button's last child, to (220, 55) on a 400 by 100 button. This relies on
  // createButton() leaving at least one child.
  facebookButton->getChildren().back()->setPosition(0.55f * facebookButton->getContentSize().width,
                                                    0.55f * facebookButton->getContentSize().height);
  facebookButton->setPosition(o.x + 0.768f * W, o.y + 0.157f * H);
  // Taken after the button is placed, as the box depends on the position. With edges at 800 and
  // 1100 and buttons 140 wide, the log-in button is centred at 870 and the register button at
  // 1030.
  const engine::Rect facebookBox = facebookButton->getBoundingBox();

  loginButton = createButton("btn_login_close.png", "Đăng nhập");
  loginButton->setPosition(facebookBox.getMinX() + loginButton->getBoundingBox().size.width / 2,
                           o.y + 0.3702f * H);
  registerButton = createButton("btn_register.png", "Đăng ký");
  registerButton->setPosition(facebookBox.getMaxX() - registerButton->getBoundingBox().size.width / 2,
                              o.y + 0.3702f * H);

  engine::Sprite* title = lobbykit::sprite("text_login.png");
  title->setPosition(o.x + 0.7563f * W, o.y + 0.8517f * H);
  addChild(title);

  createNotificationStrip(o.x + 0.7727f * W, o.y + 0.7702f * H, GlobalConstant::ABSOLUTE_CONTENT_SCALE);

  userNameBox = createEditBox(engine::Vec2(o.x + 0.7648f * W, o.y + 0.6729f * H), "Tên đăng nhập", false, 30);
  passwordBox = createEditBox(engine::Vec2(o.x + 0.7648f * W, o.y + 0.5396f * H), "Mật khẩu", true, 30);

  BootStrapResponse* bootstrap = getBootStrapInfo();
  // Without a record, or in review mode, the password link is not created and the hotline stays
  // hidden.
  const bool showAccountHelp = bootstrap && !bootstrap->isReviewMode();
  if (showAccountHelp) {
    forgotPasswordLink = lobbykit::ttf("Quên mật khẩu?", 30);
    forgotPasswordLink->setAnchorPoint(engine::Vec2(0.f, 0.5f));
    forgotPasswordLink->setPosition(facebookBox.getMinX(), o.y + 0.2591f * H);
    addChild(forgotPasswordLink);
    engine::DrawNode* underline = engine::DrawNode::create();
    const engine::Size linkSize = forgotPasswordLink->getContentSize();
    underline->drawLine(engine::Vec2(0, 0), engine::Vec2(linkSize.width, 0), engine::Color4F(1, 1, 1, 1));
    forgotPasswordLink->addChild(underline);
  } else {
    // With no link in between, the Facebook button moves up by half its height: 45 for a button 90
    // high.
    facebookButton->setPositionY(facebookButton->getPositionY() + facebookBox.size.height / 2);
  }

  if (bootstrap && !bootstrap->getHotLine().empty()) {
    hotLineLabel = engine::Label::createWithBMFont("support.fnt", bootstrap->getHotLine());
    hotLineLabel->setPosition(logo ? logo->getPositionX() : o.x + 0.2875f * W, o.y + 0.1f * H);
    hotLineLabel->setVisible(false);
    addChild(hotLineLabel);
    hotLineIcon = lobbykit::sprite("icon_hotline.png");
    hotLineIcon->setAnchorPoint(engine::Vec2(1.f, 0.5f));
    // The icon is anchored at its right edge, so it ends 5 units left of the number: at 195 when
    // the label starts at 200.
    hotLineIcon->setPosition(hotLineLabel->getBoundingBox().getMinX() - 5.f, hotLineLabel->getPositionY());
    hotLineIcon->setVisible(false);
    addChild(hotLineIcon);
  }

  // The link and the hotline label exist only under the conditions above, hence the null checks.
  if (forgotPasswordLink) touchList.add(forgotPasswordLink, false);
  touchList.add(loginButton);
  touchList.add(registerButton);
  touchList.add(facebookButton);
  if (hotLineLabel) touchList.add(hotLineLabel, false);

  if (hotLineLabel && showAccountHelp) {
    hotLineLabel->setVisible(true);
    hotLineIcon->setVisible(true);
  }
}

void LoginScene::onEnterTransitionDidFinish() {
  GameBaseLayer::onEnterTransitionDidFinish();
  autoLoadPreviousLoginInformation();
  trackScreen("LoginScene");
}

// Finds the action by comparing pointers. Optional controls that were not created stay null, so no
// existing node matches them.
void LoginScene::onButtonClicked(engine::Node* node) {
  if (node == loginButton) {
    buttonLoginClicked(node);
  } else if (node == registerButton) {
    buttonRegisterClicked();
  } else if (node == facebookButton) {
    buttonFacebookClicked(node);
  } else if (node == forgotPasswordLink) {
    buttonForgotPasswordClicked();
  } else if (node == hotLineLabel) {
    buttonHotLineClicked();
  }
}

bool LoginScene::hasFreshBootStrap() {
  return getBootStrapInfo() && !getBootStrapInfo()->isOutOfDate();
}

// Also called with a null sender by the automatic log-in, which then makes no click sound. Entries
// that fail the check stop here with a message, before any request is sent.
void LoginScene::buttonLoginClicked(engine::Node* sender) {
  showLoadingIndicator(false);
  if (sender) GameUtils::playSoundEffect(SFX_SELECT);
  const std::string user = userNameBox->getText();
  const std::string password = passwordBox->getText();
  const std::string error = accountrules::checkLogin(user, password);
  if (!error.empty()) {
    showNotificationMessage(error);
    return;
  }
  hiddenNotificationMessage();
  // Set before the bootstrap request, because the reply handler decides by it which log-in to
  // continue. That handler reads the edit boxes anew, so it sends what they hold when the reply
  // arrives.
  pendingLoginKind = LOGIN_ACCOUNT;
  if (!hasFreshBootStrap()) {
    sendGetBootStrapInfoRequest(true);
  } else {
    sendLoginRequest(user.c_str(), password.c_str(), "");
  }
}

// A Facebook log-in is sent with empty user name and password; the token alone identifies the
// player.
void LoginScene::loginWithFacebookToken(const std::string& token) {
  strFacebookToken = token;
  sendLoginRequest("", "", token.c_str());
}

void LoginScene::buttonFacebookClicked(engine::Node* sender) {
  pendingLoginKind = LOGIN_FACEBOOK;
  if (!hasFreshBootStrap()) {
    sendGetBootStrapInfoRequest(true);
  } else {
    const std::string token =
        engine::SettingsStore::getInstance()->getProtectedString(savedlogin::KEY_FB_TOKEN, "");
    // A stored token spares the player the native Facebook log-in, which is started only when
    // there is none.
    if (!token.empty()) {
      loginWithFacebookToken(token);
    } else {
      NativeHelper::startLogInFacebook();
    }
  }
  if (sender) GameUtils::playSoundEffect(SFX_SELECT);
}

void LoginScene::onSuccessGetBootStrapInfo(std::string data) {
  GameBaseLayer::onSuccessGetBootStrapInfo(std::move(data));
  // Without a record (an unreadable reply) there is no server list to log in to: the
  // base has shown its error and the player may try again.
  if (!getBootStrapInfo()) {
    pendingAutoFacebookLogin = false;
    return;
  }
  if (pendingAutoFacebookLogin) {
    // Cleared before the log-in is sent, so that a later bootstrap reply does not repeat it. The
    // automatic case returns before pendingLoginKind is looked at, and only the flag was kept, so
    // the token is read from the settings again.
    pendingAutoFacebookLogin = false;
    const std::string token =
        engine::SettingsStore::getInstance()->getProtectedString(savedlogin::KEY_FB_TOKEN, "");
    if (!token.empty()) loginWithFacebookToken(token);
    return;
  }
  if (pendingLoginKind == LOGIN_ACCOUNT) {
    sendLoginRequest(userNameBox->getText().c_str(), passwordBox->getText().c_str(), "");
  } else if (pendingLoginKind == LOGIN_FACEBOOK) {
    NativeHelper::startLogInFacebook();
  }
}

// Restores the log-in that last succeeded. An account fills the edit boxes even without autoLogin,
// leaving the player just the button to press; a Facebook token has nothing to show, so without
// autoLogin it is left alone.
void LoginScene::autoLoadPreviousLoginInformation() {
  engine::SettingsStore* settings = engine::SettingsStore::getInstance();
  const int type = settings->getIntegerForKey(savedlogin::KEY_SUCCESS_TYPE, savedlogin::TYPE_NONE);
  if (type == savedlogin::TYPE_ACCOUNT) {
    const std::string user = settings->getStringForKey(savedlogin::KEY_USER_ID, "");
    const std::string password = settings->getProtectedString(savedlogin::KEY_PASSWORD, "");
    // Half a saved account is treated as none: the boxes stay as they are.
    if (user.empty() || password.empty()) return;
    userNameBox->setText(user);
    passwordBox->setText(password);
    if (autoLogin) buttonLoginClicked(nullptr);
  } else if (type == savedlogin::TYPE_FACEBOOK) {
    const std::string token = settings->getProtectedString(savedlogin::KEY_FB_TOKEN, "");
    if (token.empty() || !autoLogin) return;
    // Like the other log-ins, this one needs the server list of a fresh bootstrap record.
    if (!hasFreshBootStrap()) {
      // The flag goes up before the request, so the reply is sure to find it.
      pendingAutoFacebookLogin = true;
      sendGetBootStrapInfoRequest(true);
      return;
    }
    loginWithFacebookToken(token);
  }
}

void LoginScene::buttonRegisterClicked() {
  GameUtils::playSoundEffect(SFX_SELECT);
  fadeTo(RegisterScene::createScene());
}

void LoginScene::buttonForgotPasswordClicked() {
  GameUtils::playSoundEffect(SFX_SELECT);
  fadeTo(ForgotPasswordScene::createScene());
}

void LoginScene::buttonHotLineClicked() {
  BootStrapResponse* bootstrap = getBootStrapInfo();
  if (!bootstrap) return;
  std::string digits;
  for (char c : bootstrap->getHotLine()) {
    // Keeps the digits only, since the displayed number may hold spaces or signs: "12 34-56" is
    // dialled as "123456".
    if (c >= '0' && c <= '9') digits += c;
  }
  NativeHelper::callHotLine(digits.c_str());
}
