#pragma once
// A booted engine with a Sâm room on screen: the recording Java bridge, placeholder pictures,
// a logged-in player (id 11) whose game settings hold the chip room 1 of the card rooms, and
// builders for the room's events.
#include <gtest/gtest.h>
#include <json/json.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "games/sam/SamRoomScene.h"
#include "platform/RecordingJavaBridge.h"
#include "support/EngineHarness.h"

namespace samroom {

constexpr int64_t kMe = 11;

// Base64 of the zlib stream of text, as the server packs board data and player lists.
std::string pack(const std::string& text);
// The id of a card: number 1 (ace) .. 13 (king), suit 0 spade .. 3 heart.
constexpr int card(int number, int suit) {
  return (number - 1) * 4 + suit;
}

struct SeatSpec {
  SeatSpec(int64_t id = 0, int action = 0, bool isTurn = false, int remain = 0)
      : playerId(id), cardAction(action), turn(isTurn), remainTime(remain) {}
  int64_t playerId = 0;  // 0: empty seat
  int cardAction = 0;
  bool turn = false;
  int remainTime = 0;
  int loadPercent = 100;
  bool spectator = false;
  bool ignoredTurn = false;
  int remainCard = 10;
  bool samAnnouncement = false;
  bool twoEnding = false;
  std::vector<std::vector<int>> actionCards;
  std::vector<int> dustCards;
  std::string moneyAdd;
  int rank = -1;
  int exp = 0;
  int perfectType = 0;
  float movingTime = 0.3f;
};

struct BoardSpec {
  int state = 1;
  int countDownTime = 0;
  bool reconnect = false;
  std::vector<int> latestCards;
  int latestCardSetType = 0;
  int64_t latestPlayerId = 0;
  std::vector<SeatSpec> seats;
};

std::string boardJson(const BoardSpec& board);

struct PlayerSpec {
  PlayerSpec(int64_t id = 0, std::string playerName = "", int seatState = 1, bool isOwner = false,
             int avatar = 0, uint64_t chips = 0)
      : playerId(id),
        name(std::move(playerName)),
        state(seatState),
        owner(isOwner),
        avatarId(avatar),
        chip(chips) {}
  int64_t playerId = 0;  // 0: empty seat (state -1)
  std::string name;
  int state = 1;
  bool owner = false;
  int avatarId = 0;
  uint64_t chip = 0;
};
std::string playersJson(const std::vector<PlayerSpec>& players);
std::string privateCardsJson(const std::vector<int>& ids, bool initCard);

class SamRoomTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Builds and runs the room for the join text and lets its entry finish.
  Sam::SamRoomScene* openRoom(const std::string& joinJson = defaultJoin());
  static std::string defaultJoin() {
    return R"({"roomName":"Bàn 5","isGame":true,"roomTypeId":1,"moneyType":0,"gameType":5})";
  }

  void send(int eventId, const std::string& text);
  void sendBoard(const BoardSpec& board) { send(63, pack(boardJson(board))); }
  void sendPlayers(const std::vector<PlayerSpec>& players) { send(62, pack(playersJson(players))); }
  // Five players, the local player first and owner.
  void seatFivePlayers();
  // The parameters of every room request with that command, parsed back.
  std::vector<Json::Value> commands(const std::string& command) const;
  size_t countCommands(const std::string& command) const;
  // True when a node of the scene shows exactly this text.
  bool showsText(const std::string& text) const;
  bool systemErrorShown() const;

  testsupport::EngineHarness harness;
  platform::RecordingJavaBridge bridge;
  Sam::SamRoomScene* room = nullptr;
};

}  // namespace samroom
