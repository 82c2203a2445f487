/*
 * Turns a room-states document into BauCuaRoomInfo records in a list held by GameBaseLayer, and
 * reads that list back whole or by room. The old records are deleted before the document is
 * checked, so pointers handed out earlier are dead after every rebuild, even one that finds no
 * rooms.
 */
#include "games/baucua/BauCuaRoomList.h"

#include "core/JsonRead.h"
#include "engine/Log.h"
#include "framework/GameBaseLayer.h"
#include "framework/ScreenFactory.h"
#include "model/RoomConfig.h"

namespace BauCua {

void reloadListBauCuaRoomInfo(Json::Value& roomStates) {
  std::vector<IJsonSerializable*>& held = *GameBaseLayer::getListBauCuaRoomInfo();
  jsonread::deleteAll(held);
  if (!roomStates.isObject()) return;
  jsonread::Reader document(roomStates);
  Json::Value* rooms = document.find("listRoomInfos");
  if (rooms == nullptr || !rooms->isArray()) return;
  for (Json::Value& element : *rooms) {
    // The check is made anew for each element, so one bad room does not condemn the next. A record
    // that fails is deleted here because the list has not taken it over yet.
    jsonread::ReadCheck check;
    BauCuaRoomInfo* room = new BauCuaRoomInfo();
    room->Deserialize(element);
    if (check.failed()) {
      engine::logv(engine::LogLevel::Warn, "BauCua", "reloadListBauCuaRoomInfo: a room is left out (%s)",
                   jsonread::lastFault().c_str());
      delete room;
      continue;
    }
    held.push_back(room);
  }
}

std::vector<BauCuaRoomInfo*> getListBauCuaRoomInfo() {
  std::vector<BauCuaRoomInfo*> rooms;
  for (IJsonSerializable* entry : *GameBaseLayer::getListBauCuaRoomInfo()) {
    if (auto* room = dynamic_cast<BauCuaRoomInfo*>(entry)) rooms.push_back(room);
  }
  return rooms;
}

BauCuaRoomInfo* getBauCuaRoomInfo(int moneyType, int roomId) {
  for (BauCuaRoomInfo* room : getListBauCuaRoomInfo()) {
    const RoomConfig* config = room->getRoomConfig();
    if (config != nullptr && config->getMoneyType() == moneyType && config->getId() == roomId) return room;
  }
  return nullptr;
}

void registerBauCuaRoomList(ScreenFactory& factory) {
  factory.reloadListBauCuaRoomInfo = [](Json::Value& roomStates) { reloadListBauCuaRoomInfo(roomStates); };
}

}  // namespace BauCua
