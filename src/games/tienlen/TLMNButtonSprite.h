#pragma once
// The Tiến Lên room's play and pass buttons and the card backs of the other seats: the
// card rooms' shared widgets under this game's names.
#include <string>

#include "games/cards/RoomButton.h"

namespace TienLenMienNam {

class TLMNButtonSprite : public cards::RoomButton {
 public:
  static TLMNButtonSprite* create(const std::string& picture, const std::string& text) {
    return cards::RoomButton::create<TLMNButtonSprite>(picture, text);
  }
  const char* typeName() const override { return "TLMNButtonSprite"; }
};

class TLMNHiddenCardSprite : public cards::HiddenCardSprite {
 public:
  static TLMNHiddenCardSprite* create() { return cards::HiddenCardSprite::create<TLMNHiddenCardSprite>(); }
  const char* typeName() const override { return "TLMNHiddenCardSprite"; }
};

}  // namespace TienLenMienNam
