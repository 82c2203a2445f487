#pragma once
// A sprite button with a centred label, an enabled state and an attention sign above it.
// It starts not enabled although it is drawn white, until setIsEnable is called.
#include <string>

#include "engine/Label.h"
#include "engine/Sprite.h"

class ButtonSprite : public engine::Sprite {
 public:
  // Null when the frame is missing.
  static ButtonSprite* create(const char* frameName, const char* text);
  const char* typeName() const override { return "ButtonSprite"; }

  bool isEnable() const { return enabled_; }
  // Enabled: white; not enabled: grey, and the attention sign is hidden.
  void setIsEnable(bool enabled);
  void setShowActiveSign(bool show);
  void setButtonName(const std::string& name);

  engine::Label* getLabel() const { return label_; }
  // Null when its picture is missing.
  engine::Sprite* getActiveSign() const { return activeSign_; }

  ButtonSprite() = default;

 private:
  bool initWith(const char* frameName, const char* text);

  bool enabled_ = false;
  engine::Label* label_ = nullptr;
  engine::Sprite* activeSign_ = nullptr;
};
