#pragma once
// One input of the Tài Xỉu record fuzzer, shared by the libFuzzer target and the test that
// replays its corpus. The first byte picks what reads the rest; with c its low six bits:
//   c % 5: 0 the game record over a held full record, 1 the same packed as the server
//   packs it (zlib, then Base64) through the held-record reader, 2 a refund, 3 a result,
//   4 event 106 + (c / 5) % 5 through the event updates (the rest packed for the events
//   that carry a packed record, unless bit 6 is set);
//   bit 7 (for 1 and 4): start without a held record.
// Aborts when a reader breaks one of its promises; crashes and sanitizer reports are
// findings too.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/GameEventId.h"
#include "core/JsonRead.h"
#include "engine/Clock.h"
#include "framework/GameBaseLayer.h"
#include "games/taixiu/TaiXiuBettingRules.h"
#include "games/taixiu/TaiXiuRecordEvents.h"
#include "support/PackedPayload.h"

namespace taixiufuzz {

inline void check(bool promise) {
  if (!promise) std::abort();
}

inline const char* seedRecord() {
  return R"({"state": 1, "countDownTime": 40, "maxTime": 45, "gameId": 77, "gameResults": [2, 5, 6],
    "gameHistory": [1, 0, -1], "listBettingPlayers": [3, 5], "listBettingInfos": [1000, 25000],
    "listPriceItems": [{"id": 1, "status": 1, "price": 1000}, {"id": 2, "status": 1, "price": 5000}],
    "bettingPort": 1, "bettingValue": 6000, "keepMoneyFactor": 20})";
}

// Every value the record shows, to tell whether a refused read changed anything.
inline std::string snapshot(const TaiXiuGamePlay& r) {
  std::string out = std::to_string(r.getState()) + "|" + std::to_string(r.getOrgCountDownTime()) + "|" +
                    std::to_string(r.getMaxTime()) + "|" + std::to_string(r.getReceiveTime()) + "|" +
                    std::to_string(r.getGameId()) + "|" + std::to_string(r.isReconnect()) + "|" +
                    std::to_string(r.getMyBettingPort()) + "|" + std::to_string(r.getMyBettingValue()) + "|" +
                    std::to_string(r.getKeepMoneyFactor()) + "|";
  for (int v : r.getGameResults()) out += std::to_string(v) + ",";
  for (int v : r.getGameHistory()) out += std::to_string(v) + ",";
  for (int v : r.getPlayerCounters()) out += std::to_string(v) + ",";
  for (uint64_t v : r.getListBettingInfos()) out += std::to_string(v) + ",";
  for (const PriceItem* p : r.getListPrices()) out += std::to_string(p->getPrice()) + ",";
  return out;
}

// What the table does with a record: every rule over its prices and my bet.
inline void useRecord(const TaiXiuGamePlay& record) {
  const TAI_XIU_PORT win = record.getWinPort();
  check(win == TAI_XIU_PORT_NONE || win == TAI_XIU_PORT_XIU || win == TAI_XIU_PORT_TAI);
  check(record.getMyBettingPort() == TAI_XIU_PORT_NONE || isTaiXiuSide(record.getMyBettingPort()));
  (void)record.getCountDownTime();
  (void)record.getResultScore();
  const PriceItem* lowest = record.getMinPrice();
  taixiu::PriceList prices;
  for (const PriceItem* item : record.getListPrices()) {
    if (item->getStatus() == 1) prices.push_back(item->getPrice());
    check(lowest != nullptr && lowest->getPrice() <= item->getPrice());
  }
  const int64_t minRemain = record.getInGameMinRequireZubo(100);
  const uint64_t balance = record.getListBettingInfos().empty() ? 0 : record.getListBettingInfos().back();
  const uint64_t tai = record.getMyTotalBet(TAI_XIU_PORT_TAI), xiu = record.getMyTotalBet(TAI_XIU_PORT_XIU);

  const taixiu::BetDecision bet =
      taixiu::decideBet(TAI_XIU_PORT_XIU, record.getMyBettingPort(), prices, 0, balance, minRemain);
  if (bet.outcome == taixiu::BetOutcome::Placed) {
    check(bet.price > 0 && bet.balanceAfter + static_cast<uint64_t>(bet.price) == balance);
  }

  std::vector<int64_t> chips;
  for (const taixiu::ChipRun& run : taixiu::representBet(record.getMyBettingValue(), prices)) {
    check(run.count > 0 && prices[static_cast<size_t>(run.priceIndex)] > 0);
    if (chips.size() < 64) chips.push_back(prices[static_cast<size_t>(run.priceIndex)]);
  }
  const taixiu::DoublePlan plan = taixiu::planDouble(tai, xiu, chips, prices, balance, minRemain);
  check(plan.balanceAfter <= balance);
  if (plan.outcome == taixiu::DoubleOutcome::Placed)
    check(plan.added > 0 && plan.added == balance - plan.balanceAfter);
  (void)taixiu::notEnoughMoneyText(100, lowest ? lowest->getPrice() : 0, minRemain);
  (void)taixiu::addMoney(balance, taixiu::withdrawalCredit(tai, xiu));
}

