/*
 * Declares the registration screen: three edit boxes, two buttons and a marker that links a press
 * on the register button to the bootstrap reply it may have to wait for. init() builds the
 * controls, so the getters return null before it has run.
 */
#pragma once
// Creates an account with the API server, then returns to the log-in screen, which logs
// the new account in with the saved log-in.
#include <string>

#include "lobby/AuthScreen.h"

namespace engine {
class Scene;
class Sprite;
}  // namespace engine

class RegisterScene : public AuthScreen {
 public:
  static engine::Scene* createScene();
  static RegisterScene* create();
  const char* typeName() const override { return "RegisterScene"; }

  bool init() override;
  void buttonRegisterClicked();
  void buttonCancelClicked();
  void onSuccessGetBootStrapInfo(std::string data) override;
  void onSuccessAuthentication(std::string data) override;

  int getPendingLoginKind() const { return pendingLoginKind; }
  engine::ui::EditBox* getUserNameBox() const { return userNameBox; }
  engine::ui::EditBox* getPasswordBox() const { return passwordBox; }
  engine::ui::EditBox* getConfirmBox() const { return confirmBox; }
  engine::Sprite* getRegisterButton() const { return registerButton; }
  engine::Sprite* getCancelButton() const { return cancelButton; }

 protected:
  void onEnterTransitionDidFinish() override;
  void onButtonClicked(engine::Node* node) override;

 private:
  void createGUI();

  // 0 until the entries have passed the check, then 1. A bootstrap reply sends the registration
  // only when it finds 1 here.
  int pendingLoginKind = 0;
  // Read again when a bootstrap reply arrives, so they must still exist at that time.
  engine::ui::EditBox* userNameBox = nullptr;
  engine::ui::EditBox* passwordBox = nullptr;
  engine::ui::EditBox* confirmBox = nullptr;
  engine::Sprite* cancelButton = nullptr;
  engine::Sprite* registerButton = nullptr;
};
