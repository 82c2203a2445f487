#pragma once
// A booted engine with a Bầu Cua room on screen, as the game server opens it: a logged-in
// player (id 11, 50000 chips, 700 Zubo), a held room list with the chip room 3 (prices 10,
// 50, 100 and a price 500 not offered as a button, stake limit 500, banker from 100000) and
// the premium room 3, and builders for the room's events.
#include <gtest/gtest.h>
#include <json/json.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "games/baucua/BauCuaRoomScene.h"
#include "platform/RecordingJavaBridge.h"
#include "support/EngineHarness.h"

namespace BauCua {
namespace roomtest {

constexpr int64_t kMe = 11;

struct PlayerSpec {
  PlayerSpec(int64_t id = 0, std::string playerName = "", bool isOwner = false, uint64_t chips = 1000)
      : playerId(id), name(std::move(playerName)), owner(isOwner), chip(chips) {}
  int64_t playerId = 0;  // 0: empty seat
  std::string name;
  bool owner = false;
  uint64_t chip = 1000;
  uint64_t zubo = 0;
};
std::string playersJson(const std::vector<PlayerSpec>& players);

// One player's stakes in a board's "listBettingInfos": {face, {price, counter}...}.
struct StakeSpec {
  int64_t playerId = 0;
  std::vector<std::pair<int, std::vector<std::pair<int, int>>>> ports;
};

struct BoardSpec {
  int state = 1;
  int logicState = 3;
  int countDownTime = 10;
  int maxTime = 10;
  uint32_t gameId = 1;
  bool reconnect = false;
  std::vector<int> results;  // per face
  std::vector<int> history;
  std::vector<StakeSpec> stakes;
  // playerId, moneyAdd, rank, exp
  struct Outcome {
    int64_t playerId;
    std::string moneyAdd;
    int rank;
    int exp;
  };
  std::vector<Outcome> outcomes;
};
std::string boardJson(const BoardSpec& board);

class BauCuaRoomTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  BauCuaRoomScene* openRoom(const std::string& joinJson = defaultJoin());
  static std::string defaultJoin() {
    return R"({"roomName":"Bầu Cua 3","roomTypeId":3,"moneyType":0,"gameType":8})";
  }

  void send(int eventId, const std::string& text);
  void sendBoard(const BoardSpec& board);
  void sendPlayers(const std::vector<PlayerSpec>& players);
  // Me and three others; the banker when bankerId names one of them.
  void seatPlayers(int64_t bankerId = 0);
  void tap(const engine::Node* node);
  std::vector<Json::Value> commands(const std::string& command) const;
  size_t countCommands(const std::string& command) const;
  std::vector<std::string> playedEffects() const;
  size_t countEffect(const std::string& file) const;
  bool systemErrorShown() const;
  uint64_t myChips() const;

  testsupport::EngineHarness harness;
  platform::RecordingJavaBridge bridge;
  BauCuaRoomScene* room = nullptr;
  std::vector<int> taiXiuPrices;  // the room price of every Tài Xỉu table opened
};

}  // namespace roomtest
}  // namespace BauCua