inline void holdSeedRecord() {
  GameBaseLayer::setTaiXiuGamePlay(nullptr);
  check(taixiu::parseTaiXiuGamePlayData(testsupport::packPayload(seedRecord()).c_str()));
}

inline void feed(const uint8_t* data, size_t size) {
  if (size == 0) return;
  engine::WallClock::setNowForTesting(1700000000);
  const uint8_t selector = data[0];
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  const int choice = selector & 0x3f;
  const bool empty = (selector & 0x80) != 0;
  switch (choice % 5) {
    case 0: {
      TaiXiuGamePlay record;
      Json::Value seed;
      check(jsonread::parse(seedRecord(), seed) && record.update(seed));
      const std::string before = snapshot(record);
      Json::Value root;
      if (!jsonread::parse(text, root)) break;
      if (!record.update(root)) check(snapshot(record) == before);
      useRecord(record);
      break;
    }
    case 1: {
      if (empty) {
        GameBaseLayer::setTaiXiuGamePlay(nullptr);
      } else {
        holdSeedRecord();
      }
      const std::string before = empty ? "" : snapshot(*taixiu::getHeldGamePlay());
      if (!taixiu::parseTaiXiuGamePlayData(testsupport::packPayload(text).c_str())) {
        check(empty ? taixiu::getHeldGamePlay() == nullptr : snapshot(*taixiu::getHeldGamePlay()) == before);
      }
      if (taixiu::getHeldGamePlay()) useRecord(*taixiu::getHeldGamePlay());
      break;
    }
    case 2:
      if (auto refund = taixiu::readBetRefund(text.c_str()))
        check(refund->getRemainingBet() <= refund->getTotalBet());
      break;
    case 3:
      if (auto result = taixiu::readResult(text.c_str())) (void)result->getAmount();
      break;
    default: {
      if (empty) {
        GameBaseLayer::setTaiXiuGamePlay(nullptr);
      } else {
        holdSeedRecord();
      }
      const int eventId = GAME_EVENT_TAIXIU_GAME_INFO + (choice / 5) % 5;
      const bool packed = (selector & 0x40) == 0 && eventId != GAME_EVENT_TAIXIU_REFUND_BET &&
                          eventId != GAME_EVENT_TAIXIU_RESULT;
      const std::string payload = packed ? testsupport::packPayload(text) : text;
      const std::string before = empty ? "" : snapshot(*taixiu::getHeldGamePlay());
      const taixiu::EventUpdate update = taixiu::applyEvent(eventId, payload.c_str());
      if (!update.readable) {
        check(empty ? taixiu::getHeldGamePlay() == nullptr : snapshot(*taixiu::getHeldGamePlay()) == before);
      }
      if (taixiu::getHeldGamePlay()) useRecord(*taixiu::getHeldGamePlay());
      break;
    }
  }
  GameBaseLayer::setTaiXiuGamePlay(nullptr);
  engine::WallClock::reset();
}

}  // namespace taixiufuzz
