#pragma once
// A booted engine with a stand-in hosting screen for the Tài Xỉu overlay: it hosts the icon
// and the table as a lobby does (the base screen's hosting: events 106 to 110 reach the
// shared record, then the open table and the icon; the 0.1 s refresh) and counts the
// table's calls back. The player (id 11)
// holds a Zubo balance; the pictures have the sizes of a small catalogue.
#include <gtest/gtest.h>
#include <json/json.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/GameBaseLayer.h"
#include "games/taixiu/TaiXiuGameLayer.h"
#include "games/taixiu/TaiXiuGamePlay.h"
#include "games/taixiu/TaiXiuIconSprite.h"
#include "platform/RecordingJavaBridge.h"
#include "support/EngineHarness.h"

namespace taixiutest {

constexpr int64_t kTableStart = 1700000000;

class StandInHost : public GameBaseLayer {
 public:
  static StandInHost* create();
  const char* typeName() const override { return "StandInHost"; }

  // Opens the table over this screen (made visible again when one is open).
  TaiXiuGameLayer* showTable(int roomPrice);
  TaiXiuGameLayer* table() const { return static_cast<TaiXiuGameLayer*>(getTaiXiuLayer()); }
  TaiXiuIconSprite* icon() const { return static_cast<TaiXiuIconSprite*>(getTaiXiuIcon()); }

  void onCloseTaiXiuGame() override;
  void onChangeMyOrderBet() override { ++balanceChanges; }

  int closes = 0;
  int balanceChanges = 0;

 protected:
  bool init() override;
};

// A game record as the server packs it, from its keys.
struct RecordSpec {
  int state = 1;
  int countDownTime = 40;
  int maxTime = 45;
  std::vector<int> results;
  std::vector<int> history;
  std::vector<int> players = {3, 5};
  std::vector<uint64_t> totals = {1000, 25000};
  // price, status
  std::vector<std::pair<int, int>> prices = {{100, 1}, {500, 1}, {1000, 1}, {5000, 1}};
  int bettingPort = -1;
  int bettingValue = 0;
  int keepMoneyFactor = 30;
  bool withPrices = true;
  bool withCountDown = true;
};
std::string recordJson(const RecordSpec& spec);

class TableTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Sets my Zubo balance through a public-profile event.
  void setBalance(uint64_t zubo, int vipLevel = 0);
  void send(int eventId, const std::string& text);
  void sendRecord(int eventId, const RecordSpec& spec);
  // Holds the record, then opens the table with the room price and lets a frame run.
  TaiXiuGameLayer* openTable(const RecordSpec& spec, int roomPrice = 0);

  void tap(const engine::Node* node) { harness.tapNode(node); }
  void tapSide(int side) { tap(table->getSideWord(side)); }
  void selectPrice(int index);

  // The parameters of every zone request with that command, parsed back.
  std::vector<Json::Value> commands(const std::string& command) const;
  size_t zoneRequests() const;
  // The sound files played since the last clear.
  std::vector<std::string> sounds() const;
  void clearSounds();
  bool shows(const std::string& text) const { return harness.findByText(text) != nullptr; }
  uint64_t balance() const;

  testsupport::EngineHarness harness;
  platform::RecordingJavaBridge bridge;
  StandInHost* host = nullptr;
  TaiXiuGameLayer* table = nullptr;
};

}  // namespace taixiutest
