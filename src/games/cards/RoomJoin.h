#pragma once
// What a card room reads from its room-join text, and the values of its room configuration
// copied at entry. The game settings are replaced by later log-in events (init info), so a
// room never keeps a pointer into them.
#include <cstdint>
#include <string>

class GameSetting;
class RoomConfig;

namespace cards {

struct RoomValues {
  bool found = false;  // the settings held a configuration for the room
  int id = -1;
  std::string displayName;
  int32_t price = 0;
  int32_t minRequire = 0;
  int moneyType = 0;

  static RoomValues copyOf(const RoomConfig* config);
};

struct RoomJoin {
  std::string roomName;
  bool isGame = false;  // read and not used
  int roomTypeId = 0;
  int moneyType = 0;
  RoomValues room;

  // Reads the join text; false, every field left at its default, when the text is not a
  // JSON object or a key holds a value of the wrong kind.
  bool read(const std::string& text);
  // Copies the room's configuration from the settings. The card rooms keep theirs under
  // game type 0, whatever the room's own game type.
  void lookUp(const GameSetting* settings);
};

}  // namespace cards
