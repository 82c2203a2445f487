#pragma once
// The lobby kit's part of the start-up wiring: the announcement record the base screen
// holds, and the hand-over of downloaded pictures to a lobby's events popup.
struct ScreenFactory;

namespace lobbykit {

void installLobbyKit(ScreenFactory& factory);

}  // namespace lobbykit
