#pragma once
// The Tài Xỉu game events as they change the shared record held by GameBaseLayer:
//  106 game info, 107 bet info: a compressed game record read over the held one;
//  108 refund: plain JSON; my bet becomes the total bet minus the refund;
//  109 result: plain JSON; the record keeps nothing of it;
//  110 new game: a compressed game record as for 107, then the held record starts a new game.
// The icon and the open table take the same events on top of these updates (TaiXiuHosting).
#include <memory>

#include "games/taixiu/TaiXiuBetRefund.h"
#include "games/taixiu/TaiXiuGamePlay.h"
#include "games/taixiu/TaiXiuResult.h"

namespace taixiu {

// The log-out reason of an unreadable Tài Xỉu payload.
extern const char* const kUnreadableGameData;

// The held record; null before the first readable game record after log-in.
TaiXiuGamePlay* getHeldGamePlay();

// Unpacks a game record (Base64 of a zlib stream) and reads it into the held record, which
// is created the first time. False, with nothing changed, when the payload is not Base64 of
// a whole zlib stream, not a JSON object, or holds a value of the wrong type.
bool parseTaiXiuGamePlayData(const char* text);

// Whether parseTaiXiuGamePlayData would read the payload, without changing anything.
bool isReadableGamePlayData(const char* text);

// Plain-JSON payloads of events 108 and 109; null when the text is not a JSON object of
// the record or a value has the wrong type.
std::unique_ptr<TaiXiuBetRefund> readBetRefund(const char* text);
std::unique_ptr<TaiXiuResult> readResult(const char* text);

// What one event did to the held record, with the records the icon and the table show.
struct EventUpdate {
  bool readable = false;                    // false: nothing changed
  std::unique_ptr<TaiXiuBetRefund> refund;  // event 108
  std::unique_ptr<TaiXiuResult> result;     // event 109
};

// Applies game event 106 to 110 to the held record. A refund while no record is held is
// still read (the icon and the table show it) but changes no bet. Other ids are unreadable.
EventUpdate applyEvent(int eventId, const char* text);

}  // namespace taixiu
