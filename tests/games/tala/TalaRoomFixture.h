#pragma once
// A booted engine with a Tá Lả room on screen (the card rooms' fixture) and builders for the
// room's events. Cards are written as in the rule tests ("9H").
#include <json/json.h>

#include <cstdint>
#include <string>
#include <vector>

#include "games/cards/CardRoomFixture.h"
#include "games/cards/RoomEvents.h"
#include "games/tala/TalaRoomScene.h"

namespace talaroom {

using cardroomtest::kMe;
using cardroomtest::pack;
int id(const std::string& token);

struct SeatSpec {
  SeatSpec(int64_t player = 0, int action = 0, bool isTurn = false, int remain = 0)
      : playerId(player), cardAction(action), turn(isTurn), remainTime(remain) {}
  int64_t playerId = 0;  // 0: empty seat
  int cardAction = 0;
  bool turn = false;
  int remainTime = 0;
  bool spectator = false;
  std::string throwCards;  // "9H 3S"
  std::string scoreCards;
  std::vector<std::string> winCardSets;
  std::vector<std::string> actionCards;
  std::string dustCards;
  std::string cardActionData;
  std::string moneyAdd;
  int rank = -1;
  int64_t compensationUserId = 0;
  float movingTime = 0.3f;
};

struct BoardSpec {
  int state = 1;
  int countDownTime = 0;
  bool reconnect = false;
  int remainCards = 20;
  std::vector<SeatSpec> seats;
};

std::string boardJson(const BoardSpec& board);
// {"privateCards": [...], "isInitCard": init}; a trailing '*' marks an eaten card.
std::string privateCardsJson(const std::string& cards, bool init);

// The table the fixture opens: its room, game type and join text.
struct TaLaTable {
  using Room = TaLa::TalaRoomScene;
  static constexpr int kGameType = 0;
  static std::string joinText() {
    return R"({"roomName":"Bàn 3","isGame":true,"roomTypeId":1,"moneyType":0,"gameType":0})";
  }
};

class TalaRoomTest : public cardroomtest::CardRoomTest<TaLaTable> {
 protected:
  void sendBoard(const BoardSpec& board) { sendBoardText(boardJson(board)); }
  // Four players, the local player first and owner.
  void seatFourPlayers();
  // Players seated, the first running board seen, the hand held, this board shown.
  void startGame(const std::string& hand, const BoardSpec& board);
  // Taps the hand card of that name (its uncovered part).
  void tapCard(const std::string& token) { CardRoomTest::tapCard(id(token)); }
  std::string selected() const;
};

}  // namespace talaroom
