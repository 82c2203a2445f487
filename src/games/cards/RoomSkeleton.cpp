#include "games/cards/RoomSkeleton.h"

#include "framework/GameBaseLayer.h"
#include "games/cards/RoomLifecycle.h"

namespace cards {

RoomSkeleton::~RoomSkeleton() {
  if (owner) giveUpCharge(owner);
}

bool RoomSkeleton::enter(GameBaseLayer* room, ChatDelegate* chat, const std::string& joinText,
                         int chatZOrder) {
  owner = room;
  const bool readable = join.read(joinText);
  if (readable) join.lookUp(GameBaseLayer::getGameSetting());
  header.build(room, join);
  exit.attach(room, &header, command("registerToExit"));
  header.createChatPanel(room, chat, chatZOrder);
  table.attach(room);
  deal.attach(room);
  // Without its configuration the room has no prices to play for.
  if (readable && join.room.found) return true;
  refuseJoin(room);
  return false;
}

void RoomSkeleton::buildStartWidgets(GameBaseLayer* room) {
  start.build(room, command("startGame"));
}

void RoomSkeleton::restart() {
  deal.stop();
  table.clear();
}

void RoomSkeleton::leave() {
  if (owner) giveUpCharge(owner);
  // The room's own timers and actions stop with it; the sound would play on in the next scene.
  deal.stopSound();
  touches.list().cancel();
}

void RoomSkeleton::takeCharge() {
  if (owner) cards::takeCharge(owner);
}

void RoomSkeleton::startRoomPing(const char* screenName, bool logsStep) {
  if (owner) cards::startRoomPing(owner, screenName, logsStep);
}

bool RoomSkeleton::takePlayerList(const char* text, PlayerManager& players) {
  if (!owner || !readPlayerList(owner, text, players)) return false;
  // The new list replaced the records the widgets showed: they take its entries first.
  seats.bind(players);
  return true;
}

}  // namespace cards
