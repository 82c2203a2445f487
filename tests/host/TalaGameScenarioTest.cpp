// The scripted Tá Lả game: from the lobby the demo account matches a room, the game server
// deals, the account throws, eats the left seat's discard, throws again, draws from the pile,
// lays down its phỏm, sends a card onto another seat's phỏm, and the game ends with results.
// Snapshots of the room are written at the deal, mid-game and at the results.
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

Json::Value json(const std::string& text) {
  Json::Value value;
  EXPECT_TRUE(jsonread::parse(text, value)) << text;
  return value;
}

class TalaGameScenarioTest : public testing::Test {
 protected:
  void TearDown() override { testsupport::EngineHarness::resetEngine(); }
};

TEST_F(TalaGameScenarioTest, TheDemoAccountPlaysAWholeGameFromTheLobby) {
  const std::string path = host::findScenario("tala_game.json", "");
  ASSERT_FALSE(path.empty());
  host::Scenario scenario;
  std::string error;
  ASSERT_TRUE(host::loadScenarioFile(path, scenario, error)) << error;
  const std::string snapshots = testing::TempDir() + "/scenario-tala_game";
  std::filesystem::remove_all(snapshots);
  std::filesystem::create_directories(snapshots);
  host::HostOptions options;
  options.apiAddress = testsupport::testLoopbackAddress();
  options.snapshotDir = snapshots;
  host::Host h(scenario, options);
  host::LibraryLink link(h);

  const int code = h.run();
  const std::string trace = h.traceText();
  EXPECT_EQ(code, 0) << trace;
  EXPECT_THAT(trace, HasSubstr("tap \"1K\""));
  EXPECT_THAT(trace, HasSubstr("scene entered: Scene (TalaRoomScene)"));
  EXPECT_THAT(trace, HasSubstr("expected screen TalaRoomScene: reached"));
  EXPECT_THAT(trace, HasSubstr("expected text \"+3,000\": shown"));
  EXPECT_THAT(trace, HasSubstr("expected text \"+20 exp\": shown"));

  // Every command the account sent in the room, in order.
  std::vector<Json::Value> plays;
  size_t matching = 0, pings = 0;
  for (const auto& call : link.bridge().callsTo("sendRoomExtensionRequest")) {
    if (call.arg(0) == "lobby.matchingGameRoom") ++matching;
    if (call.arg(0) == "tala.ping") ++pings;
    if (call.arg(0) == "tala.playCard") plays.push_back(json(call.arg(1)));
  }
  EXPECT_EQ(matching, 1u);
  EXPECT_GE(pings, 4u);
  const std::vector<const char*> expected = {
      R"({"cardAction": 5, "listCards": [40]})",                     // throw J♠
      R"({"cardAction": 3, "listCards": [32]})",                     // eat the left seat's 9♠
      R"({"cardAction": 5, "listCards": [6]})",                      // throw 2♦
      R"({"cardAction": 2, "listCards": []})",                       // draw
      R"({"cardAction": 7, "listCards": [32, 34, 35, 8, 12, 16]})",  // lay down 9♠ 9♦ 9♥, 3♠ 4♠ 5♠
      R"({"cardAction": 8, "listAppendInfos": [
          {"listCards": [49], "playerId": 2001, "rowIndex": 0, "posIndex": 3}]})",  // send K♣
  };
  ASSERT_EQ(plays.size(), expected.size()) << trace;
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(plays[i], json(expected[i])) << i;
  EXPECT_EQ(link.bridge().countOf("sendGoogleAnalyticsEvent"), 2u);

  for (const char* name : {"005-room-deal.svg", "006-room-midgame.svg", "007-room-results.svg"})
    EXPECT_TRUE(std::filesystem::exists(snapshots + "/" + name)) << name;
  // The cards are drawn as cards, never by picture name.
  std::string midgame;
  ASSERT_TRUE(host::readWholeFile(snapshots + "/006-room-midgame.svg", midgame));
  EXPECT_EQ(midgame.find(">card_"), std::string::npos);
}

}  // namespace
