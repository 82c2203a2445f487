#pragma once
// The game rooms, one entry per game type. The app's wiring registers each room once at
// start-up; the base screen creates the room of a room-join event through it and asks it
// for a room layer's keep-alive command, the lifecycle asks which layers leave the game
// server in the background, and the base screen asks which layers may carry the Tài Xỉu
// icon. The framework knows no room: every answer comes from the entries.
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Scene;
}
class GameBaseLayer;

struct RoomEntry {
  // The room made from the whole room-join text inside a new scene; null when it cannot be built.
  std::function<engine::Scene*(const std::string& roomJson)> createScene;
  // Whether a layer is this game's room.
  std::function<bool(const GameBaseLayer* layer)> isRoom;
  // The keep-alive command sent every 5 s while the room is shown ("tlmn.ping").
  std::string pingCommand;
  // Dropped from the game server when the app goes to the background.
  bool leavesServerInBackground = true;
  bool showsTaiXiuIcon = true;

  // The entry of a room class with a static createScene(text).
  template <typename Room>
  static RoomEntry of(std::string ping, bool leavesInBackground, bool taiXiuIcon) {
    RoomEntry entry;
    entry.createScene = [](const std::string& roomJson) { return Room::createScene(roomJson); };
    entry.isRoom = [](const GameBaseLayer* layer) { return dynamic_cast<const Room*>(layer) != nullptr; };
    entry.pingCommand = std::move(ping);
    entry.leavesServerInBackground = leavesInBackground;
    entry.showsTaiXiuIcon = taiXiuIcon;
    return entry;
  }
};

class RoomRegistry {
 public:
  // A second entry for a game type replaces the first.
  void add(int gameType, RoomEntry entry);
  void clear() { entries.clear(); }
  const RoomEntry* find(int gameType) const;
  // The entry whose room the layer is, or null (not a room, or no layer).
  const RoomEntry* findByLayer(const GameBaseLayer* layer) const;
  std::vector<int> gameTypes() const;

  // Null for a game type without a room.
  engine::Scene* createScene(int gameType, const std::string& roomJson) const;
  // "" for a layer that is no room.
  std::string pingCommand(const GameBaseLayer* layer) const;
  bool leavesServerInBackground(const GameBaseLayer* layer) const;
  // False only for a room without the icon; other screens decide for themselves.
  bool mayShowTaiXiuIcon(const GameBaseLayer* layer) const;

 private:
  std::map<int, RoomEntry> entries;
};

// The one registry of the process.
RoomRegistry& roomRegistry();
