#pragma once
// One input of the Tài Xỉu table fuzzer, shared by the libFuzzer target and the test that
// replays its corpus. The rest of the input after the first byte is read as a plain game
// record, a refund and a result; the first byte b picks what the open table does with them:
//   bit 0: the table opens from a room of price 100 (else from a lobby);
//   bit 1: the record is read before the table opens (its prices make the buttons);
//   bit 2: taps on TÀI, XỈU and double; bit 3: a withdrawal;
//   bit 4: the refund, the result and a new game;
//   bits 5-7: that many seconds of frames, so the animations run.
// Aborts when the table breaks one of its promises; crashes and sanitizer reports are
// findings too.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/JsonRead.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "framework/GameBaseLayer.h"
#include "games/taixiu/TaiXiuGameLayer.h"
#include "games/taixiu/TaiXiuGamePlay.h"
#include "games/taixiu/TaiXiuRecordEvents.h"

namespace taixiutablefuzz {

inline void check(bool promise) {
  if (!promise) std::abort();
}

inline const char* seedRecord() {
  return R"({"state": 1, "countDownTime": 40, "maxTime": 45, "gameId": 77, "gameResults": [2, 5, 6],
    "gameHistory": [1, 0, -1], "listBettingPlayers": [3, 5], "listBettingInfos": [1000, 25000],
    "listPriceItems": [{"id": 1, "status": 1, "price": 100}, {"id": 2, "status": 1, "price": 1000},
                       {"id": 3, "status": 1, "price": 5000}],
    "bettingPort": -1, "bettingValue": 0, "keepMoneyFactor": 20})";
}

// host: a screen on the running scene that the table opens over.
inline void feed(const uint8_t* data, size_t size, GameBaseLayer* host) {
  if (size == 0 || host == nullptr) return;
  const uint8_t ops = data[0];
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

  host->onChangePublicProfileInfo(
      R"({"playerId": 11, "playerName": "Fuzz", "avatarId": 1, "totalZubo": 50000})");
  Json::Value seed;
  jsonread::parse(seedRecord(), seed);
  auto* record = new TaiXiuGamePlay();
  record->update(seed);
  GameBaseLayer::setTaiXiuGamePlay(record);

  Json::Value root;
  const bool readable = jsonread::parse(text, root);
  if (readable && (ops & 2)) record->update(root);
  TaiXiuGameLayer* table = TaiXiuGameLayer::create(record, nullptr, (ops & 1) ? 100 : 0);
  check(table != nullptr);
  host->addChild(table, 6);
  if (readable && !(ops & 2)) record->update(root);
  table->updateGameBoardData(record);
  table->updateChangeTotalBetData();
  table->scheduleUpdateGameInfo(record);

  if (ops & 4) {
    table->buttonTaiClicked();
    table->buttonXiuClicked();
    table->buttonDoubleClicked();
  }
  if (ops & 8) table->buttonResetClicked();
  if (ops & 16) {
    if (auto refund = taixiu::readBetRefund(text.c_str())) {
      record->setMyBettingValue(refund->getRemainingBet());
      table->onReceivedRefundTaiXiuBetInfo(refund.get());
    }
    if (auto result = taixiu::readResult(text.c_str())) table->updateTaiXiuResult(result.get());
    record->resetGameInfo();
    table->startNewGame();
  }
  engine::Director* director = engine::Director::getInstance();
  for (int frame = 0; frame < 60 * (ops >> 5); ++frame) {
    if (frame % 60 == 0) engine::WallClock::advanceForTesting(1);
    director->mainLoop(1.f / 60.f);
  }
  check(table->getMyChipCount() <= 2 * TaiXiuGameLayer::kMaxChipsShown);
  check(table->getBetSequence() >= 0 && table->getBetSequence() <= 4);

  // The log-out deletes the record under the open table; it must then take nothing.
  GameBaseLayer::setTaiXiuGamePlay(nullptr);
  check(table->getGamePlay() == nullptr);
  table->buttonTaiClicked();
  table->updateGameBoardData(nullptr);
  director->mainLoop(1.f / 60.f);
  table->removeFromParent();
}

}  // namespace taixiutablefuzz
