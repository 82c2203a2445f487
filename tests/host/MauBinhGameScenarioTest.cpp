// The scripted Mậu Binh game: from the lobby of game type 3 the demo account matches a room,
// the server deals, the account arranges the hand on the overlay by dragging cards and
// swapping rows while the marks and "Binh Lủng" follow, the money changes show, a restart
// clears the table and a second deal opens a new overlay. Snapshots of the room are written
// at the deal, the overlay invalid and valid, and the results.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Host.h"
#include "LibraryLink.h"
#include "Scenario.h"
#include "core/CommonFunction.h"
#include "core/GlobalConstant.h"
#include "engine/Director.h"
#include "games/maubinh/MBPlayingLayer.h"
#include "games/maubinh/MBRoomScene.h"
#include "games/maubinh/MBSmallCardSetNode.h"
#include "platform/RecordingJavaBridge.h"
#include "support/EngineHarness.h"
#include "support/Loopback.h"

namespace {

using MauBinh::MBPlayingLayer;
using MauBinh::MBRoomScene;
using testing::HasSubstr;

MBRoomScene* currentRoom() {
  return dynamic_cast<MBRoomScene*>(GlobalConstant::curGameLayer);
}

// What the room showed when a chat event of the scenario arrived.
struct Seen {
  bool room = false;
  bool dealing = false;
  bool overlay = false;
  bool warning = false;
  bool bottomWrong = false;
  std::vector<int> order;
  bool specialTable = false;
  bool moneyLabel = false;
  int gridsShown = 0;
};

Seen look() {
  Seen now;
  MBRoomScene* room = currentRoom();
  if (!room) return now;
  now.room = true;
  now.dealing = room->isDealing();
  for (int seat = 1; seat < 4; ++seat) now.gridsShown += room->getSmallCardSet(seat)->isVisible() ? 1 : 0;
  now.moneyLabel = room->getChildByTag(MBRoomScene::TAG_MONEY_LABEL) != nullptr;
  MBPlayingLayer* overlay = room->getPlayingLayer();
  if (!overlay) return now;
  now.overlay = true;
  now.warning = overlay->getWarningLabel()->isVisible();
  now.bottomWrong = overlay->getRowMark(0)->getSpriteFrameName() == "btn_mb_wrong.png";
  for (const Card* card : overlay->getListAllCards()) now.order.push_back(card->getCardId());
  now.specialTable = overlay->getMauBinhTable()->isVisible();
  return now;
}

class MauBinhGameScenarioTest : public testing::Test {
 protected:
  void TearDown() override { testsupport::EngineHarness::resetEngine(); }
};

TEST_F(MauBinhGameScenarioTest, TheDemoAccountArrangesTwoHandsFromTheLobby) {
  const std::string path = host::findScenario("maubinh_game.json", "");
  ASSERT_FALSE(path.empty());
  host::Scenario scenario;
  std::string error;
  ASSERT_TRUE(host::loadScenarioFile(path, scenario, error)) << error;
  const std::string snapshots = testing::TempDir() + "/scenario-maubinh_game";
  std::filesystem::remove_all(snapshots);
  std::filesystem::create_directories(snapshots);
  host::HostOptions options;
  options.apiAddress = testsupport::testLoopbackAddress();
  options.snapshotDir = snapshots;
  host::Host h(scenario, options);
  host::LibraryLink link(h);

  std::vector<Seen> seen;
  h.setGameEventHook([&](int id, const std::string* text) {
    if (id == 74) seen.push_back(look());
    CommonFunction::SendBroadCastGameEvent(id, text ? text->c_str() : nullptr);
  });

  const int code = h.run();
  const std::string trace = h.traceText();
  EXPECT_EQ(code, 0) << trace;
  EXPECT_THAT(trace, HasSubstr("scene entered: Scene (MBRoomScene)"));
  EXPECT_THAT(trace, HasSubstr("drag \"card_26\""));
  EXPECT_THAT(trace, HasSubstr("tap \"rowSwap\""));
  EXPECT_THAT(trace, HasSubstr("expected screen MBRoomScene: reached"));

  // The dealt hand: bottom 3♠ 3♥ 7♦ 9♣ J♠, middle 5♠ 5♥ 8♦ 8♣ K♠, top A♠ Q♦ 2♣.
  const std::vector<int> dealt = {8, 11, 26, 33, 40, 16, 19, 30, 29, 48, 0, 46, 5};
  ASSERT_EQ(seen.size(), 8u);
  // The overlay after the deal: one pair under two pairs is out of order.
  EXPECT_TRUE(seen[0].overlay);
  EXPECT_FALSE(seen[0].dealing);
  EXPECT_EQ(seen[0].gridsShown, 3);
  EXPECT_EQ(seen[0].order, dealt);
  EXPECT_TRUE(seen[0].warning);
  EXPECT_TRUE(seen[0].bottomWrong);
  // 7♦ dropped on 8♦: a pair of threes under a pair of fives, still out of order.
  std::vector<int> afterFirst = dealt;
  std::swap(afterFirst[2], afterFirst[7]);
  EXPECT_EQ(seen[1].order, afterFirst);
  EXPECT_TRUE(seen[1].warning);
  // 9♣ dropped on 8♣: two pairs under one pair, in order.
  std::vector<int> afterSecond = afterFirst;
  std::swap(afterSecond[3], afterSecond[8]);
  EXPECT_EQ(seen[2].order, afterSecond);
  EXPECT_FALSE(seen[2].warning);
  EXPECT_FALSE(seen[2].bottomWrong);
  // The row swap puts them out of order; a second swap and the special-hand tab.
  EXPECT_TRUE(seen[3].warning);
  EXPECT_FALSE(seen[4].warning);
  EXPECT_EQ(seen[4].order, afterSecond);
  EXPECT_TRUE(seen[4].specialTable);
  // The results: the money changes show over the open overlay.
  EXPECT_TRUE(seen[5].moneyLabel);
  EXPECT_TRUE(seen[5].overlay);
  // The restart takes the overlay and the grids away.
  EXPECT_FALSE(seen[6].overlay);
  EXPECT_EQ(seen[6].gridsShown, 0);
  // The second deal: a new overlay of the new hand, alone.
  EXPECT_TRUE(seen[7].overlay);
  ASSERT_FALSE(seen[7].order.empty());
  EXPECT_EQ(seen[7].order[0], 32);
  EXPECT_FALSE(seen[7].warning);

  // The commands: the match, the keep-alive and nothing of the arrangement.
  size_t matching = 0, pings = 0, others = 0;
  for (const auto& call : link.bridge().callsTo("sendRoomExtensionRequest")) {
    const std::string command = call.arg(0);
    if (command == "lobby.matchingGameRoom")
      ++matching;
    else if (command == "mb.ping")
      ++pings;
    else
      ++others;
  }
  EXPECT_EQ(matching, 1u);
  EXPECT_GE(pings, 4u);
  EXPECT_EQ(others, 0u);
  EXPECT_EQ(link.bridge().countOf("sendGoogleAnalyticsEvent"), 4u);

  for (const char* label : {"room-deal", "overlay-invalid", "overlay-valid", "results"}) {
    bool found = false;
    for (const auto& entry : std::filesystem::directory_iterator(snapshots)) {
      const std::string file = entry.path().filename().string();
      found |= file.find(std::string(label) + ".png") != std::string::npos;
    }
    EXPECT_TRUE(found) << label;
  }
}

}  // namespace
