#pragma once
// The account screen: log-in with a user name and password or with Facebook, the way to
// registration and password recovery, the support hotline and the saved log-in.
#include <string>

#include "lobby/AuthScreen.h"

namespace engine {
class Label;
class Scene;
class Sprite;
}  // namespace engine

class LoginScene : public AuthScreen {
 public:
  // What the log-in and Facebook buttons asked for, read when a bootstrap reply arrives.
  enum { LOGIN_NONE = 0, LOGIN_ACCOUNT = 1, LOGIN_FACEBOOK = 2 };

  static engine::Scene* createScene(bool autoLogin);
  static LoginScene* create(bool autoLogin);
  const char* typeName() const override { return "LoginScene"; }

  bool init(bool autoLogin);
  void buttonLoginClicked(engine::Node* sender);
  void buttonFacebookClicked(engine::Node* sender);
  void buttonRegisterClicked();
  void buttonForgotPasswordClicked();
  void buttonHotLineClicked();
  void autoLoadPreviousLoginInformation();
  void onSuccessGetBootStrapInfo(std::string data) override;

  bool isAutoLogin() const { return autoLogin; }
  int getPendingLoginKind() const { return pendingLoginKind; }
  engine::ui::EditBox* getUserNameBox() const { return userNameBox; }
  engine::ui::EditBox* getPasswordBox() const { return passwordBox; }
  engine::Sprite* getLoginButton() const { return loginButton; }
  engine::Sprite* getRegisterButton() const { return registerButton; }
  engine::Sprite* getFacebookButton() const { return facebookButton; }
  engine::Label* getForgotPasswordLink() const { return forgotPasswordLink; }
  engine::Label* getHotLineLabel() const { return hotLineLabel; }
  engine::Sprite* getHotLineIcon() const { return hotLineIcon; }

 protected:
  // The engine's own init() is kept beside init(bool), not hidden by it.
  using AuthScreen::init;
  void onEnterTransitionDidFinish() override;
  void onButtonClicked(engine::Node* node) override;

 private:
  void createGUI();
  // The bootstrap record is held and fresh enough to log in with.
  static bool hasFreshBootStrap();
  void loginWithFacebookToken(const std::string& token);

  bool autoLogin = false;
  int pendingLoginKind = LOGIN_NONE;
  // The automatic Facebook log-in waits for a fresh bootstrap record.
  bool pendingAutoFacebookLogin = false;
  engine::ui::EditBox* userNameBox = nullptr;
  engine::ui::EditBox* passwordBox = nullptr;
  engine::Sprite* loginButton = nullptr;
  engine::Sprite* registerButton = nullptr;
  engine::Sprite* facebookButton = nullptr;
  engine::Label* forgotPasswordLink = nullptr;
  engine::Label* hotLineLabel = nullptr;
  engine::Sprite* hotLineIcon = nullptr;
};
