/*
 * Turns one byte string into a single read of a model record and checks what the reader leaves
 * behind. feed splits off the selector and sends the text either through the table of nested
 * readers or into a switch. Plain records are only read and destroyed, while those with more
 * behaviour are also queried, written back out or checked for order. No state is kept between
 * inputs, since each record is a local of its call, so a failing input reproduces alone.
 */
#pragma once
// One input of the record fuzzer: the first byte picks the reader (modulo kSelectors; for
// the seat list the quotient is the local player's id), the rest is the JSON text. Shared by the libFuzzer
// target and the regression test that replays its corpus. Aborts when a reader breaks one of its promises;
// crashes and sanitizer reports are findings too.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/CJsonSerializer.h"
#include "model/AuthenRequest.h"
#include "model/AuthenResponse.h"
#include "model/BootStrapResponse.h"
#include "model/Card.h"
#include "model/CashOut.h"
#include "model/EventConfig.h"
#include "model/Exchange.h"
#include "model/GameSetting.h"
#include "model/LeaderBoard.h"
#include "model/Message.h"
#include "model/PlayerManager.h"
#include "model/PrivateUserProfile.h"
#include "model/PublicUserProfile.h"
#include "model/ResponseData.h"
#include "model/RoomConfig.h"
#include "model/ShoppingConfig.h"

namespace modelfuzz {

// Calls abort directly rather than using assert, so the checks still fire in builds that define
// NDEBUG.
inline void check(bool promise) {
  if (!promise) std::abort();
}

template <class T>
void readRecord(std::string& text) {
  // The record is destroyed on return, so its destructor also runs on whatever a rejected text
  // left half filled. The result is ignored because refusing a text is a valid outcome.
  T record;
  CJsonSerializer::Deserialize(&record, text);
}

inline void feedSeats(const std::string& text, int32_t me) {
  PlayerManager manager;
  if (!manager.reSynchronize(text.c_str(), me)) {
    // A failed first read must leave a new manager without seats.
    check(manager.getListPlayers().empty());
    return;
  }
  const int index = manager.getPlayerIndexByPlayerId(me);
  // The local player is either not found or sits at index 0, whatever order the text lists the
  // seats in.
  check(index == -1 || index == 0);
  check(manager.getTotalUsers() <= manager.getMaxUser());
  const std::string before = std::to_string(manager.getMaxUser());
  // A second text that fails keeps the seats.
  check(!manager.reSynchronize("{", me));
  check(std::to_string(manager.getMaxUser()) == before);
}

// Records read only inside others above, fed on their own as well.
using ReadOne = void (*)(std::string&);
// Position matters: entry i answers to choice 18 + i, so selector 20 reads a PriceItem.
inline const ReadOne kNestedReaders[] = {
    readRecord<GameItem>,
    readRecord<RoomTabConfig>,
    readRecord<PriceItem>,
    readRecord<RoomState>,
    readRecord<SMSSyntax>,
    readRecord<PrepaidCard>,
    readRecord<SMS>,
    readRecord<InApp>,
    readRecord<PrepaidCardItem>,
    readRecord<SMSItem>,
    readRecord<PrepaidCardProvider>,
    readRecord<InAppItem>,
    readRecord<CashOutCardItem>,
    readRecord<CashOutGoodItem>,
    readRecord<ExchangeItem>,
    readRecord<LeaderBoardItem>,
    readRecord<EventItem>,
    readRecord<ServerInfo>,
};
// 18 switch choices plus 18 table entries give 36. Changing the total remaps the selector bytes
// from the old or new total upwards, so existing corpus files may reach other readers.
constexpr int kSelectors = 18 + static_cast<int>(sizeof(kNestedReaders) / sizeof(kNestedReaders[0]));

inline void feed(const uint8_t* data, size_t size) {
  // Without a first byte there is no selector. One byte alone is enough and feeds an empty text.
  if (size == 0) return;
  const uint8_t selector = data[0];
  std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  const int choice = selector % kSelectors;
  if (choice >= 18) {
    kNestedReaders[choice - 18](text);
    return;
  }
  switch (choice) {
    case 0:
      readRecord<Card>(text);
      break;
    case 1:
      readRecord<PlayerInfo>(text);
      break;
    case 2:
      readRecord<PublicUserProfile>(text);
      break;
    case 3:
      readRecord<PrivateUserProfile>(text);
      break;
    case 4: {
      GameSetting setting;
      CJsonSerializer::Deserialize(&setting, text);
      Json::Value root;
      // Room states come from a second parse of the same text, tried even if the settings
      // themselves were refused.
      if (jsonread::parse(text, root)) setting.loadRoomStates(root);
      for (GameItem* game : setting.getListGameItems()) {
        if (game->getBasicTab()) game->getBasicTab()->getMinRoomConfig();
        setting.getRoomConfig(static_cast<GAME_TYPE>(game->getGameType()), MONEY_TYPE_CHIP, 1);
      }
      break;
    }
    case 5: {
      RoomConfig room;
      CJsonSerializer::Deserialize(&room, text);
      Json::Value back;
      // Checked whether or not the read succeeded: the request must be parseable JSON even for a
      // refused text.
      check(jsonread::parse(room.getRequestRoomJson(), back));
      break;
    }
    case 6: {
      ShoppingConfig shop;
      CJsonSerializer::Deserialize(&shop, text);
      if (shop.getInApp()) {
        Json::Value back;
        check(jsonread::parse(shop.getInApp()->getJsonListAvailablePackages(), back));
      }
      break;
    }
    case 7:
      readRecord<CashOutCard>(text);
      break;
    case 8:
      readRecord<CashOutGood>(text);
      break;
    case 9:
      readRecord<Exchange>(text);
      break;
    case 10:
      readRecord<LeaderBoard>(text);
      break;
    case 11:
      readRecord<EventConfig>(text);
      break;
    case 12:
      readRecord<Message>(text);
      break;
    case 13: {
      ResponseData reply;
      CJsonSerializer::Deserialize(&reply, text);
      reply.isMaintainance();
      reply.getMaintainanceMessage();
      reply.getForceUpdateAppLink();
      Json::Value data;
      check(jsonread::parse(reply.getDataContent(), data));
      break;
    }
    case 14: {
      BootStrapResponse reply;
      CJsonSerializer::Deserialize(&reply, text);
      const auto& servers = reply.getListServers();
      // Starting at 1 compares neighbours and skips empty lists without underflowing the unsigned
      // size. Equal statuses may follow each other.
      for (size_t i = 1; i < servers.size(); ++i)
        check(servers[i - 1]->getStatus() <= servers[i]->getStatus());
      for (ServerInfo* server : reply.getListAvailableServer())
        check(server->getStatus() <= ServerInfo::FULL);
      break;
    }
    case 15: {
      AuthenResponse reply;
      CJsonSerializer::Deserialize(&reply, text);
      check(reply.getUserPassword().size() == 32);
      break;
    }
    case 16: {
      AuthenRequest request;
      // Only an accepted request makes the round trip; its output must be readable again, though
      // the fields are not compared.
      if (CJsonSerializer::Deserialize(&request, text)) {
        std::string body;
        check(CJsonSerializer::Serialize(&request, body));
        AuthenRequest again;
        check(CJsonSerializer::Deserialize(&again, body));
      }
      break;
    }
    // Only choice 17 gets here. Selector 17 gives player id 0, 53 gives 1 (53 = 36 + 17), and the
    // highest, 233, gives 6.
    default:
      feedSeats(text, static_cast<int32_t>(selector / kSelectors));
      break;
  }
}

}  // namespace modelfuzz
