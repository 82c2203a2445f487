#pragma once
// The labelled buttons of a card room (play, pass and the like): a picture with a text, an
// enabled flag (a disabled button is grey and never reacts) and an active sign over its
// top; and the card back of another seat with the count of the cards it holds.
#include <string>

#include "engine/Label.h"
#include "engine/Sprite.h"

namespace cards {

class RoomButton : public engine::Sprite {
 public:
  template <typename Button = RoomButton>
  static Button* create(const std::string& picture, const std::string& text) {
    Button* button = createNode<Button>();
    if (button) button->build(picture, text);
    return button;
  }
  const char* typeName() const override { return "RoomButton"; }

  bool isEnable() const { return enabled; }
  void setIsEnable(bool enable);
  void setShowActiveSign(bool show);
  bool isActiveSignShown() const { return activeSign && activeSign->isVisible(); }
  engine::Label* getTextLabel() const { return textLabel; }

  RoomButton() = default;

 private:
  void build(const std::string& picture, const std::string& text);

  bool enabled = false;
  engine::Sprite* activeSign = nullptr;
  engine::Label* textLabel = nullptr;
};

class HiddenCardSprite : public engine::Sprite {
 public:
  template <typename Back = HiddenCardSprite>
  static Back* create() {
    Back* back = createNode<Back>();
    if (back) back->build();
    return back;
  }
  const char* typeName() const override { return "HiddenCardSprite"; }

  void increase() { setRemainCards(count + 1); }
  void setRemainCards(int n);
  int getRemainCards() const { return count; }
  // The badge with the count; games whose card backs show no count hide it.
  void setCountShown(bool shown) { badge->setVisible(shown); }
  engine::Label* getCountLabel() const { return countLabel; }

  HiddenCardSprite() = default;

 private:
  void build();

  int count = 0;
  engine::Sprite* badge = nullptr;
  engine::Label* countLabel = nullptr;
};

}  // namespace cards
