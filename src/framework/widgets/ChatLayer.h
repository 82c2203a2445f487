#pragma once
// The chat panel of the rooms: a text field between an emotion button and a send button,
// over a scrolled grid of 54 emotions. It reports a picked emotion or a sent text to its
// room and hides itself; the room shows it again with setVisible(true).
#include <string>

#include "engine/EditBox.h"
#include "engine/KeyboardNotifier.h"
#include "engine/Layer.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "framework/widgets/ChatDelegate.h"
#include "framework/widgets/EmotionGrid.h"
#include "framework/widgets/TouchList.h"

namespace engine {
class LayerColor;
}

class ChatLayer : public engine::Layer, public engine::ui::EditBoxDelegate, public engine::KeyboardObserver {
 public:
  static constexpr int kMaxChatLength = 50;

  // The delegate is not owned and may be null. Null when a picture is missing.
  static ChatLayer* create(ChatDelegate* delegate);
  const char* typeName() const override { return "ChatLayer"; }

  // Shows or hides the panel together with its text field.
  void setVisible(bool visible) override;

  engine::ui::EditBox* getTextField() const { return textField_; }
  engine::Sprite* getSendButton() const { return sendButton_; }
  engine::Sprite* getEmotionButton() const { return emotionButton_; }
  engine::Sprite* getEmotionIcon() const { return emotionIcon_; }
  engine::ui::ScrollView* getEmotionView() const { return emotionView_; }
  const widgets::EmotionGrid& getEmotionGrid() const { return grid_; }

  // ---- the text field's delegate
  void editBoxEditingDidBegin(engine::ui::EditBox* editBox) override;
  void editBoxEditingDidEnd(engine::ui::EditBox* editBox) override;
  void editBoxTextChanged(engine::ui::EditBox* editBox, const std::string& text) override;
  void editBoxReturn(engine::ui::EditBox* editBox) override;

  // ---- the system keyboard
  void keyboardWillShow(engine::KeyboardNotificationInfo& info) override;
  void keyboardDidShow(engine::KeyboardNotificationInfo& info) override;

  ChatLayer() = default;

 private:
  bool initWith(ChatDelegate* delegate);
  bool buildEmotionGrid(float width, float height);
  void onEmotionPicked(int emotionId);
  void sendClicked();
  void emotionButtonClicked();
  void showEmotionButton(bool enabled);
  void moveAboveKeyboard(const engine::KeyboardNotificationInfo& info);

  ChatDelegate* delegate_ = nullptr;
  engine::LayerColor* dim_ = nullptr;
  engine::ui::EditBox* textField_ = nullptr;
  engine::Sprite* sendButton_ = nullptr;
  engine::Sprite* emotionButton_ = nullptr;
  engine::Sprite* emotionIcon_ = nullptr;
  engine::ui::ScrollView* emotionView_ = nullptr;
  widgets::EmotionGrid grid_;
  widgets::TouchList buttons_;
};
