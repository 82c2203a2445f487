#pragma once
// What every room (the four card games and Bầu Cua) does at its entry and through its
// lifecycle, written once: the creation from the room-join text, the hold on
// GlobalConstant::curGameLayer while the room is on screen, the room ping and the screen name
// once the entry transition has finished, the local player's id, and the reading of the
// player list and the board data with the refusal of a text that does not read. The room
// keeps what is its own: its init after these steps, its extra clean-up, its board handling.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/Scene.h"

class GameBaseLayer;
class PlayerManager;

namespace cards {

// create and createScene of a room class. The room's constructor, destructor and
// init(roomJson) stay protected: the room names its creator a friend.
template <typename Room>
struct RoomCreator {
  // The room of the room-join text, autoreleased; null, the room deleted, when its init fails.
  static Room* create(const std::string& roomJson) {
    auto* room = new Room();
    if (!room->init(roomJson)) {
      delete room;
      return nullptr;
    }
    room->autorelease();
    return room;
  }
  // The room inside a new scene; null when the room cannot be built.
  static engine::Scene* createScene(const std::string& roomJson) {
    Room* room = create(roomJson);
    if (!room) return nullptr;
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(room);
    return scene;
  }
};

// The local player's id in the stored profile; 0 before the profile arrived.
int64_t myPlayerId();

// A room-join text the room cannot use: the system error with log-out (code -1, "Wrong init
// game room information").
void refuseJoin(GameBaseLayer* room);
// The error reporter of a hand: the system error popup on the room, with the hand's code.
std::function<void(int code, const std::string& text)> systemErrorReporter(GameBaseLayer* room);

// Entering: the room becomes the screen in charge (GlobalConstant::curGameLayer).
void takeCharge(GameBaseLayer* room);
// Exiting and the room's end: the charge is given back while it still names the room, so it
// never names a room that is gone.
void giveUpCharge(const GameBaseLayer* room);
// The entry transition has finished, after the base's step: a log line with the class and the
// step where the room writes one, the room ping every 5 s and the screen name.
void startRoomPing(GameBaseLayer* room, const char* screenName, bool logsStep = true);

// An event's packed text (Base64 of zlib) unpacked, logged as "<class>::<handler>\n<text>" and
// given to read. False, after the system error with log-out "Wrong <handler>", when it does
// not unpack or read returns false (a reader that fails has changed nothing).
bool readPackedEvent(GameBaseLayer* room, const char* handler, const char* text,
                     const std::function<bool(const std::string& json)>& read);
// The player list (game event 62) read into players, the local player first.
bool readPlayerList(GameBaseLayer* room, const char* text, PlayerManager& players);
// The board data (game event 63) given to read.
bool readBoardData(GameBaseLayer* room, const char* text,
                   const std::function<bool(const std::string& json)>& read);

}  // namespace cards
