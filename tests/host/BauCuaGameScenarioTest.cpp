// The scripted Bầu Cua round: the demo account logs in, picks a banker room without a banker
// in the Bầu Cua lobby and is placed in it; it stakes on two faces, withdraws, stakes again
// and doubles while another player bets; the bowl opens, the banker collects and pays, the
// results show on the seats, and after the new round the account asks to become the banker.
// Snapshots of the lobby, the betting and the result are written.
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

class BauCuaGameScenarioTest : public testing::Test {
 protected:
  void TearDown() override { testsupport::EngineHarness::resetEngine(); }
};

Json::Value parsed(const std::string& text) {
  Json::Value value;
  EXPECT_TRUE(jsonread::parse(text, value)) << text;
  return value;
}

TEST_F(BauCuaGameScenarioTest, TheDemoAccountPlaysARoundOfBauCua) {
  const std::string path = host::findScenario("baucua_game.json", "");
  ASSERT_FALSE(path.empty());
  host::Scenario scenario;
  std::string error;
  ASSERT_TRUE(host::loadScenarioFile(path, scenario, error)) << error;
  const std::string snapshots = testing::TempDir() + "/scenario-baucua_game";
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
  EXPECT_THAT(trace, HasSubstr("scene entered: Scene (BauCuaRoomScene)"));
  EXPECT_THAT(trace, HasSubstr("expected screen BauCuaRoomScene: reached"));

  // Every room command in order, with its parameters parsed back.
  std::vector<std::string> names;
  std::vector<Json::Value> bodies;
  for (const auto& call : link.bridge().callsTo("sendRoomExtensionRequest")) {
    if (call.arg(0) == "baucua.ping") continue;
    names.push_back(call.arg(0));
    bodies.push_back(call.args.size() > 1 ? parsed(call.arg(1)) : Json::Value());
  }
  const std::vector<std::string> expectedNames = {"lobby.baucua.matchingGameRoom",
                                                  "baucua.bet",
                                                  "baucua.bet",
                                                  "baucua.redo",
                                                  "baucua.bet",
                                                  "baucua.bet",
                                                  "baucua.double",
                                                  "baucua.askBecomeZubo"};
  ASSERT_EQ(names, expectedNames);
  const char* const expectedBodies[] = {
      R"({"id": 3, "moneyType": 0})",
      R"({"i": 1, "m": 1000, "p": 0})",
      R"({"i": 2, "m": 1000, "p": 3})",
      R"({"i": 3})",
      R"({"i": 4, "m": 1000, "p": 0})",
      R"({"i": 5, "m": 1000, "p": 3})",
      R"({"i": 6, "playerId": 1001, "listPorts": [{"port": 0, "bettingPrices": [{"price": 1000, "counter": 1}]},
                                                {"port": 3, "bettingPrices": [{"price": 1000, "counter": 1}]}]})",
  };
  for (size_t i = 0; i < 7; ++i) EXPECT_EQ(bodies[i], parsed(expectedBodies[i])) << names[i];
  EXPECT_TRUE(bodies[7].isNull());  // asked without parameters
  EXPECT_EQ(link.bridge().callsTo("updateTrackingScreenViewName").back().arg(0), "BauCuaRoomScene");

  bool lobby = false, betting = false, result = false;
  for (const auto& entry : std::filesystem::directory_iterator(snapshots)) {
    const std::string file = entry.path().filename().string();
    lobby |= file.find("baucua-lobby.png") != std::string::npos;
    betting |= file.find("baucua-betting.png") != std::string::npos;
    result |= file.find("baucua-result.png") != std::string::npos;
  }
  EXPECT_TRUE(lobby);
  EXPECT_TRUE(betting);
  EXPECT_TRUE(result);
}

}  // namespace
