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

struct SeatSpec {
  SeatSpec(int64_t id = 0, int action = 0, bool isTurn = false, int remain = 0)
      : playerId(id), cardAction(action), turn(isTurn), remainTime(remain) {}
  int64_t playerId = 0;  // 0: empty seat
  int cardAction = 0;
  bool turn = false;
  int remainTime = 0;
  int loadPercent = 100;
  bool spectator = false;
  std::string moneyAdd;
  int perfectType = 0;
};

struct BoardSpec {
  int state = 1;
  int countDownTime = 0;
  bool reconnect = false;
  std::vector<int> latestCards;
  std::vector<SeatSpec> seats;
};

std::string boardJson(const BoardSpec& board);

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

class RoomTest : public cardroomtest::CardRoomTest<MauBinh::MBRoomScene, 3> {
 protected:
  MauBinh::MBRoomScene* openRoom(const std::string& joinJson = defaultJoin()) { return enterRoom(joinJson); }
  static std::string defaultJoin() {
    return R"({"roomName":"Bàn 3","isGame":true,"roomTypeId":1,"moneyType":0,"gameType":3})";
  }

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
