#include "games/cards/RoomSkeleton.h"

#include "framework/GameBaseLayer.h"

namespace cards {

bool RoomSkeleton::enter(GameBaseLayer* room, ChatDelegate* chat, const std::string& joinText,
                         int chatZOrder) {
  const bool readable = join.read(joinText);
  if (readable) join.lookUp(GameBaseLayer::getGameSetting());
  header.build(room, join);
  exit.attach(room, &header, command("registerToExit"));
  header.createChatPanel(room, chat, chatZOrder);
  table.attach(room);
  deal.attach(room);
  return readable && join.room.found;
}

void RoomSkeleton::buildStartWidgets(GameBaseLayer* room) {
  start.build(room, command("startGame"));
}

void RoomSkeleton::restart() {
  deal.stop();
  table.clear();
}

void RoomSkeleton::leave() {
  // The room's own timers and actions stop with it; the sound would play on in the next scene.
  deal.stopSound();
  touches.list().cancel();
}

}  // namespace cards
