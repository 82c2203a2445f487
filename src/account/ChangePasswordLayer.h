#pragma once
// The password change popup over the profile screen: the current password and the new one
// twice, checked before "zone.changePass" is sent; the server's confirmation saves the new
// password for the automatic log-in. The typed passwords are never logged: the command is
// the only place they travel.
#include <string>

#include "engine/EditBox.h"
#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "framework/GameBaseLayer.h"
#include "framework/widgets/TouchList.h"

class ChangePasswordLayer : public GameBaseLayer, public engine::ui::EditBoxDelegate {
 public:
  static constexpr float PANEL_WIDTH = 1022.f;
  static constexpr float PANEL_HEIGHT = 648.f;

  static ChangePasswordLayer* create();
  const char* typeName() const override { return "ChangePasswordLayer"; }

  void onSuccessChangePassword(const char* text) override;

  void buttonAgreeClicked();
  void buttonCancelClicked();

  void editBoxReturn(engine::ui::EditBox* box) override;

  // ---- state, for tests
  engine::ui::EditBox* getCurrentBox() const { return currentBox; }
  engine::ui::EditBox* getNewBox() const { return newBox; }
  engine::ui::EditBox* getRepeatBox() const { return repeatBox; }
  engine::Label* getMessageLabel() const { return messageLabel; }
  engine::Sprite* getAgreeButton() const { return agreeButton; }
  engine::Sprite* getCancelButton() const { return cancelButton; }
  engine::ui::Scale9Sprite* getPanel() const { return panel; }
  bool isClosing() const { return closing; }

 protected:
  ChangePasswordLayer() = default;
  bool init() override;

 private:
  void createGUI();
  engine::ui::EditBox* createBox(const char* caption, const char* placeholder, float y);
  void removeThisLayer();

  engine::ui::Scale9Sprite* panel = nullptr;
  engine::ui::EditBox* currentBox = nullptr;
  engine::ui::EditBox* newBox = nullptr;
  engine::ui::EditBox* repeatBox = nullptr;
  engine::Label* messageLabel = nullptr;
  engine::Sprite* agreeButton = nullptr;
  engine::Sprite* cancelButton = nullptr;
  widgets::TouchList buttons;
  // The new password of the change sent; empty while none waits for the server.
  std::string sentPassword;
  bool closing = false;
};
