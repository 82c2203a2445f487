#pragma once
// Builders of the events a card room receives, shared by the rooms' tests: packed payloads,
// card ids, board data, player lists and private cards as the game server writes them, and
// the room commands the recording Java bridge saw, parsed back. Header only: each game's
// test executable includes it.
#include <json/json.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/JsonRead.h"
#include "platform/RecordingJavaBridge.h"
#include "support/PackedPayload.h"

namespace cardroomtest {

// Base64 of the zlib stream of text, as the server packs board data and player lists.
inline std::string pack(const std::string& text) {
  return testsupport::packPayload(text);
}
// The id of a card: number 1 (ace) .. 13 (king), suit 0 spade .. 3 heart.
constexpr int card(int number, int suit) {
  return (number - 1) * 4 + suit;
}

struct SeatSpec {
  SeatSpec(int64_t id = 0, int action = 0, bool isTurn = false, int remain = 0)
      : playerId(id), cardAction(action), turn(isTurn), remainTime(remain) {}
  int64_t playerId = 0;  // 0: empty seat
  int cardAction = 0;
  bool turn = false;
  int remainTime = 0;
  int loadPercent = 100;
  bool spectator = false;
  bool ignoredTurn = false;
  int remainCard = -1;  // -1: a full hand
  std::vector<std::vector<int>> actionCards;
  std::vector<int> dustCards;
  std::string moneyAdd;
  int rank = -1;
  int exp = 0;
  int perfectType = 0;
  float movingTime = 0.3f;
  Json::Value extra{Json::objectValue};  // a game's own seat keys
};

struct BoardSpec {
  int state = 1;
  int countDownTime = 0;
  bool reconnect = false;
  std::vector<int> latestCards;
  int latestCardSetType = 0;
  int64_t latestPlayerId = 0;
  std::vector<SeatSpec> seats;
};

inline Json::Value cardArray(const std::vector<int>& ids, float movingTime = -1.f) {
  Json::Value list(Json::arrayValue);
  for (int id : ids) {
    Json::Value c(Json::objectValue);
    c["id"] = id;
    if (movingTime >= 0) c["movingTime"] = movingTime;
    list.append(c);
  }
  return list;
}

// The board data of a game whose full hand holds handSize cards.
inline std::string boardJson(const BoardSpec& board, int handSize) {
  Json::Value root(Json::objectValue);
  root["state"] = board.state;
  root["countDownTime"] = board.countDownTime;
  root["isReconnect"] = board.reconnect;
  root["listLatestPlayingCards"] = cardArray(board.latestCards);
  root["latestCardSetType"] = board.latestCardSetType;
  root["latestPlayerIndex"] = static_cast<Json::Int64>(board.latestPlayerId);
  Json::Value seats(Json::arrayValue);
  for (const SeatSpec& spec : board.seats) {
    Json::Value seat(Json::objectValue);
    seat["playerId"] = static_cast<Json::Int64>(spec.playerId);
    seat["cardAction"] = spec.cardAction;
    seat["isTurn"] = spec.turn;
    seat["remainTime"] = spec.remainTime;
    seat["loadPercent"] = spec.loadPercent;
    seat["isSpectator"] = spec.spectator;
    seat["isIgnoredTurn"] = spec.ignoredTurn;
    seat["remainCard"] = spec.remainCard < 0 ? handSize : spec.remainCard;
    seat["moneyAdd"] = spec.moneyAdd;
    seat["rank"] = spec.rank;
    seat["exp"] = spec.exp;
    seat["perfectType"] = spec.perfectType;
    seat["listDustCards"] = cardArray(spec.dustCards);
    Json::Value sets(Json::arrayValue);
    for (const auto& set : spec.actionCards) sets.append(cardArray(set, spec.movingTime));
    seat["listActionCards"] = sets;
    for (const std::string& key : spec.extra.getMemberNames()) seat[key] = spec.extra[key];
    seats.append(seat);
  }
  root["listPlayerCards"] = seats;
  return jsonread::writeStyled(root);
}

struct PlayerSpec {
  PlayerSpec(int64_t id = 0, std::string playerName = "", int seatState = 1, bool isOwner = false,
             int avatar = 0, uint64_t chips = 0)
      : playerId(id),
        name(std::move(playerName)),
        state(seatState),
        owner(isOwner),
        avatarId(avatar),
        chip(chips) {}
  int64_t playerId = 0;  // 0: empty seat (state -1)
  std::string name;
  int state = 1;
  bool owner = false;
  int avatarId = 0;
  uint64_t chip = 0;
  int vipLevel = 0;
};

inline std::string playersJson(const std::vector<PlayerSpec>& players) {
  Json::Value root(Json::objectValue);
  Json::Value list(Json::arrayValue);
  for (const PlayerSpec& spec : players) {
    Json::Value entry(Json::objectValue);
    if (spec.playerId == 0) {
      entry["state"] = -1;
    } else {
      entry["state"] = spec.state;
      entry["isRoomOwner"] = spec.owner;
      Json::Value user(Json::objectValue);
      user["playerId"] = static_cast<Json::Int64>(spec.playerId);
      user["playerName"] = spec.name;
      user["avatarId"] = spec.avatarId;
      user["totalChip"] = static_cast<Json::UInt64>(spec.chip);
      user["vipLevel"] = spec.vipLevel;
      user["vipLevelScore"] = spec.vipLevel > 0 ? 10 : 0;
      entry["userInfo"] = user;
    }
    list.append(entry);
  }
  root["listPlayers"] = list;
  return jsonread::writeStyled(root);
}

inline std::string privateCardsJson(const std::vector<int>& ids, bool initCard) {
  Json::Value root(Json::objectValue);
  Json::Value list(Json::arrayValue);
  for (int id : ids) {
    Json::Value c(Json::objectValue);
    c["id"] = id;
    if (initCard) c["isNew"] = 1;
    list.append(c);
  }
  root["privateCards"] = list;
  root["isInitCard"] = initCard;
  return jsonread::writeStyled(root);
}

// The parameters of every room request with that command, parsed back (null without any).
inline std::vector<Json::Value> roomCommands(const platform::RecordingJavaBridge& bridge,
                                             const std::string& name) {
  std::vector<Json::Value> out;
  for (const auto& call : bridge.callsTo("sendRoomExtensionRequest")) {
    if (call.arg(0) != name) continue;
    Json::Value value;
    if (call.args.size() > 1) jsonread::parse(call.arg(1), value);
    out.push_back(value);
  }
  return out;
}

inline size_t countRoomCommands(const platform::RecordingJavaBridge& bridge, const std::string& name) {
  size_t n = 0;
  for (const auto& call : bridge.callsTo("sendRoomExtensionRequest"))
    if (call.arg(0) == name) ++n;
  return n;
}

}  // namespace cardroomtest
