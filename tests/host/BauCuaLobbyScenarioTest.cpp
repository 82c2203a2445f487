// The scripted Bầu Cua lobby: the demo account logs in, the room-states event of game type 8
// opens the Bầu Cua lobby with its banker rooms, one room changes its banker (event 101), and
// a tap on a room with a banker asks the server to match the account into it. Snapshots of
// the lobby are written before the tap and at the end.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <json/json.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Host.h"
#include "LibraryLink.h"
#include "Scenario.h"
#include "core/JsonRead.h"
#include "platform/RecordingJavaBridge.h"
#include "support/EngineHarness.h"
#include "support/Loopback.h"

namespace {

using testing::HasSubstr;

class BauCuaLobbyScenarioTest : public testing::Test {
 protected:
  void TearDown() override { testsupport::EngineHarness::resetEngine(); }
};

TEST_F(BauCuaLobbyScenarioTest, TheDemoAccountReachesTheBauCuaLobbyAndMatchesARoom) {
  const std::string path = host::findScenario("baucua_lobby.json", "");
  ASSERT_FALSE(path.empty());
  host::Scenario scenario;
  std::string error;
  ASSERT_TRUE(host::loadScenarioFile(path, scenario, error)) << error;
  const std::string snapshots = testing::TempDir() + "/scenario-baucua_lobby";
  std::filesystem::remove_all(snapshots);
  host::HostOptions options;
  options.apiAddress = testsupport::testLoopbackAddress();
  options.snapshotDir = snapshots;
  host::Host h(scenario, options);
  host::LibraryLink link(h);

  const int code = h.run();
  const std::string trace = h.traceText();
  EXPECT_EQ(code, 0) << trace;
  EXPECT_THAT(trace, HasSubstr("scene entered: Scene (BauCuaLobbyScene)"));
  EXPECT_THAT(trace, HasSubstr("event 101 CHANGE_GAME_ROOM_INFO"));
  EXPECT_THAT(trace, HasSubstr("tap \"Bà Chủ Cua\""));
  EXPECT_THAT(trace, HasSubstr("expected screen BauCuaLobbyScene: reached"));
  // The banker named by event 101 shows on the first room.
  EXPECT_THAT(trace, HasSubstr("expected text \"Cậu Tôm\": shown"));

  // The tap on the second chip room: its room type, nothing else.
  std::vector<Json::Value> matching;
  for (const auto& call : link.bridge().callsTo("sendRoomExtensionRequest")) {
    EXPECT_NE(call.arg(0), "lobby.matchingGameRoom");
    EXPECT_NE(call.arg(0), "lobby.baucua.autoMatching");
    if (call.arg(0) != "lobby.baucua.matchingGameRoom") continue;
    Json::Value body;
    EXPECT_TRUE(jsonread::parse(call.arg(1), body));
    matching.push_back(body);
  }
  ASSERT_EQ(matching.size(), 1u);
  Json::Value expected;
  ASSERT_TRUE(jsonread::parse(R"({"id": 2, "moneyType": 0})", expected));
  EXPECT_EQ(matching[0], expected);
  ASSERT_FALSE(link.bridge().callsTo("updateTrackingScreenViewName").empty());
  EXPECT_EQ(link.bridge().callsTo("updateTrackingScreenViewName").back().arg(0), "BauCuaLobbySceneUnknown");

  bool lobbyEntered = false, lobbyBeforeTap = false, final = false;
  for (const auto& entry : std::filesystem::directory_iterator(snapshots)) {
    const std::string file = entry.path().filename().string();
    lobbyEntered |= file.find("BauCuaLobbyScene.svg") != std::string::npos;
    lobbyBeforeTap |= file.find("baucua-lobby.svg") != std::string::npos;
    final |= file.find("final.svg") != std::string::npos;
  }
  EXPECT_TRUE(lobbyEntered);
  EXPECT_TRUE(lobbyBeforeTap);
  EXPECT_TRUE(final);
}

}  // namespace
