#pragma once
// A booted engine with a Sâm room on screen (the card rooms' fixture) and the card rooms'
// builders for the room's events. A seat's Sâm keys go in its extra:
// seat.extra["isSamAnnouncement"], seat.extra["is2Ending"].
#include <string>

#include "games/cards/CardRoomFixture.h"
#include "games/cards/RoomEvents.h"
#include "games/sam/SamRoomScene.h"

namespace samroom {

using cardroomtest::BoardSpec;
using cardroomtest::card;
using cardroomtest::kMe;
using cardroomtest::pack;
using cardroomtest::playersJson;
using cardroomtest::PlayerSpec;
using cardroomtest::privateCardsJson;
using cardroomtest::SeatSpec;

// The table the fixture opens: its room, game type and join text.
struct SamTable {
  using Room = Sam::SamRoomScene;
  static constexpr int kGameType = 5;
  static std::string joinText() {
    return R"({"roomName":"Bàn 5","isGame":true,"roomTypeId":1,"moneyType":0,"gameType":5})";
  }
};

// Ten cards a full hand; seatPlayers seats five players.
using SamRoomTest = cardroomtest::SheddingRoomTest<SamTable, Sam::HAND_SIZE, 5>;

}  // namespace samroom
