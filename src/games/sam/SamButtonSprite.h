#pragma once
// The Sâm room's play and pass buttons (relabelled during the announcement) and the card backs
// of the other seats with their one-card alert: the card rooms' shared widgets under this
// game's names.
#include <string>

#include "engine/Label.h"
#include "games/cards/RoomButton.h"

namespace Sam {

class SamButtonSprite : public cards::RoomButton {
 public:
  static SamButtonSprite* create(const std::string& picture, const std::string& text) {
    return cards::RoomButton::create<SamButtonSprite>(picture, text);
  }
  const char* typeName() const override { return "SamButtonSprite"; }

  void setLabelName(const std::string& text) { getTextLabel()->setString(text); }
};

// The count of a side seat's cards; at one card "Báo 1" shows over it and it pulses. The deal
// counts up through increase(), which raises no alert.
class SamHiddenCardSprite : public cards::HiddenCardSprite {
 public:
  static constexpr int TAG_ALERT_PULSE = 11;

  static SamHiddenCardSprite* create();
  const char* typeName() const override { return "SamHiddenCardSprite"; }

  // Sets and shows the count; one card raises the alert, any other count ends it.
  void setRemainCards(int n);
  void playAlert1Effect();
  // A new game: no alert, the card back at its natural scale.
  void resetAllState();

  engine::Label* getAlertLabel() const { return alertLabel; }

 private:
  void buildAlert();
  void stopAlert();

  engine::Label* alertLabel = nullptr;  // a child of the card back
};

}  // namespace Sam
