#pragma once
// Screens and popups of the account subsystem that every lobby's header, footer and events
// popup open. They are reached through these slots so that the lobbies build and test
// without them; src/app (or a test) fills the slots that exist. An empty slot, or one that
// returns null, makes the button do nothing.
#include <functional>

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace lobbykit {

// The account screens of the lobby's buttons and of the events popup.
enum class AccountScreen { INFORMATION, EXCHANGE, CASH_OUT, MISSION, LEADER_BOARD, MESSAGE_BOX, SHOPPING };

struct LobbySeams {
  // An account screen opened from a lobby of this game type.
  std::function<engine::Scene*(AccountScreen screen, int gameType)> createAccountScene;
  // The Facebook friend invitation popup.
  std::function<engine::Node*()> createInviteFBFriendLayer;
};

LobbySeams& lobbySeams();
void setLobbySeams(LobbySeams seams);

// The account screen for a lobby of this game type: the shop through the framework's screen
// factory, the others through the slot above; null when the slot is empty.
engine::Scene* createAccountScene(AccountScreen screen, int gameType);

}  // namespace lobbykit
