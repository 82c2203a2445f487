#pragma once
// One seat of the Tiến Lên table: avatar, name, money, turn ring, pass overlay, titles,
// result banner, emotions and chat bubbles. It shows entry i of the room's player list and
// seat i of the board.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"

class PlayerInfo;
class PublicUserProfile;
class RoomConfig;

namespace TienLenMienNam {

class PlayerCard;

class PlayerInfoSprite : public engine::Sprite {
 public:
  static constexpr int TAG_EMOTION = 1;
  static constexpr int TAG_CHAT_BUBBLE = 2;
  static const engine::Color3B WATCHING_TINT;

  static PlayerInfoSprite* create(RoomConfig* roomConfig, int seatIndex);
  const char* typeName() const override { return "PlayerInfoSprite"; }

  // Shows a player of the room's player list; an empty seat (state -1) hides the widget.
  void displayForProfileInfo(PlayerInfo* info, int seatIndex);
  // Hides the widget and forgets its player (a seat the player list no longer covers).
  void clearPlayer();
  // The seat's turn ring, pass overlay and title; onTurnTimeOut runs when the ring runs out.
  void displayForPlayerCard(const PlayerCard* seat, std::function<void()> onTurnTimeOut);
  void updateTitle(const PlayerCard* seat);
  void resetPlayerState();
  void showGameResult(const PlayerCard* seat);
  void finishShowResultEffect();
  void showEmotion(int emotionId);
  void showChatMessage(const std::string& text);
  PublicUserProfile* getPublicUserProfile() const;
  void turnOffIngoreLayer();

  int getSeatIndex() const { return seatIndex; }
  int64_t getShownPlayerId() const { return shownPlayerId; }
  engine::Sprite* getAvatar() const { return avatar; }
  engine::Sprite* getVipMark() const { return vipMark; }
  engine::Sprite* getOwnerMark() const { return ownerMark; }
  engine::Label* getNameLabel() const { return nameLabel; }
  engine::Label* getMoneyLabel() const { return moneyLabel; }
  engine::Label* getTitleLabel() const { return titleLabel; }
  engine::Label* getStatusLabel() const { return statusLabel; }
  engine::ProgressTimer* getTurnRing() const { return turnRing; }
  engine::LayerColor* getPassOverlay() const { return passOverlay; }
  engine::Node* getResultBanner() const { return resultBanner; }

  PlayerInfoSprite() = default;
  ~PlayerInfoSprite() override {
    if (resultBanner) resultBanner->release();
  }

 private:
  void build();
  std::string shortName() const;
  void stopSpectatingDots();

  RoomConfig* roomConfig = nullptr;
  int seatIndex = 0;
  int64_t shownPlayerId = -1;
  PlayerInfo* playerInfo = nullptr;  // an entry of the room's player list, re-bound on every list
  engine::Sprite* avatar = nullptr;
  engine::Sprite* vipMark = nullptr;
  engine::Sprite* ownerMark = nullptr;
  engine::Label* nameLabel = nullptr;
  engine::Label* moneyLabel = nullptr;
  engine::ProgressTimer* turnRing = nullptr;
  engine::Label* titleLabel = nullptr;
  engine::Label* statusLabel = nullptr;
  int spectatingDots = 0;
  engine::Node* resultBanner = nullptr;
  engine::LayerColor* passOverlay = nullptr;
  bool passMarkerRaised = false;
  int64_t passMarkerTime = 0;
};

}  // namespace TienLenMienNam
