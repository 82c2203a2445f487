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

#include "games/cards/RoomEvents.h"
#include "games/sam/SamRoomScene.h"
#include "platform/RecordingJavaBridge.h"
#include "support/EngineHarness.h"

namespace samroom {

constexpr int64_t kMe = 11;

using cardroomtest::BoardSpec;
using cardroomtest::card;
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
