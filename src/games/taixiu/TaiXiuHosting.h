#pragma once
// How the lobbies and rooms host the Tài Xỉu overlay: the floating icon with its 0.1 s
// refresh, the table opened over the screen, and game events 106 to 110 reaching the
// shared record, the icon and the open table. GameBaseLayer reaches all of it through the
// screen factory's Tài Xỉu slots, which registerTaiXiuRecords fills; it decides itself which
// screens host the overlay and sends the commands that open and close the bet events.
struct ScreenFactory;
class GameBaseLayer;
class TaiXiuGameLayer;
class TaiXiuIconSprite;

namespace taixiu {

constexpr int Z_FLOATING_ICON = 3;
constexpr int Z_TABLE = 6;
constexpr float kRefreshSeconds = 0.1f;
// The node name of the floating icon, by which a script or a test finds it.
constexpr const char* kFloatingIconName = "taiXiuIcon";

// The floating icon, placed under the chat button in a room and under the header and the
// ticker at the right edge of a lobby, and the 0.1 s refresh. Nothing when the screen
// already has an icon.
void createTaiXiuGame(GameBaseLayer* layer);
// The refresh: the icon and the open table take the held record.
void scheduleUpdateTaiXiu(GameBaseLayer* layer);
// Builds the table over the screen with the held record (or none yet).
void openTaiXiuTable(GameBaseLayer* layer, int roomPrice);
// The open table's avatar widget shows the held balance again.
void updateMyMoneyForTaiXiuGame(GameBaseLayer* layer);
// One of the events 106 to 110 reaching the screen: logged with its handler's name, read
// into the held record, then shown on the open table and the icon. An unreadable payload
// logs the player out and changes nothing.
void onTaiXiuEvent(GameBaseLayer* layer, int eventId, const char* text);

// The screen's icon and open table, or null.
TaiXiuIconSprite* floatingIconOf(const GameBaseLayer* layer);
TaiXiuGameLayer* openTableOf(const GameBaseLayer* layer);

// Fills the framework's Tài Xỉu slots with the functions above.
void registerTaiXiuRecords(ScreenFactory& factory);

}  // namespace taixiu
