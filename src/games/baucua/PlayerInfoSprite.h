#pragma once
// A seat of the Bầu Cua room: avatar, name, money, the room-owner mark, the betting ring,
// the result banner with the money and experience won, emotions and chat bubbles. Seat
// indexes: 0 my seat, 1-4 beside the board, 5-9 below it, 10 the banker's seat.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/Label.h"
#include "engine/ProgressTimer.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "games/cards/SeatOverlays.h"

class PlayerInfo;
class PublicUserProfile;

namespace BauCua {

class PlayingInfo;

class PlayerInfoSprite : public engine::Sprite {
 public:
  static constexpr int TAG_EMOTION = cards::SeatOverlays::TAG_EMOTION;
  static constexpr int TAG_CHAT_BUBBLE = cards::SeatOverlays::TAG_CHAT_BUBBLE;
  static constexpr int MY_SEAT = 0;
  static constexpr int BANKER_SEAT = 10;

  // moneyType: the room's, copied.
  static PlayerInfoSprite* create(int moneyType, int seatIndex);
  const char* typeName() const override { return "BauCuaPlayerInfoSprite"; }

  // Null or an empty seat (state -1) hides the seat and forgets its player.
  void displayForProfileInfo(PlayerInfo* info);
  PublicUserProfile* getPublicUserProfile() const;
  PlayerInfo* getPlayerInfo() const { return playerInfo; }
  int64_t getShownPlayerId() const { return shownPlayerId; }
  int getSeatIndex() const { return seatIndex; }
  // Visible and showing that player.
  bool shows(uint64_t playerId) const;

  // The ring at secondsLeft / fullTime and running down to 0 in secondsLeft; then onEnd.
  void setOpenBettingProgress(int fullTime, int secondsLeft, std::function<void()> onEnd);
  bool isNotTimeOut() const;
  void resetPlayerState();
  void showGameResult(const PlayingInfo* outcome, bool mine);
  void showEmotion(int emotionId);
  void showChatMessage(const std::string& text);

  engine::Sprite* getAvatar() const { return avatar; }
  engine::Sprite* getVipMark() const { return vipMark; }
  engine::Sprite* getOwnerMark() const { return ownerMark; }
  engine::Label* getNameLabel() const { return nameLabel; }
  engine::Label* getMoneyLabel() const { return moneyLabel; }
  engine::ProgressTimer* getBettingRing() const { return ring; }
  engine::Node* getResultBanner() const { return resultBanner.get(); }

  PlayerInfoSprite() = default;

 private:
  void build();
  std::string shortName() const;
  void removeResultBanner();

  int moneyType = 0;
  int seatIndex = 0;
  int64_t shownPlayerId = -1;
  PlayerInfo* playerInfo = nullptr;  // an entry of the room's player list, shown again on every list
  engine::Sprite* avatar = nullptr;
  engine::Sprite* vipMark = nullptr;
  engine::Sprite* ownerMark = nullptr;
  engine::Label* nameLabel = nullptr;
  engine::Label* moneyLabel = nullptr;
  engine::ProgressTimer* ring = nullptr;
  engine::RefPtr<engine::Node> resultBanner;
};

}  // namespace BauCua
