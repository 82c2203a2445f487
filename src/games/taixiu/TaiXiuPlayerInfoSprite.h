#pragma once
// My avatar widget in the Tài Xỉu table: avatar, name, VIP mark, balance, the betting ring
// that shows how long bets are still taken, my money changes and my result banner.
#include <cstdint>
#include <functional>

#include "engine/Label.h"
#include "engine/ProgressTimer.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "model/ModelTypes.h"

class TaiXiuResult;

class TaiXiuPlayerInfoSprite : public engine::Sprite {
 public:
  static TaiXiuPlayerInfoSprite* create(MONEY_TYPE moneyType);
  const char* typeName() const override { return "TaiXiuPlayerInfoSprite"; }
  virtual bool init(MONEY_TYPE moneyType);

  // Rewrites the balance from the held public profile.
  void updateMoneyInfo();
  // Shows `remaining` of `fullTime` seconds on the ring and runs it down to nothing in
  // `remaining` seconds, then onEnd. A full time of 0 or less shows a full ring.
  void setOpenBettingProgress(int fullTime, int remaining, std::function<void()> onEnd = nullptr);
  // True while the ring still shows time.
  bool isNotTimeOut() const;
  void resetPlayerState();
  // "+amount" (gain) or "-amount" rising over the avatar after the delay; nothing for 0.
  void showMoneyChange(uint64_t amount, bool gain, float delay);
  // My money change and the win or loss banner, 5 s (loss) or 6 s (win) after the result,
  // so that they come after the payout; and the experience gained.
  void showGameResult(const TaiXiuResult* result);

  MONEY_TYPE getMoneyType() const { return moneyType_; }
  engine::Sprite* getAvatar() const { return avatar_; }
  engine::Label* getNameLabel() const { return nameLabel_; }
  engine::Label* getMoneyLabel() const { return moneyLabel_; }
  engine::Sprite* getVipMark() const { return vipMark_; }
  engine::Sprite* getOwnerMark() const { return ownerMark_; }
  engine::ProgressTimer* getBettingRing() const { return ring_; }
  // The banner waiting for or showing the last result; null when none.
  engine::Sprite* getResultBanner() const { return banner_.get(); }

  TaiXiuPlayerInfoSprite() = default;

 protected:
  // The engine's own init stays reachable for the engine; the widget builds through its own.
  using engine::Sprite::init;

 private:
  void showFxBannerSprite();
  void finishShowResultEffect();

  MONEY_TYPE moneyType_ = MONEY_TYPE_ZUBO;
  engine::Sprite* avatar_ = nullptr;
  engine::Label* nameLabel_ = nullptr;
  engine::Sprite* vipMark_ = nullptr;
  engine::Sprite* ownerMark_ = nullptr;
  engine::Label* moneyLabel_ = nullptr;
  engine::ProgressTimer* ring_ = nullptr;
  engine::RefPtr<engine::Sprite> banner_;
};
