/*
 * Reads a lobby tab with its rooms from JSON and finds a room by id or by lowest price. The tab
 * owns the rooms, so returned pointers last no longer than it does.
 */
#include "model/RoomTabConfig.h"

#include "core/JsonRead.h"

RoomTabConfig::~RoomTabConfig() {
  jsonread::deleteAll(listRooms);
}

void RoomTabConfig::Deserialize(Json::Value& in) {
  jsonread::Reader reader(in);
  reader.read("tabName", tabName, "");
  reader.read("status", status, -1);
  reader.read("isDefault", defaultTab, false);
  reader.readArray("listRooms", listRooms);
}

RoomConfig* RoomTabConfig::getRoomConfig(int id) const {
  for (RoomConfig* room : listRooms) {
    if (room->getId() == id) return room;
  }
  return nullptr;
}

// The room state is not looked at, so a hidden room can be the result.
RoomConfig* RoomTabConfig::getMinRoomConfig() const {
  RoomConfig* cheapest = nullptr;
  for (RoomConfig* room : listRooms) {
    // The strict comparison keeps the earlier of equals: prices 500, 100, 100 give the second
    // room.
    if (cheapest == nullptr || room->getPrice() < cheapest->getPrice()) cheapest = room;
  }
  return cheapest;
}
