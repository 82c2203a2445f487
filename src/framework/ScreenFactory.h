#pragma once
// What the base screen needs from the layers above it: the screens it opens when events
// arrive (the rooms are in RoomRegistry), the player-name dialog, the Tài Xỉu overlay, and the records
// of later subsystems it holds for everybody. src/app fills the slots at start-up; tests
// install stand-ins. An empty slot means "not available": the base does nothing for it.
#include <json/json.h>

#include <functional>
#include <string>

namespace engine {
class Node;
class Scene;
}  // namespace engine
class GameBaseLayer;
class IJsonSerializable;
class RegisterNameDelegate;

struct ScreenFactory {
  // ---- screens
  std::function<engine::Scene*(bool autoLogin)> createLoginScene;
  // -1 opens the list of games; any other type that game's lobby with its room tabs.
  std::function<engine::Scene*(int gameType)> createLobbyScene;
  std::function<engine::Scene*()> createBauCuaLobbyScene;
  std::function<engine::Scene*(int gameType)> createShoppingScene;
  // The account screens opened from a lobby of this game type (8: the Bầu Cua lobby), the
  // one they return to.
  std::function<engine::Scene*(int gameType)> createCashOutScene;
  std::function<engine::Scene*(int gameType)> createExchangeScene;
  std::function<engine::Scene*(int gameType)> createInformationScene;

  // ---- the player-name dialog (a GameBaseLayer that registers no listener)
  std::function<engine::Node*(RegisterNameDelegate* delegate)> createRegisterPlayerNameLayer;
  // Event 56 reaching the dialog: the server refused the name.
  std::function<void(engine::Node* dialog, const char* message)> onErrorWhileRegisterPlayerName;

  // ---- run-time types of the screens above
  // Adds the floating Tài Xỉu icon and its refresh to a screen that hosts the overlay (the
  // base asks GameBaseLayer::hostsTaiXiuGame first).
  std::function<void(GameBaseLayer* layer)> createTaiXiuGame;
  // Whether this layer hands custom errors to a pushed screen (a cash-out screen that is
  // not the running scene).
  std::function<bool(GameBaseLayer* layer)> leavesCustomErrorsToPushedScreen;

  // ---- records of later subsystems held by the base screen
  std::function<IJsonSerializable*()> createMission;
  std::function<IJsonSerializable*()> createAnnoucement;
  // Rebuilds GameBaseLayer::getListBauCuaRoomInfo() from a Bầu Cua room-states document.
  std::function<void(Json::Value& roomStates)> reloadListBauCuaRoomInfo;
  // Game event 93: shows the reward popup over the layer, updates the held missions and
  // returns the mission id (-1 when the notice does not parse).
  std::function<int(GameBaseLayer* layer, const char* text)> completeMission;
  // Events 80 and 81 reaching a layer: hands the link to its events popup (child with tag
  // 3001), when it has one.
  std::function<void(GameBaseLayer* layer, const char* url, bool loaded)> forwardImageToEventBox;
  // ---- the Tài Xỉu overlay: the one way every lobby and room reaches it
  // Builds the Tài Xỉu table over a layer that has none; card rooms pass their room price,
  // others 0. The base shows an open table again instead, and registers for the bet events.
  std::function<void(GameBaseLayer* layer, int roomPrice)> openTaiXiuTable;
  // Refreshes the money shown by the layer's open Tài Xỉu table.
  std::function<void(GameBaseLayer* layer)> updateTaiXiuMoney;
  // Game events 106 to 110: the Tài Xỉu record and the open table.
  std::function<void(GameBaseLayer* layer, int eventId, const char* text)> onTaiXiuEvent;
};

// The one factory of the process.
ScreenFactory& screenFactory();
void setScreenFactory(ScreenFactory factory);
