#pragma once
// The popup over the cash-out confirmation when the server confirms a cash-out: the reward,
// the transaction code and the button back to the lobby.
#include <string>

#include "account/CashOutChoice.h"
#include "core/GameTypes.h"
#include "engine/Layer.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "framework/widgets/TouchList.h"

class CashOutSuccessLayer : public engine::Layer {
 public:
  static CashOutSuccessLayer* create(GAME_TYPE gameType, const std::string& transactionCode,
                                     const CashOutChoice& choice);
  const char* typeName() const override { return "CashOutSuccessLayer"; }

  void buttonOKClicked();

  engine::ui::Scale9Sprite* getBox() const { return box; }
  engine::Sprite* getOkButton() const { return okButton; }
  const std::string& getTransactionCode() const { return transactionCode; }

  CashOutSuccessLayer() = default;

 private:
  bool initWith(GAME_TYPE type, const std::string& code, const CashOutChoice& chosen);

  GAME_TYPE gameType = GAME_TYPE_NONE;
  std::string transactionCode;
  CashOutChoice choice;
  bool leaving = false;
  engine::ui::Scale9Sprite* box = nullptr;
  engine::Sprite* okButton = nullptr;
  widgets::TouchList buttons;
};
