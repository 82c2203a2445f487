#pragma once
// Screens and widgets of other subsystems that the entry and lobby screens open. They are
// reached through these slots so that this layer builds and tests without them; src/app
// (or a test) fills the slots that exist. An empty slot, or one that returns null, makes
// the button do nothing.
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Node;
class Scene;
}
class PublicUserProfile;
class SMSSyntax;

namespace lobby {

// The account screens of the lobby's buttons and of the events popup.
enum class AccountScreen { INFORMATION, EXCHANGE, CASH_OUT, MISSION, LEADER_BOARD, MESSAGE_BOX, SHOPPING };

struct LobbySeams {
  // An account screen opened from a lobby of this game type.
  std::function<engine::Scene*(AccountScreen screen, int gameType)> createAccountScene;
  // The settings menu of the header.
  std::function<engine::Node*()> createMenuSettingLayer;
  // The Facebook friend invitation popup.
  std::function<engine::Node*()> createInviteFBFriendLayer;
  // The SMS dialog: title, the SMS syntaxes and its two flags.
  std::function<engine::Node*(const std::string& title, const std::vector<SMSSyntax*>& syntaxes, bool first,
                              bool second)>
      createSendSMSLayer;
  // The player's avatar in the lobby header (null: a plain frame with the name).
  std::function<engine::Node*(const PublicUserProfile* profile)> createAvatar;
};

LobbySeams& lobbySeams();
void setLobbySeams(LobbySeams seams);

}  // namespace lobby
