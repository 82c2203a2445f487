#pragma once
// One input of the Bầu Cua record fuzzer: the first byte picks the reader (modulo
// kSelectors), the rest is the JSON text. Shared by the libFuzzer target and the test that
// replays its corpus. Aborts when a reader breaks one of its promises; crashes and
// sanitizer reports are findings too.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/CJsonSerializer.h"
#include "core/JsonRead.h"
#include "framework/GameBaseLayer.h"
#include "games/baucua/BauCuaRoomList.h"
#include "games/baucua/BetRecords.h"
#include "games/baucua/GamePlayLogic.h"
#include "model/RoomConfig.h"

namespace baucuafuzz {

inline void check(bool promise) {
  if (!promise) std::abort();
}

template <class T>
bool readRecord(T& record, std::string& text) {
  return CJsonSerializer::Deserialize(&record, text);
}

// A written record parses back as an object.
inline void checkWrites(IJsonSerializable& record) {
  std::string text;
  check(CJsonSerializer::Serialize(&record, text));
  Json::Value back;
  check(jsonread::parse(text, back) && back.isObject());
}

inline void feedBoard(const std::string& text) {
  BauCua::GamePlayLogic board;
  check(board.reSynchronize(R"({"state": 1, "logicState": 3, "gameResults": [1, 1, 1, 0, 0, 0]})"));
  if (!board.reSynchronize(text)) {
    // A board that does not read changes nothing.
    check(board.getState() == 1 && board.getLogicState() == 3 && board.getGameResults().size() == 6);
    return;
  }
  for (int face = -1; face <= 6; ++face)
    check(board.getDiceCount(face) >= 0 && board.getDiceCount(face) <= 3);
  for (const BauCua::BettingInfo* info : board.getBettingInfos())
    for (const BauCua::BettingPort* port : info->getListBettingPorts())
      for (const BauCua::BettingPrice* run : port->getListBettingPrices()) (void)run->getCounter();
  for (const BauCua::PlayingInfo* outcome : board.getListPlayingInfo()) (void)outcome->getMoneyAdd().size();
}

inline void feedRoomList(const std::string& text) {
  Json::Value root;
  if (!jsonread::parse(text, root)) return;
  BauCua::reloadListBauCuaRoomInfo(root);
  for (const BauCuaRoomInfo* room : BauCua::getListBauCuaRoomInfo()) {
    const RoomConfig* config = room->getRoomConfig();
    if (config == nullptr) continue;
    const BauCuaRoomInfo* found = BauCua::getBauCuaRoomInfo(config->getMoneyType(), config->getId());
    check(found != nullptr && found->getRoomConfig()->getId() == config->getId());
  }
  GameBaseLayer::clearUserInfo();
  check(BauCua::getListBauCuaRoomInfo().empty());
}

constexpr int kSelectors = 8;

inline void feed(const uint8_t* data, size_t size) {
  if (size == 0) return;
  const int choice = data[0] % kSelectors;
  std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  switch (choice) {
    case 0: {
      BauCuaRoomInfo room, newer;
      if (readRecord(room, text)) {
        newer.updateNewRoomInfo(&room);
        check(newer.getZuboPlayerName() == room.getZuboPlayerName());
      }
      break;
    }
    case 1: {
      BetInfo bet;
      readRecord(bet, text);
      break;
    }
    case 2: {
      BauCua::BetRefund refund;
      readRecord(refund, text);
      break;
    }
    case 3: {
      BauCua::BettingInfo info;
      if (readRecord(info, text)) checkWrites(info);
      break;
    }
    case 4: {
      BauCua::BettingPort port;
      if (readRecord(port, text)) checkWrites(port);
      break;
    }
    case 5: {
      BauCua::PlayingInfo outcome;
      readRecord(outcome, text);
      break;
    }
    case 6:
      feedBoard(text);
      break;
    default:
      feedRoomList(text);
      break;
  }
}

}  // namespace baucuafuzz
