#pragma once
// What the Bầu Cua room reads, for the room fuzzer: its player list with the local player and
// a banker, its board with the phases of a round, the dice, the outcomes and the catch-up
// stakes, and the echoes of the other players' bets, withdrawals and doubles. Values run
// past the edges the room must pass over: faces beside the six, prices no room lists,
// counters beyond what one run lays, ids above 32 bits and negative ones.
#include <json/json.h>

#include <cstdint>
#include <string>

#include "RoomFeedInput.h"
#include "core/JsonRead.h"

namespace cardroomsfuzz {
namespace baucuaroom {

// The chip room's two offered prices and its listed price without a button, the premium
// room's prices, and prices no room lists.
constexpr int kPrices[] = {10, 50, 100, 5, 20, 0, -10, 500};
// The six faces and some beside them.
constexpr int kFaces[] = {0, 1, 2, 3, 4, 5, -1, 6};
// Round ids: a round repeated, the next one, none, the largest.
constexpr uint32_t kGameIds[] = {1, 1, 2, 0, 4294967295u};

inline Json::Value playerId(Bytes& in) {
  return static_cast<Json::Int64>(in.from(kIds));
}

// One player of the list; the flags byte chooses the id, the state and the banker mark.
inline Json::Value player(Bytes& in, int64_t id, uint8_t flags, int index) {
  Json::Value entry(Json::objectValue);
  entry["state"] = id == 0 ? -1 : (flags >> 3) % 3;
  entry["isRoomOwner"] = (flags & 0x40) != 0;
  if (id != 0) {
    entry["userInfo"]["playerId"] = static_cast<Json::Int64>(id);
    entry["userInfo"]["playerName"] = "Người " + std::to_string(index);
    entry["userInfo"]["avatarId"] = in.pick(8);
    entry["userInfo"]["totalChip"] = static_cast<Json::UInt64>(in.next()) * 1000;
    entry["userInfo"]["totalZubo"] = static_cast<Json::UInt64>(in.next()) * 10;
    entry["userInfo"]["vipLevel"] = in.pick(3);
  }
  return entry;
}

// Mostly with me in the room (the squares take chips only then), the banker anyone.
inline std::string players(Bytes& in) {
  Json::Value list(Json::arrayValue);
  if (in.pick(8) != 0) {
    const uint8_t flags = static_cast<uint8_t>(in.pick(4) == 0 ? 0x50 : 0x08);
    list.append(player(in, kMe, flags, 0));
  }
  const int n = in.pick(12);
  for (int i = 1; i <= n; ++i) {
    const uint8_t flags = in.next();
    list.append(player(in, kIds[flags % 8], flags, i));
  }
  Json::Value root(Json::objectValue);
  root["listPlayers"] = list;
  return jsonread::writeStyled(root);
}

// The ports of one player's stakes: runs of equal chips on faces.
inline Json::Value ports(Bytes& in) {
  Json::Value list(Json::arrayValue);
  const int n = in.pick(4);
  for (int p = 0; p < n; ++p) {
    Json::Value port(Json::objectValue);
    port["port"] = in.from(kFaces);
    Json::Value runs(Json::arrayValue);
    const int count = in.pick(4);
    for (int r = 0; r < count; ++r) {
      Json::Value run(Json::objectValue);
      run["price"] = in.from(kPrices);
      const int counter = in.pick(8);
      run["counter"] = counter == 7 ? 80 : counter - 1;  // past the most one run lays, and -1
      runs.append(run);
    }
    port["bettingPrices"] = runs;
    list.append(port);
  }
  return list;
}

inline Json::Value ints(Bytes& in, int most, int low, int span) {
  Json::Value list(Json::arrayValue);
  const int n = in.pick(most + 1);
  for (int i = 0; i < n; ++i) list.append(low + in.pick(span));
  return list;
}

// A board of the round: state and phase mostly agree, as the server sends them.
inline std::string board(Bytes& in) {
  Json::Value root(Json::objectValue);
  const int phase = in.pick(9) - 1;  // -1 and 7 are no phase
  root["logicState"] = phase;
  root["state"] = in.pick(8) == 0 ? in.pick(3) : (phase <= 1 ? 0 : 1);
  root["countDownTime"] = in.pick(14) - 1;
  root["maxTime"] = in.pick(16);
  root["gameId"] = in.from(kGameIds);
  root["isReconnect"] = in.pick(3) == 0;
  if (in.pick(4) != 0) root["gameResults"] = ints(in, 7, -1, 6);
  if (in.pick(3) != 0) root["gameHistory"] = ints(in, 8, -2, 40);
  if (in.pick(3) != 0) {
    Json::Value outcomes(Json::arrayValue);
    const int n = in.pick(6);
    for (int i = 0; i < n; ++i) {
      Json::Value outcome(Json::objectValue);
      const uint8_t flags = in.next();
      outcome["playerId"] = playerId(in);
      outcome["moneyAdd"] = in.from(kMoneyAdds);
      outcome["rank"] = in.pick(8) - 1;
      outcome["exp"] = in.pick(4);
      outcome["levelUp"] = (flags & 1) != 0;
      outcome["isSpectator"] = (flags & 2) != 0;
      outcomes.append(outcome);
    }
    root["listPlayingInfos"] = outcomes;
  }
  if (in.pick(2) != 0) {
    Json::Value stakes(Json::arrayValue);
    const int n = in.pick(5);
    for (int i = 0; i < n; ++i) {
      Json::Value info(Json::objectValue);
      info["i"] = in.pick(20);
      info["playerId"] = playerId(in);
      info["listPorts"] = ports(in);
      stakes.append(info);
    }
    root["listBettingInfos"] = stakes;
  }
  return jsonread::writeStyled(root);
}

// The balances an echo carries; now and then a key of the wrong type.
inline void balances(Bytes& in, Json::Value& root) {
  root["i"] = in.pick(100);
  root["playerId"] = playerId(in);
  root["curZubo"] = static_cast<Json::UInt64>(in.next()) * 10;
  root["curChip"] = static_cast<Json::UInt64>(in.next()) * 100;
  if (in.pick(16) == 0) root[in.pick(2) ? "playerId" : "curChip"] = "nhiều";
}

// Event 103: another player's chip.
inline std::string bet(Bytes& in) {
  Json::Value root(Json::objectValue);
  balances(in, root);
  root["m"] = in.from(kPrices);
  root["p"] = in.from(kFaces);
  return jsonread::writeStyled(root);
}

// Event 104: another player's withdrawal.
inline std::string refund(Bytes& in) {
  Json::Value root(Json::objectValue);
  balances(in, root);
  return jsonread::writeStyled(root);
}

// Event 105: another player's double.
inline std::string doubled(Bytes& in) {
  Json::Value root(Json::objectValue);
  balances(in, root);
  root["listPorts"] = ports(in);
  return jsonread::writeStyled(root);
}

}  // namespace baucuaroom
}  // namespace cardroomsfuzz
