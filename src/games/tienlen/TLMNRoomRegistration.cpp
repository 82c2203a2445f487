/*
 * Adds the room to the wiring by wrapping callbacks: each new one handles the Tiến Lên case and
 * hands the rest to the callback that was there before.
 */
#include "games/tienlen/TLMNRoomRegistration.h"

#include <utility>

#include "core/AppLifecycle.h"
#include "core/GameTypes.h"
#include "framework/ScreenFactory.h"
#include "games/tienlen/TLMNRoomScene.h"

namespace TienLenMienNam {

// A null layer gives false, since dynamic_cast passes null through.
bool isTLMNRoom(GameBaseLayer* layer) { return dynamic_cast<TLMNRoomScene*>(layer) != nullptr; }

void registerTLMNRoom(ScreenFactory& factory) {
  // The earlier callback is taken out before the slot is overwritten, and the lambda keeps its own
  // copy, so the chain outlives this call.
  auto otherRooms = std::move(factory.createRoomScene);
  factory.createRoomScene = [otherRooms](int gameType, const std::string& roomJson) -> engine::Scene* {
    if (gameType == GAME_TYPE_TIEN_LEN_MIEN_NAM) return TLMNRoomScene::createScene(roomJson);
    // With no earlier callback, another game type gives nullptr; calling an empty std::function
    // would throw.
    return otherRooms ? otherRooms(gameType, roomJson) : nullptr;
  };
  auto otherPings = std::move(factory.roomPingCommand);
  factory.roomPingCommand = [otherPings](GameBaseLayer* layer) -> std::string {
    if (isTLMNRoom(layer)) return TLMNRoomScene::PING_COMMAND;
    return otherPings ? otherPings(layer) : std::string();
  };
}

void registerTLMNRoom(ScreenFactory& factory, AppLifecycleScreens& screens) {
  registerTLMNRoom(factory);
  auto otherRooms = std::move(screens.isConnectedRoom);
  screens.isConnectedRoom = [otherRooms](GameBaseLayer* layer) {
    return isTLMNRoom(layer) || (otherRooms && otherRooms(layer));
  };
}

}  // namespace TienLenMienNam
