#pragma once
// What every card room shares, held by the room as one member: the room-join values copied
// at entry, the header with the chat panel, the exit registration, the start widgets, the
// seat widgets, the cards on the table, the deal and the touches. The room's commands begin
// with its prefix ("tlmn.", "sam.", "tala.", "mb."). The room keeps its own rules, board
// handling, buttons and layout, and calls restart() where the game restarts and leave() where
// the room goes off screen, so nothing an animation suspended outlives them.
#include <string>
#include <utility>

#include "games/cards/DealAnimation.h"
#include "games/cards/ExitRegistration.h"
#include "games/cards/RoomHeader.h"
#include "games/cards/RoomJoin.h"
#include "games/cards/RoomSeats.h"
#include "games/cards/RoomTouches.h"
#include "games/cards/StartWidgets.h"
#include "games/cards/TableCards.h"

class ChatDelegate;
class GameBaseLayer;

namespace cards {

class RoomSkeleton {
 public:
  explicit RoomSkeleton(std::string commandPrefix) : prefix(std::move(commandPrefix)) {}

  // Reads the join text, copies the room's configuration, builds the header and the chat
  // panel and attaches the parts to the room. False when the text does not read or the
  // settings hold no configuration for the room: the header is built all the same, and the
  // room shows its error.
  bool enter(GameBaseLayer* room, ChatDelegate* chat, const std::string& joinText, int chatZOrder);
  // The start widgets, where the room's layout wants them.
  void buildStartWidgets(GameBaseLayer* room);

  // A new game (restart event): the table empties and a running deal stops.
  void restart();
  // The room goes off screen: the deal sound stops and no button stays pressed.
  void leave();

  std::string command(const char* name) const { return prefix + name; }
  const std::string& getPrefix() const { return prefix; }

  RoomJoin join;
  RoomHeader header;
  ExitRegistration exit;
  StartWidgets start;
  RoomSeats seats;
  TableCards table;
  DealAnimation deal;
  RoomTouches touches;

 private:
  std::string prefix;
};

}  // namespace cards
