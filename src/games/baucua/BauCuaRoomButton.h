#pragma once
// One banker room in a row of the Bầu Cua lobby: a push button that tells who holds the
// banker role and with what balance (or asks whether the player wants it), how full the
// room is and what it costs to enter.
//
// The held room list is rebuilt by every room-states event and emptied at log-out, so the
// button keeps no pointer into it: it copies what a tap needs (the room type's id, money
// type, price, minimum and request) when it is made, and shows the banker's part again from
// the held room when that room changes.
#include <cstdint>
#include <string>

#include "engine/Button.h"

class BauCuaRoomInfo;
class LargeAvatarSprite;
namespace engine {
class Label;
}

namespace BauCua {

class BauCuaRoomButton : public engine::ui::Button {
 public:
  // The children that change with the room.
  static constexpr int TAG_BANKER_NAME = 1;
  static constexpr int TAG_BANKER_MONEY = 2;
  static constexpr int TAG_NO_BANKER = 3;
  static constexpr int TAG_BANKER_AVATAR = 4;
  static constexpr int TAG_PLAYERS = 5;

  // The button of a room that has a room type, tagged with its index in the row; null for a
  // room without one or when the room picture is missing.
  static BauCuaRoomButton* create(const BauCuaRoomInfo& room, int index);
  const char* typeName() const override { return "BauCuaRoomButton"; }

  // Shows the room's banker (name, balance and avatar, or the question when nobody holds
  // the role) and its players.
  void showRoom(const BauCuaRoomInfo& room);

  bool isRoom(int moneyType, int roomId) const { return moneyType_ == moneyType && roomId_ == roomId; }
  int getMoneyType() const { return moneyType_; }
  int getRoomId() const { return roomId_; }
  int32_t getPrice() const { return price_; }
  int32_t getMinRequire() const { return minRequire_; }
  // The parameters of the matching request for this room.
  const std::string& getRequestRoomJson() const { return requestRoomJson_; }

  engine::Label* getBankerName() const { return bankerName_; }
  engine::Label* getBankerMoney() const { return bankerMoney_; }
  engine::Label* getNoBanker() const { return noBanker_; }
  LargeAvatarSprite* getBankerAvatar() const { return bankerAvatar_; }
  engine::Label* getPlayers() const { return players_; }

  BauCuaRoomButton() = default;

 private:
  bool initWithRoom(const BauCuaRoomInfo& room, int index);
  engine::Label* addLabel(const std::string& text, float size, const engine::Color3B& color, float height,
                          int tag);

  int moneyType_ = 0;
  int roomId_ = -1;
  int32_t price_ = 0;
  int32_t minRequire_ = 0;
  std::string requestRoomJson_;
  engine::Label* bankerName_ = nullptr;
  engine::Label* bankerMoney_ = nullptr;
  engine::Label* noBanker_ = nullptr;
  LargeAvatarSprite* bankerAvatar_ = nullptr;
  engine::Label* players_ = nullptr;
};

}  // namespace BauCua
