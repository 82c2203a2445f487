#pragma once
// The labelled play and pass buttons: a picture with a text, an enabled flag (a disabled
// button is grey and never reacts) and an active sign over its top.
#include <string>

#include "engine/Label.h"
#include "engine/Sprite.h"

namespace TienLenMienNam {

class TLMNButtonSprite : public engine::Sprite {
 public:
  static TLMNButtonSprite* create(const std::string& picture, const std::string& text);
  const char* typeName() const override { return "TLMNButtonSprite"; }

  bool isEnable() const { return enabled; }
  void setIsEnable(bool enable);
  void setShowActiveSign(bool show);
  bool isActiveSignShown() const { return activeSign && activeSign->isVisible(); }
  engine::Label* getTextLabel() const { return textLabel; }

  TLMNButtonSprite() = default;

 private:
  bool enabled = false;
  engine::Sprite* activeSign = nullptr;
  engine::Label* textLabel = nullptr;
};

class TLMNHiddenCardSprite : public engine::Sprite {
 public:
  static TLMNHiddenCardSprite* create();
  const char* typeName() const override { return "TLMNHiddenCardSprite"; }

  void increase() { setRemainCards(count + 1); }
  void setRemainCards(int n);
  int getRemainCards() const { return count; }
  engine::Label* getCountLabel() const { return countLabel; }

  TLMNHiddenCardSprite() = default;

 private:
  int count = 0;
  engine::Sprite* badge = nullptr;
  engine::Label* countLabel = nullptr;
};

}  // namespace TienLenMienNam
