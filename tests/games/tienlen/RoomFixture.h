#pragma once
// A booted engine with a Tiến Lên room on screen (the card rooms' fixture) and the card rooms'
// builders for the room's events.
#include <cstdint>
#include <string>
#include <vector>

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
// The board data of a Tiến Lên table (thirteen cards a full hand).
inline std::string boardJson(const BoardSpec& board) {
  return cardroomtest::boardJson(board, 13);
}

class RoomTest : public cardroomtest::CardRoomTest<TienLenMienNam::TLMNRoomScene, 1> {
 protected:
  TienLenMienNam::TLMNRoomScene* openRoom(const std::string& joinJson = defaultJoin()) {
    return enterRoom(joinJson);
  }
  static std::string defaultJoin() {
    return R"({"roomName":"Bàn 7","isGame":true,"roomTypeId":1,"moneyType":0,"gameType":1})";
  }

  void sendBoard(const BoardSpec& board) { sendBoardText(boardJson(board)); }
  void sendPlayers(const std::vector<PlayerSpec>& players) { sendPlayersText(playersJson(players)); }
  // Four players, the local player first and owner.
  void seatFourPlayers() {
    sendPlayers({{kMe, "Tôi", 1, true, 3, 50000},
                 {22, "Hai", 1, false, 1, 1000},
                 {33, "Ba", 1, false, 2, 2000},
                 {44, "Bốn", 1, false, 4, 3000}});
  }
  // A started game: players seated, the first running board seen, the hand held.
  void startGame(const std::vector<int>& hand, const BoardSpec& board) {
    openRoom();
    seatFourPlayers();
    playFirstBoard(boardJson(board), privateCardsJson(hand, false));
    bridge.clearCalls();
  }
};

}  // namespace roomtest
