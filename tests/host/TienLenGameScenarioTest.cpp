// The scripted Tiến Lên game: from the lobby the demo account matches a room, the game server
// deals, the account plays the hinted run by tapping its cards and the play button, passes
// once, chops a 2 once out of turn, and the game ends with results. Snapshots of the room are
// written at the deal, mid-game and at the results.
#include <gmock/gmock.h>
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
#include "engine/Director.h"
#include "engine/Snapshot.h"
#include "games/tienlen/TLMNButtonSprite.h"
#include "games/tienlen/TLMNRoomScene.h"
#include "platform/RecordingJavaBridge.h"
#include "support/EngineHarness.h"
#include "support/Loopback.h"

namespace {

using testing::HasSubstr;
using TienLenMienNam::TLMNRoomScene;

TLMNRoomScene* currentRoom() {
  return dynamic_cast<TLMNRoomScene*>(GlobalConstant::curGameLayer);
}

class TienLenGameScenarioTest : public testing::Test {
 protected:
  void TearDown() override { testsupport::EngineHarness::resetEngine(); }
};

TEST_F(TienLenGameScenarioTest, TheDemoAccountPlaysAWholeGameFromTheLobby) {
  const std::string path = host::findScenario("tienlen_game.json", "");
  ASSERT_FALSE(path.empty());
  host::Scenario scenario;
  std::string error;
  ASSERT_TRUE(host::loadScenarioFile(path, scenario, error)) << error;
  const std::string snapshots = testing::TempDir() + "/scenario-tienlen_game";
  std::filesystem::remove_all(snapshots);
  std::filesystem::create_directories(snapshots);
  host::HostOptions options;
  options.apiAddress = testsupport::testLoopbackAddress();
  options.snapshotDir = snapshots;
  host::Host h(scenario, options);
  host::LibraryLink link(h);

  // The chat events of the scenario come during the deal and in the middle of the game: the
  // room is looked at, and drawn, just before each of them.
  struct Seen {
    bool dealing = false;
    bool started = false;
    bool passShown = false;
  };
  std::vector<Seen> seen;
  h.setGameEventHook([&](int id, const std::string* text) {
    if (id == 74) {
      TLMNRoomScene* room = currentRoom();
      Seen now;
      if (room) {
        now.dealing = room->isDealing();
        now.started = room->isStarted();
        now.passShown = room->getPassButton()->isVisible();
      }
      seen.push_back(now);
      const char* label = seen.size() == 1 ? "deal" : "midgame";
      EXPECT_TRUE(engine::writeSvg(engine::Director::getInstance()->getRunningScene(),
                                   snapshots + "/room-" + label + ".svg"));
    }
    CommonFunction::SendBroadCastGameEvent(id, text ? text->c_str() : nullptr);
  });

  const int code = h.run();
  const std::string trace = h.traceText();
  EXPECT_EQ(code, 0) << trace;
  EXPECT_THAT(trace, HasSubstr("tap \"1K\""));
  EXPECT_THAT(trace, HasSubstr("scene entered: Scene (TLMNRoomScene)"));
  EXPECT_THAT(trace, HasSubstr("expected screen TLMNRoomScene: reached"));
  EXPECT_THAT(trace, HasSubstr("expected text \"+3,000\": shown"));
  EXPECT_THAT(trace, HasSubstr("expected text \"+20 exp\": shown"));

  // The states the room went through.
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_TRUE(seen[0].started);
  EXPECT_TRUE(seen[0].dealing);
  EXPECT_FALSE(seen[1].dealing);
  EXPECT_TRUE(seen[1].passShown);

  // The commands the account sent.
  std::vector<std::string> matching;
  std::vector<Json::Value> plays;
  for (const auto& call : link.bridge().callsTo("sendRoomExtensionRequest")) {
    if (call.arg(0) == "lobby.matchingGameRoom") matching.push_back(call.arg(1));
    if (call.arg(0) != "tlmn.playCard") continue;
    Json::Value body;
    EXPECT_TRUE(jsonread::parse(call.arg(1), body));
    plays.push_back(body);
  }
  EXPECT_EQ(matching.size(), 1u);
  ASSERT_EQ(plays.size(), 3u);
  auto expectPlay = [](const Json::Value& body, int action, int setType, const std::vector<int>& ids) {
    EXPECT_EQ(body["cardAction"].asInt(), action);
    EXPECT_EQ(body["cardSetType"].asInt(), setType);
    if (ids.empty()) {
      EXPECT_TRUE(body.isMember("listCards") && body["listCards"].isNull());
      return;
    }
    ASSERT_TRUE(body["listCards"].isArray());
    ASSERT_EQ(body["listCards"].size(), ids.size());
    for (Json::ArrayIndex i = 0; i < ids.size(); ++i) EXPECT_EQ(body["listCards"][i].asInt(), ids[i]) << i;
  };
  expectPlay(plays[0], 2, 4, {34, 39, 42});                    // the hinted run 9♦ 10♥ J♦
  expectPlay(plays[1], 4, 0, {});                              // the pass
  expectPlay(plays[2], 2, 7, {8, 9, 12, 13, 16, 17, 20, 21});  // the chop of a 2
  EXPECT_EQ(link.bridge().countOf("sendGoogleAnalyticsEvent"), 2u);

  for (const char* name : {"room-deal.svg", "room-midgame.svg"})
    EXPECT_TRUE(std::filesystem::exists(snapshots + "/" + name)) << name;
  bool roomEntered = false, final = false;
  for (const auto& entry : std::filesystem::directory_iterator(snapshots)) {
    const std::string file = entry.path().filename().string();
    roomEntered |= file.find("TLMNRoomScene.svg") != std::string::npos;
    final |= file.find("final.svg") != std::string::npos;
    // The host's own snapshots have their PNG beside them.
    if (file.size() > 4 && file[3] == '-' && file.compare(file.size() - 4, 4, ".svg") == 0) {
      EXPECT_TRUE(std::filesystem::exists(snapshots + "/" + file.substr(0, file.size() - 4) + ".png"))
          << file;
    }
  }
  EXPECT_TRUE(roomEntered);
  EXPECT_TRUE(final);  // the results

  // The cards are drawn as cards: the hand's by rank and suit, never by picture name.
  std::string midgame;
  ASSERT_TRUE(host::readWholeFile(snapshots + "/room-midgame.svg", midgame));
  EXPECT_EQ(midgame.find(">card_"), std::string::npos);
  for (const char* corner : {">K</text>", ">♠</text>", ">2</text>", ">♥</text>"})
    EXPECT_NE(midgame.find(corner), std::string::npos) << corner;
}

}  // namespace
