#pragma once
// The one modal popup of a screen: a dimmed screen, a box sliding in from the left with a
// title, a message and one or two buttons. Every touch is swallowed while it shows. The
// button actions are run by the popup's parent, after the popup has gone.
#include <string>
#include <vector>

#include "engine/Layer.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "framework/widgets/TouchList.h"

namespace engine {
class EventListenerTouchOneByOne;
class FiniteTimeAction;
class LayerColor;

class Sprite;
}  // namespace engine

class MessageBoxLayer : public engine::Layer {
 public:
  static constexpr int TAG_OPEN_ACTION = 104;
  static constexpr float BOX_WIDTH = 870.4f;
  static constexpr float BOX_HEIGHT = 619.2f;

  // Texts may be null for the buttons ("OK" and "Không"); actions may be null. A cancel text
  // without a cancel action shows no cancel button. Null when a picture is missing.
  static MessageBoxLayer* create(const char* title, const char* message, engine::Node* target,
                                 engine::FiniteTimeAction* okAction, const char* okText,
                                 engine::FiniteTimeAction* cancelAction, const char* cancelText);
  const char* typeName() const override { return "MessageBoxLayer"; }

  engine::Node* getBox() const { return box_; }
  engine::Node* getOkButton() const { return okButton_; }
  engine::Node* getCancelButton() const { return cancelButton_; }
  engine::Node* getTarget() const { return target_; }

  void buttonYesClicked();
  void buttonNoClicked();

  MessageBoxLayer() = default;
  ~MessageBoxLayer() override;

 private:
  bool initWith(const char* title, const char* message, engine::Node* target,
                engine::FiniteTimeAction* okAction, const char* okText,
                engine::FiniteTimeAction* cancelAction, const char* cancelText);
  engine::Sprite* makeButton(const char* picture, const char* text);
  bool isOpening() const;
  void runOnParentAndClose(engine::FiniteTimeAction* action);

  engine::FiniteTimeAction* okAction_ = nullptr;      // retained
  engine::FiniteTimeAction* cancelAction_ = nullptr;  // retained
  engine::Node* target_ = nullptr;
  engine::LayerColor* dim_ = nullptr;
  engine::ui::Scale9Sprite* box_ = nullptr;
  engine::Sprite* okButton_ = nullptr;
  engine::Sprite* cancelButton_ = nullptr;
  widgets::TouchList buttons_;
};
