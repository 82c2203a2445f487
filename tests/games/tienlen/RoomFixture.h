#pragma once
// A booted engine with a Tiến Lên room on screen (the card rooms' fixture) and the card rooms'
// builders for the room's events.
#include <string>

#include "games/cards/CardRoomFixture.h"
#include "games/cards/RoomEvents.h"
#include "games/tienlen/TLMNRoomScene.h"

namespace roomtest {

using cardroomtest::BoardSpec;
using cardroomtest::card;
using cardroomtest::kMe;
using cardroomtest::pack;
using cardroomtest::playersJson;
using cardroomtest::PlayerSpec;
using cardroomtest::privateCardsJson;
using cardroomtest::SeatSpec;

// The table the fixture opens: its room, game type and join text.
struct TienLenTable {
  using Room = TienLenMienNam::TLMNRoomScene;
  static constexpr int kGameType = 1;
  static std::string joinText() {
    return R"({"roomName":"Bàn 7","isGame":true,"roomTypeId":1,"moneyType":0,"gameType":1})";
  }
};

// Thirteen cards a full hand; seatPlayers seats four players.
using RoomTest = cardroomtest::SheddingRoomTest<TienLenTable, 13, 4>;

}  // namespace roomtest
