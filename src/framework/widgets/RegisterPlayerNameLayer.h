#pragma once
// The dialog that asks a new account for its display name. It is a base-screen layer that
// registers no game-event listener: the screen that opened it hands it the server's
// refusal (game event 56).
#include <string>

#include "engine/EditBox.h"
#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "framework/GameBaseLayer.h"
#include "framework/widgets/TouchList.h"

struct ScreenFactory;

class RegisterPlayerNameLayer : public GameBaseLayer, public engine::ui::EditBoxDelegate {
 public:
  static constexpr float BOX_WIDTH = 1022.f;
  static constexpr float BOX_HEIGHT = 648.f;
  static constexpr float NOTICE_FADE_SECONDS = 0.5f;
  static constexpr int kMaxNameLength = 20;

  // The delegate is not owned. Null when a picture is missing.
  static RegisterPlayerNameLayer* create(RegisterNameDelegate* delegate);
  const char* typeName() const override { return "RegisterPlayerNameLayer"; }

  // Fills the screen factory's player-name slots with this dialog.
  static void installInto(ScreenFactory& factory);

  // The server refused the name: the spinner goes and the text shows as the notice.
  void onErrorWhileRegisterPlayerName(const char* text);

  engine::ui::Scale9Sprite* getBox() const { return box_; }
  engine::Label* getNoticeLabel() const { return notice_; }
  engine::ui::EditBox* getNameField() const { return nameField_; }
  engine::Sprite* getRegisterButton() const { return registerButton_; }

  // ---- the name field's delegate
  void editBoxEditingDidBegin(engine::ui::EditBox* editBox) override;
  void editBoxEditingDidEnd(engine::ui::EditBox* editBox) override;
  void editBoxTextChanged(engine::ui::EditBox* editBox, const std::string& text) override;
  void editBoxReturn(engine::ui::EditBox* editBox) override;

  RegisterPlayerNameLayer() = default;

 protected:
  // Only the engine layer's initialisation: no game-event listeners.
  bool init() override;

 private:
  bool initWith(RegisterNameDelegate* delegate);
  void registerClicked();
  void showNotice(const char* text);

  RegisterNameDelegate* delegate_ = nullptr;
  engine::ui::Scale9Sprite* box_ = nullptr;
  engine::Label* notice_ = nullptr;
  engine::ui::EditBox* nameField_ = nullptr;
  engine::Sprite* registerButton_ = nullptr;
  widgets::TouchList buttons_;
};
