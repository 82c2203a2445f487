/*
 * Holds the steps that rooms share between entry and exit, as free functions on the room layer.
 * takeCharge and giveUpCharge work on the one global curGameLayer, while the player list and the
 * board data both pass through readPackedEvent, which unpacks, logs and refuses in one place.
 */
#include "games/cards/RoomLifecycle.h"

#include "core/GameUtils.h"
#include "core/GlobalConstant.h"
#include "core/NativeHelper.h"
#include "engine/Log.h"
#include "framework/GameBaseLayer.h"
#include "model/PlayerManager.h"
#include "model/PublicUserProfile.h"

namespace cards {

int64_t myPlayerId() {
  const PublicUserProfile* me = GameBaseLayer::getPublicUserProfile();
  return me ? me->getPlayerId() : 0;
}

void refuseJoin(GameBaseLayer* room) {
  room->showSystemErrorAndLogOut(-1, "Wrong init game room information");
}

std::function<void(int code, const std::string& text)> systemErrorReporter(GameBaseLayer* room) {
  // The function keeps the bare room pointer, so it must not be called once the room is deleted.
  return [room](int code, const std::string& text) { room->showSystemError(code, text.c_str()); };
}

void takeCharge(GameBaseLayer* room) {
  GlobalConstant::curGameLayer = room;
}

void giveUpCharge(const GameBaseLayer* room) {
  // If another room has taken charge in the meantime, the comparison fails and the newer hold
  // stays.
  if (GlobalConstant::curGameLayer == room) GlobalConstant::curGameLayer = nullptr;
}

void startRoomPing(GameBaseLayer* room, const char* screenName, bool logsStep) {
  if (logsStep) engine::log("%s::%s", room->typeName(), "onEnterTransitionDidFinish");
  room->scheduleSendPingPackageToRoom();
  NativeHelper::updateTrackingScreenViewName(screenName);
}

bool readPackedEvent(GameBaseLayer* room, const char* handler, const char* text,
                     const std::function<bool(const std::string& json)>& read) {
  std::string json;
  const bool unpacked = GameUtils::unpackPayload(text, json);
  // Logged before the result is checked, so a refused event leaves its trace too.
  engine::log("%s::%s\n%s", room->typeName(), handler, json.c_str());
  // A text that did not unpack never reaches read.
  if (unpacked && read(json)) return true;
  room->showSystemErrorAndLogOut(-1, (std::string("Wrong ") + handler).c_str());
  return false;
}

bool readPlayerList(GameBaseLayer* room, const char* text, PlayerManager& players) {
  // The reader may capture players by reference because readPackedEvent calls it before returning.
  return readPackedEvent(room, "onUpdateGameRoomVariableListPlayer", text,
                         [&players](const std::string& json) {
                           return players.reSynchronize(json.c_str(), static_cast<int32_t>(myPlayerId()));
                         });
}

bool readBoardData(GameBaseLayer* room, const char* text,
                   const std::function<bool(const std::string& json)>& read) {
  return readPackedEvent(room, "onUpdateGameRoomVariableBoardData", text, read);
}

}  // namespace cards
