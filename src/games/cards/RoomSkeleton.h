#pragma once
// What every card room shares, held by the room as one member: the room-join values copied
// at entry, the header with the chat panel, the exit registration, the start widgets, the
// seat widgets, the cards on the table, the deal and the touches. The room's commands begin
// with its prefix ("tlmn.", "sam.", "tala.", "mb."). The room keeps its own rules, board
// handling, buttons and layout, and calls restart() where the game restarts and leave() where
// the room goes off screen, so nothing an animation suspended outlives them. The room's hold on
// GlobalConstant::curGameLayer ends with leave() and at the latest with the skeleton.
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
class PlayerManager;

namespace cards {

class RoomSkeleton {
 public:
  explicit RoomSkeleton(std::string commandPrefix) : prefix(std::move(commandPrefix)) {}
  ~RoomSkeleton();
  RoomSkeleton(const RoomSkeleton&) = delete;
  RoomSkeleton& operator=(const RoomSkeleton&) = delete;

  // Reads the join text, copies the room's configuration, builds the header and the chat
  // panel and attaches the parts to the room. False when the text does not read or the
  // settings hold no configuration for the room: the header is built all the same, so a
  // later exit answer still has its button, and then the system error with log-out shows.
  bool enter(GameBaseLayer* room, ChatDelegate* chat, const std::string& joinText, int chatZOrder);
  // The start widgets, where the room's layout wants them.
  void buildStartWidgets(GameBaseLayer* room);

  // A new game (restart event): the table empties and a running deal stops.
  void restart();
  // The room goes off screen (exiting): it gives up curGameLayer, the deal sound stops and no
  // button stays pressed.
  void leave();

  // Entering: the room becomes GlobalConstant::curGameLayer.
  void takeCharge();
  // The entry transition has finished: the room ping and the screen name (cards::startRoomPing).
  void startRoomPing(const char* screenName, bool logsStep = true);
  // The player list (game event 62): read (cards::readPlayerList), then every seat widget bound
  // again. False, after the system error with log-out, when it does not read.
  bool takePlayerList(const char* text, PlayerManager& players);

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
  GameBaseLayer* owner = nullptr;  // the room that entered
};

}  // namespace cards
