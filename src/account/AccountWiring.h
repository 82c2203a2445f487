#pragma once
// The account screens' part of the start-up wiring: the shop, cash-out and exchange behind
// the framework's screen factory, and the cash-out screen handing custom errors to its
// pushed confirmation; the held missions, the reward popup of a completed mission and
// the money-grant popup's stale mark of the missions; the lobby's buttons for the account
// screens and the friend invitation.
struct ScreenFactory;
namespace lobbykit {
struct LobbySeams;
}

namespace account {

void registerAccountScreens(ScreenFactory& factory);
// Fills the lobby's slots for the account screens built here; the screens it does not
// build stay with what the slot held before.
void registerAccountLobbySeams(lobbykit::LobbySeams& seams);

}  // namespace account
