/*
 * Declares a form screen that plugs into its base through two hooks: onButtonClicked routes
 * touches to the button handlers, and afterReturn retints the buttons once a text has been
 * trimmed. The two onSuccess overrides receive the replies to the requests that the submit handler
 * starts.
 */
#pragma once
// Sets a new password with a one-time code the player asks for by SMS from the phone
// number registered for phone security.
#include <string>

#include "lobby/AuthScreen.h"

namespace engine {
class Scene;
class Sprite;
}  // namespace engine

class ForgotPasswordScene : public AuthScreen {
 public:
  static engine::Scene* createScene();
  static ForgotPasswordScene* create();
  const char* typeName() const override { return "ForgotPasswordScene"; }

  bool init() override;
  void buttonSubmitClicked();
  void buttonRegisterOTPClicked();
  void buttonBacklClicked();
  void onSuccessGetBootStrapInfo(std::string data) override;
  void onSuccessResetPassword(std::string message) override;

  engine::ui::EditBox* getOtpBox() const { return otpBox; }
  engine::ui::EditBox* getPasswordBox() const { return passwordBox; }
  engine::ui::EditBox* getConfirmBox() const { return confirmBox; }
  engine::Sprite* getOtpButton() const { return otpButton; }
  engine::Sprite* getCloseButton() const { return closeButton; }
  engine::Sprite* getSubmitButton() const { return submitButton; }

 protected:
  void onEnterTransitionDidFinish() override;
  void onButtonClicked(engine::Node* node) override;
  void afterReturn(engine::ui::EditBox* box) override;

 private:
  void createGUI();
  void sendReset();

  // The boxes and buttons below are null until init has run createGUI. The handlers use them
  // without a null check, so they may run only on a layer whose init succeeded.
  engine::ui::EditBox* otpBox = nullptr;
  engine::ui::EditBox* passwordBox = nullptr;
  engine::ui::EditBox* confirmBox = nullptr;
  engine::Sprite* otpButton = nullptr;
  engine::Sprite* closeButton = nullptr;
  engine::Sprite* submitButton = nullptr;
};
