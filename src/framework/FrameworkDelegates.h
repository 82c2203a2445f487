#pragma once
// Call-back interfaces of the shared widgets that every screen implements.

// The player-name dialog reports the chosen name to the screen that opened it.
class RegisterNameDelegate {
 public:
  virtual ~RegisterNameDelegate() = default;
  virtual void onSubmitPlayerNameClicked(const char* playerName) = 0;
};

// The Tài Xỉu table reports to the screen that hosts it.
class TaiXiuGameDelegate {
 public:
  virtual ~TaiXiuGameDelegate() = default;
  virtual void onCloseTaiXiuGame() = 0;
  virtual void onChangeMyOrderBet() = 0;
};
