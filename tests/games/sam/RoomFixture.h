#pragma once
// A booted engine with a Sâm room on screen (the card rooms' fixture) and the card rooms'
// builders for the room's events.
#include <cstdint>
#include <string>
#include <vector>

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
// The board data of a Sâm table (ten cards a full hand). A seat's Sâm keys go in its extra:
// seat.extra["isSamAnnouncement"], seat.extra["is2Ending"].
inline std::string boardJson(const BoardSpec& board) {
  return cardroomtest::boardJson(board, Sam::HAND_SIZE);
}

class SamRoomTest : public cardroomtest::CardRoomTest<Sam::SamRoomScene, 5> {
 protected:
  Sam::SamRoomScene* openRoom(const std::string& joinJson = defaultJoin()) { return enterRoom(joinJson); }
  static std::string defaultJoin() {
    return R"({"roomName":"Bàn 5","isGame":true,"roomTypeId":1,"moneyType":0,"gameType":5})";
  }

  void sendBoard(const BoardSpec& board) { sendBoardText(boardJson(board)); }
  void sendPlayers(const std::vector<PlayerSpec>& players) { sendPlayersText(playersJson(players)); }
  // Five players, the local player first and owner.
  void seatFivePlayers() {
    sendPlayers({{kMe, "Tôi", 1, true, 3, 50000},
                 {22, "Hai", 1, false, 1, 1000},
                 {33, "Ba", 1, false, 2, 2000},
                 {44, "Bốn", 1, false, 4, 3000},
                 {55, "Năm", 1, false, 5, 4000}});
  }
  // A started game: players seated, the first running board seen, the hand held.
  void startGame(const std::vector<int>& hand, const BoardSpec& board) {
    openRoom();
    seatFivePlayers();
    playFirstBoard(boardJson(board), privateCardsJson(hand, false));
    bridge.clearCalls();
  }
};

}  // namespace samroom
