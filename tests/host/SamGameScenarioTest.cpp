// The scripted Sâm game: from its lobby the demo account matches a room, the game server deals
// ten cards to five seats, the account announces Sâm, leads a run and a pair by tapping its
// cards and the play button, passes once when a pair of 2s beats it, and the game ends with the
// Sâm blocked, a thối hai and the results. Snapshots of the room are written at the deal, the
// announcement, mid-game and at the results.
#include <gtest/gtest.h>
#include <json/json.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Host.h"
#include "LibraryLink.h"
#include "Scenario.h"
#include "core/CommonFunction.h"
#include "core/GlobalConstant.h"
#include "core/JsonRead.h"
#include "games/sam/PlayerInfoSprite.h"
#include "games/sam/SamButtonSprite.h"
#include "games/sam/SamRoomScene.h"
#include "platform/RecordingJavaBridge.h"
#include "support/EngineHarness.h"
#include "support/Loopback.h"

namespace {

using Sam::SamRoomScene;

SamRoomScene* currentRoom() {
  return dynamic_cast<SamRoomScene*>(GlobalConstant::curGameLayer);
}

Json::Value parsed(const std::string& text) {
  Json::Value value;
  EXPECT_TRUE(jsonread::parse(text, value)) << text;
  return value;
}

class SamGameScenarioTest : public testing::Test {
 protected:
  void TearDown() override { testsupport::EngineHarness::resetEngine(); }
};

TEST_F(SamGameScenarioTest, TheDemoAccountPlaysAWholeGameFromTheSamLobby) {
  const std::string path = host::findScenario("sam_game.json", "");
  ASSERT_FALSE(path.empty());
  host::Scenario scenario;
  std::string error;
  ASSERT_TRUE(host::loadScenarioFile(path, scenario, error)) << error;
  const std::string snapshots = testing::TempDir() + "/scenario-sam_game";
  std::filesystem::remove_all(snapshots);
  std::filesystem::create_directories(snapshots);
  host::HostOptions options;
  options.apiAddress = testsupport::testLoopbackAddress();
  options.snapshotDir = snapshots;
  host::Host h(scenario, options);
  host::LibraryLink link(h);

  // The chat events come during the deal and after the account's second play: the room is
  // looked at just before each of them.
  struct Seen {
    bool dealing = false;
    bool started = false;
    bool announced = false;
    size_t hand = 0;
  };
  std::vector<Seen> seen;
  h.setGameEventHook([&](int id, const std::string* text) {
    if (id == 74) {
      Seen now;
      if (SamRoomScene* room = currentRoom()) {
        now.dealing = room->isDealing();
        now.started = room->isStarted();
        now.announced = room->getPlayerInfoSprite(0)->getAnnouncementMarker()->isVisible();
        now.hand = room->getPrivateCardManager()->getListPrivateCards().size();
      }
      seen.push_back(now);
    }
    CommonFunction::SendBroadCastGameEvent(id, text ? text->c_str() : nullptr);
  });

  const int code = h.run();
  const std::string trace = h.traceText();
  EXPECT_EQ(code, 0) << trace;
  for (const char* line : {"tap \"1K\"", "scene entered: Scene (SamRoomScene)", "tap \"Báo Sâm\"",
                           "expected screen SamRoomScene: reached", "expected text \"+15,000\": shown",
                           "expected text \"+10 exp\": shown", "expected text \"Bàn 3\": shown"})
    EXPECT_NE(trace.find(line), std::string::npos) << line;

  ASSERT_EQ(seen.size(), 2u);
  EXPECT_TRUE(seen[0].started);
  EXPECT_TRUE(seen[0].dealing);
  EXPECT_EQ(seen[0].hand, 10u);
  EXPECT_FALSE(seen[1].dealing);
  EXPECT_TRUE(seen[1].announced);
  EXPECT_EQ(seen[1].hand, 3u);

  // The commands the account sent, in order.
  std::vector<std::string> matching;
  std::vector<Json::Value> plays;
  size_t pings = 0;
  for (const auto& call : link.bridge().callsTo("sendRoomExtensionRequest")) {
    if (call.arg(0) == "lobby.matchingGameRoom") matching.push_back(call.arg(1));
    if (call.arg(0) == "sam.ping") ++pings;
    if (call.arg(0) == "sam.playCard") plays.push_back(parsed(call.arg(1)));
  }
  EXPECT_EQ(matching.size(), 1u);
  EXPECT_GE(pings, 4u);
  const std::vector<Json::Value> expected = {
      parsed(R"({"cardAction": 2, "cardSetType": 0, "listCards": null})"),                 // Báo Sâm
      parsed(R"({"cardAction": 8, "cardSetType": 4, "listCards": [8, 13, 18, 23, 24]})"),  // 3♠ 4♣ 5♦ 6♥ 7♠
      parsed(R"({"cardAction": 8, "cardSetType": 2, "listCards": [32, 35]})"),             // 9♠ 9♥
      parsed(R"({"cardAction": 10, "cardSetType": 0, "listCards": null})"),                // Bỏ lượt
  };
  EXPECT_EQ(plays, expected);
  EXPECT_EQ(link.bridge().countOf("sendGoogleAnalyticsEvent"), 2u);

  for (const char* label : {"room-deal", "room-announcement", "room-midgame", "room-results", "final"}) {
    bool svg = false, png = false;
    for (const auto& entry : std::filesystem::directory_iterator(snapshots)) {
      const std::string file = entry.path().filename().string();
      svg |= file.find(std::string(label) + ".svg") != std::string::npos;
      png |= file.find(std::string(label) + ".png") != std::string::npos;
    }
    EXPECT_TRUE(svg && png) << label;
  }
}

}  // namespace
