#pragma once
// A booted engine with a Mậu Binh room on screen (the card rooms' fixture) and builders for
// the room's events.
#include <json/json.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "games/cards/CardRoomFixture.h"
#include "games/cards/RoomEvents.h"
#include "games/maubinh/MBRoomScene.h"

namespace mbroom {

using cardroomtest::kMe;
using cardroomtest::pack;
using cardroomtest::privateCardsJson;

using cardroomtest::BoardSpec;
using cardroomtest::SeatSpec;
// The board data of a Mậu Binh table (thirteen cards a hand).
inline std::string boardJson(const BoardSpec& board) {
  return cardroomtest::boardJson(board, 13);
}

// A seated player of the Mậu Binh tests: 5.000 chips each.
struct PlayerSpec {
  PlayerSpec(int64_t id = 0, std::string playerName = "", bool isOwner = false)
      : playerId(id), name(std::move(playerName)), owner(isOwner) {}
  int64_t playerId = 0;  // 0: empty seat (state -1)
  std::string name;
  bool owner = false;
};
std::string playersJson(const std::vector<PlayerSpec>& players);
// Thirteen different card ids from `first` up.
std::vector<int> thirteenCards(int first = 0);

// The table the fixture opens: its room, game type and join text.
struct MauBinhTable {
  using Room = MauBinh::MBRoomScene;
  static constexpr int kGameType = 3;
  static std::string joinText() {
    return R"({"roomName":"Bàn 3","isGame":true,"roomTypeId":1,"moneyType":0,"gameType":3})";
  }
};

class RoomTest : public cardroomtest::CardRoomTest<MauBinhTable> {
 protected:
  void sendBoard(const BoardSpec& board) { sendBoardText(boardJson(board)); }
  void sendPlayers(const std::vector<PlayerSpec>& players) { sendPlayersText(playersJson(players)); }
  // Four players, the local player first and owner.
  void seatFourPlayers();
  // Four players seated, the first running board seen (the game started).
  void startGame(const BoardSpec& board);
  // The deal of the hand; the flights run to their end (13 cards to n seats: 1.3 n + 0.3 s).
  void deal(const std::vector<int>& hand, int activeSeats);
  // The arrangement overlays among the room's children.
  int overlayCount() const;
};

}  // namespace mbroom
