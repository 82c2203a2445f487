#pragma once
// The Bầu Cua banker rooms that the base screen holds from log-in to log-out
// (GameBaseLayer::getListBauCuaRoomInfo(), whose entries are BauCuaRoomInfo records): the
// rebuild from each Bầu Cua room-states event, the lookup by money type and room id, and
// the registration that lets the base screen call the rebuild.
#include <json/json.h>

#include <vector>

#include "games/baucua/BauCuaRoomInfo.h"

struct ScreenFactory;

namespace BauCua {

// Rebuilds the held list from the room-states document: every old entry is deleted, then
// one entry per element of "listRoomInfos" (a non-null array) in the server's order. An
// element with a value of the wrong kind is left out, with a log line. Anything else in
// place of the array leaves the list empty.
void reloadListBauCuaRoomInfo(Json::Value& roomStates);

// The first held room whose room type has that money type and id, or null. Rooms without a
// room type never match. The pointer is valid until the next rebuild or log-out.
BauCuaRoomInfo* getBauCuaRoomInfo(int moneyType, int roomId);

// The held rooms in the server's order (the pointers, not copies; valid as above).
std::vector<BauCuaRoomInfo*> getListBauCuaRoomInfo();

// Lets the base screen rebuild the list on a Bầu Cua room-states event. What the factory
// already holds for other slots is kept.
void registerBauCuaRoomList(ScreenFactory& factory);

}  // namespace BauCua
