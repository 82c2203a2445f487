#pragma once
// What the card rooms draw and send alike around their own layout: the table (background
// by money type, the felt, the game's mark), a random point of the table where a set is
// laid, the waiting status of a waiting board, the local player's shown money copied to the
// stored profile when a money change shows, and the analytics of a deal.
#include <cstdint>
#include <string>

#include "engine/Node.h"
#include "engine/Types.h"

class PlayerManager;
class PublicUserProfile;

namespace cards {

struct RoomJoin;
class RoomSeats;
class StartWidgets;

// Where the table stands: at (0.5, 0.55) of the visible area, or of the window for a room
// that lays it out so.
enum class TablePlace { VISIBLE_AREA, WINDOW };
// The background "TaLa_Bg_Vip.png" for money type 1, else "TaLa_Bg_Normal.png", stretched
// to the visible size; the table "table_rectangle.png" at (0.5 W, 0.55 H); the game's mark
// at the centre; all at z-order -1.
void buildTable(engine::Node* room, int moneyType, const std::string& markPicture,
                TablePlace place = TablePlace::VISIBLE_AREA);
// Where seat widget i of a four-seat room stands, as fractions of the window: the local
// player bottom left, then right, top, left.
constexpr int kRoomSeats = 4;
engine::Vec2 seatPlace(int seat);
// A waiting board: the start status for the local player's ownership and the number of
// players, when the list holds the local player.
void showWaitingStatus(StartWidgets& start, const RoomSeats& seats, PlayerManager& players,
                       int64_t myPlayerId, int countDown);
// Both balances of the local player's list entry go into the stored profile.
void storeMyShownMoney(const RoomSeats& seats, PlayerManager& players, int64_t myPlayerId,
                       PublicUserProfile* stored);
// The two events of a deal: "VIP" or "Basic" with the room's price, and the active seats.
void sendDealAnalytics(const char* screenName, const RoomJoin& join, int activeSeats);

}  // namespace cards
