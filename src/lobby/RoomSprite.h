#pragma once
// One room tile of a lobby tab. It remembers which room it shows (game type, tab and room
// id) and looks the room up in the held game settings whenever it is asked, because a new
// init-info event or a log-out replaces the records it was built from.
#include "core/GameTypes.h"
#include "engine/Sprite.h"

class RoomConfig;

class RoomSprite : public engine::Sprite {
 public:
  static RoomSprite* create(const RoomConfig* room, GAME_TYPE gameType, bool vipTab);
  const char* typeName() const override { return "RoomSprite"; }

  // The room in the held game settings; null when it is gone.
  RoomConfig* getRoomConfig() const;
  // The room was open when the tile was built.
  bool isCanTouch() const { return canTouch; }
  int getRoomId() const { return roomId; }
  bool isVipTab() const { return vipTab; }

  RoomSprite() = default;

 private:
  bool initWithRoom(const RoomConfig* room);

  GAME_TYPE gameType = GAME_TYPE_NONE;
  bool vipTab = false;
  int roomId = -1;
  bool canTouch = false;
};
