#pragma once
// The clean start of a Tài Xỉu record test: no held record, a fixed wall clock, a quiet log.
#include <gtest/gtest.h>
#include <json/json.h>

#include <cstdint>
#include <string>

#include "core/JsonRead.h"
#include "engine/Clock.h"
#include "framework/GameBaseLayer.h"
#include "games/taixiu/TaiXiuGamePlay.h"
#include "platform/AndroidLog.h"

namespace taixiutest {

constexpr int64_t kStart = 1700000000;

// A full record as the server sends one in the betting phase.
inline const char* fullRecordJson() {
  return R"({"state": 1, "countDownTime": 40, "maxTime": 45, "gameId": 77, "isReconnect": true,
    "gameResults": [2, 5, 6], "gameHistory": [1, 0, -1, 1], "listBettingPlayers": [3, 5],
    "listBettingInfos": [1000, 25000],
    "listPriceItems": [{"id": 1, "status": 1, "price": 1000, "display": "1K"},
                       {"id": 2, "status": 1, "price": 5000, "display": "5K"},
                       {"id": 3, "status": 0, "price": 500, "display": "500"}],
    "bettingPort": 1, "bettingValue": 6000, "keepMoneyFactor": 20})";
}

inline Json::Value parsed(const std::string& text) {
  Json::Value root;
  EXPECT_TRUE(jsonread::parse(text, root)) << text;
  return root;
}

// Reads text over the record; the read's own answer.
inline bool readOver(TaiXiuGamePlay& record, const std::string& text) {
  Json::Value root = parsed(text);
  return record.update(root);
}

// Every value the record shows, as one text, to compare a record before and after.
inline std::string describe(const TaiXiuGamePlay& r) {
  std::string out = std::to_string(r.getState()) + "|" + std::to_string(r.getOrgCountDownTime()) + "|" +
                    std::to_string(r.getMaxTime()) + "|" + std::to_string(r.getReceiveTime()) + "|" +
                    std::to_string(r.getGameId()) + "|" + std::to_string(r.isReconnect()) + "|";
  for (int v : r.getGameResults()) out += std::to_string(v) + ",";
  out += "|";
  for (int v : r.getGameHistory()) out += std::to_string(v) + ",";
  out += "|";
  for (int v : r.getPlayerCounters()) out += std::to_string(v) + ",";
  out += "|";
  for (uint64_t v : r.getListBettingInfos()) out += std::to_string(v) + ",";
  out += "|";
  for (const PriceItem* p : r.getListPrices())
    out += std::to_string(p->getId()) + ":" + std::to_string(p->getPrice()) + ",";
  out += "|" + std::to_string(r.getMyBettingPort()) + "|" + std::to_string(r.getMyBettingValue()) + "|" +
         std::to_string(r.getKeepMoneyFactor());
  return out;
}

class RecordTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::setLogSink([](platform::LogPriority, const std::string&, const std::string&) {});
    GameBaseLayer::resetLoginStateForTesting();
    engine::WallClock::setNowForTesting(kStart);
  }
  void TearDown() override {
    GameBaseLayer::resetLoginStateForTesting();
    engine::WallClock::reset();
    platform::resetLogSink();
  }
};

}  // namespace taixiutest
