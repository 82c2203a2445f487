#pragma once
// The account screens' part of the start-up wiring: every account screen behind the
// framework's screen factory (the shop, cash-out, exchange and information screens), the
// cash-out screen handing custom errors to its pushed confirmation, the held missions, the
// reward popup of a completed mission and the money-grant popup's stale mark of the missions;
// and the lobbies' buttons for the account screens and the friend invitation.
struct ScreenFactory;
namespace lobbykit {
struct LobbySeams;
}

namespace account {

void registerAccountScreens(ScreenFactory& factory);
// Fills the lobbies' slots: each account screen opens for the lobby's game type.
void registerAccountLobbySeams(lobbykit::LobbySeams& seams);

}  // namespace account
