#pragma once
// The Bầu Cua lobby on a booted engine, opened the way the game server opens it: a held
// log-in state (profiles and game settings with Bầu Cua), then a room-states event of game
// type 8 listing the banker rooms. The recording Java bridge, placeholder pictures with the
// room picture's size, in-memory settings and a fixed wall clock; the log-in, shop and
// account screens are stand-ins that record what was asked of them.
#include <gtest/gtest.h>
#include <json/json.h>

#include <cstdint>
#include <string>
#include <vector>

#include "games/baucua/BauCuaLobbyScene.h"
#include "games/baucua/BauCuaRoomButton.h"
#include "platform/RecordingJavaBridge.h"
#include "support/EngineHarness.h"

namespace BauCua {
namespace lobbytest {

// One banker room of a room-states event.
struct TestRoom {
  int id = 1;
  int moneyType = 0;
  int price = 100;
  int minRequire = 1000;
  std::string displayName = "100";
  std::string banker;  // empty: nobody holds the banker role
  uint64_t bankerMoney = 0;
  int avatarId = -1;
  int activePlayer = 0;
  int maxPlayer = 9;
  bool withRoomConfig = true;
};
// "defaultRoomTab" 1 makes the basic tab the default one, 0 the VIP tab.
std::string roomStates(const std::vector<TestRoom>& rooms, int defaultRoomTab = 1);
// The text of event 101 for one room.
std::string roomChange(const TestRoom& room);

// Bầu Cua with an open VIP tab and an open basic tab.
extern const char* const kSettings;
// The room picture's size in the fixture's catalogue.
constexpr float kRoomWidth = 250.f;
constexpr float kRoomHeight = 330.f;

class BauCuaLobbyTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Holds the log-in state and lets a room-states event open the lobby.
  BauCuaLobbyScene* openLobby(const std::vector<TestRoom>& rooms, uint64_t chips = 5000, uint64_t zubo = 300,
                              const std::string& settings = kSettings);
  BauCuaLobbyScene* lobby() const;
  void send(int eventId, const std::string& text);
  void tapNode(const engine::Node* node);
  // The parameters of every zone or room command with that name, parsed back.
  std::vector<Json::Value> commands(const std::string& name) const;
  // The raw parameters of the same commands.
  std::vector<std::string> rawCommands(const std::string& name) const;
  std::vector<std::string> playedEffects() const;
  std::string popupTitle() const;
  std::string popupMessage() const;
  bool popupShown() const;
  bool loadingShown() const;
  // Taps the popup's OK button once it has slid in, then runs the frame of its action.
  void tapPopupOk();

  testsupport::EngineHarness harness;
  platform::RecordingJavaBridge bridge;
  std::vector<std::string> accountScenes;  // "<screen>|<gameType>"
  std::vector<int> shoppingScenes;
  std::vector<bool> loginScenes;
  int64_t now = 1700000000;
};

}  // namespace lobbytest
}  // namespace BauCua
