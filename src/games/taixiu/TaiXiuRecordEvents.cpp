#include "games/taixiu/TaiXiuRecordEvents.h"

#include <string>

#include "core/CJsonSerializer.h"
#include "core/GameEventId.h"
#include "core/GameUtils.h"
#include "core/JsonRead.h"
#include "framework/GameBaseLayer.h"

namespace taixiu {

const char* const kUnreadableGameData = "Wrong initiative gaming configuration";

namespace {

// The JSON object of a plain payload; false for text that is not one.
bool parsePlainObject(const char* text, Json::Value& root) {
  return jsonread::parse(text, root) && root.isObject();
}

// The JSON object of a compressed payload; false when any of the three layers fails.
bool unpackObject(const char* text, Json::Value& root) {
  if (text == nullptr) return false;
  std::string unpacked;
  return GameUtils::unpackPayload(text, unpacked) && jsonread::parse(unpacked, root) && root.isObject();
}

template <class T>
std::unique_ptr<T> readPlain(const char* text) {
  Json::Value root;
  if (!parsePlainObject(text, root)) return nullptr;
  auto record = std::make_unique<T>();
  if (!CJsonSerializer::DeserializeValue(record.get(), root)) return nullptr;
  return record;
}

}  // namespace

TaiXiuGamePlay* getHeldGamePlay() {
  return dynamic_cast<TaiXiuGamePlay*>(GameBaseLayer::getTaiXiuGamePlay());
}

bool parseTaiXiuGamePlayData(const char* text) {
  Json::Value root;
  if (!unpackObject(text, root)) return false;
  if (TaiXiuGamePlay* held = getHeldGamePlay()) return held->update(root);
  auto fresh = std::make_unique<TaiXiuGamePlay>();
  if (!fresh->update(root)) return false;
  GameBaseLayer::setTaiXiuGamePlay(fresh.release());
  return true;
}

bool isReadableGamePlayData(const char* text) {
  Json::Value root;
  if (!unpackObject(text, root)) return false;
  // A wrong type fails the same read whatever the record held before.
  TaiXiuGamePlay probe;
  return probe.update(root);
}

std::unique_ptr<TaiXiuBetRefund> readBetRefund(const char* text) {
  return readPlain<TaiXiuBetRefund>(text);
}

std::unique_ptr<TaiXiuResult> readResult(const char* text) {
  return readPlain<TaiXiuResult>(text);
}

EventUpdate applyEvent(int eventId, const char* text) {
  EventUpdate update;
  switch (eventId) {
    case GAME_EVENT_TAIXIU_GAME_INFO:
    case GAME_EVENT_TAIXIU_BET_INFO:
      update.readable = parseTaiXiuGamePlayData(text);
      break;
    case GAME_EVENT_TAIXIU_NEW_GAME:
      // The new game's record arrives as a bet-info record; the bets of the last game go.
      update.readable = parseTaiXiuGamePlayData(text);
      if (update.readable) getHeldGamePlay()->resetGameInfo();
      break;
    case GAME_EVENT_TAIXIU_REFUND_BET:
      update.refund = readBetRefund(text);
      update.readable = update.refund != nullptr;
      if (update.readable) {
        if (TaiXiuGamePlay* held = getHeldGamePlay())
          held->setMyBettingValue(update.refund->getRemainingBet());
      }
      break;
    case GAME_EVENT_TAIXIU_RESULT:
      update.result = readResult(text);
      update.readable = update.result != nullptr;
      break;
    default:
      break;
  }
  return update;
}

}  // namespace taixiu
