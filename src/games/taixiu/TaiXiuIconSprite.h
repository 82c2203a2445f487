#pragma once
// The Tài Xỉu clock icon. It floats on the lobbies and rooms that host the minigame and sits
// inside the betting table; it shows the phase and the countdown of the current game, and
// short alerts of refunds, wins and losses under it.
#include <cstdint>
#include <string>

#include "engine/Label.h"
#include "engine/Sprite.h"

class TaiXiuGamePlay;
class TaiXiuResult;

class TaiXiuIconSprite : public engine::Sprite {
 public:
  static constexpr const char* kBettingText = "Đặt cửa";
  static constexpr const char* kBalancingText = "Cân cửa";
  static constexpr const char* kResultText = "Kết quả";

  // The record may be missing (no Tài Xỉu event yet); the icon then shows nothing.
  static TaiXiuIconSprite* create(TaiXiuGamePlay* record);
  const char* typeName() const override { return "TaiXiuIconSprite"; }
  virtual bool init(TaiXiuGamePlay* record);

  // The 0.1 s refresh: keeps the record and shows its phase; nothing without a record.
  void scheduleUpdateGameInfo(TaiXiuGamePlay* record);
  // "Cái trả: +amount" at once.
  void refundMoney(uint64_t amount);
  // "Thắng: +amount" or "Thua: -amount", 5 s later (after the table's payout).
  void onReceivedTaiXiuResult(const TaiXiuResult* result);

  int getCountDown() const { return countDown_; }
  engine::Label* getCountDownLabel() const { return countDownLabel_; }
  engine::Sprite* getStatusPlate() const { return statusPlate_; }
  engine::Label* getStatusLabel() const { return statusLabel_; }
  engine::Sprite* getDealer() const { return dealer_; }
  engine::Sprite* getResultBadge() const { return badge_; }

  TaiXiuIconSprite() = default;

 protected:
  // The engine's own init stays reachable for the engine; the widget builds through its own.
  using engine::Sprite::init;

 private:
  void createAlertLabel(const std::string& title, uint64_t amount, bool gain, float delay);
  void playShowLabelEffect(engine::Label* label, float delay);

  TaiXiuGamePlay* record_ = nullptr;  // the shared record, not owned
  int countDown_ = 0;
  engine::Label* countDownLabel_ = nullptr;
  engine::Sprite* statusPlate_ = nullptr;
  engine::Label* statusLabel_ = nullptr;
  engine::Sprite* dealer_ = nullptr;
  engine::Sprite* badge_ = nullptr;
};
