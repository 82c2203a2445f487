#pragma once
// The entry and lobby screens' part of the start-up wiring: the first scene, the log-in
// screen and the lobby behind the framework's screen factory, and the lobby kit's slots.
struct AppLifecycleScreens;
struct ScreenFactory;

namespace lobby {

void installLobbyScreens(ScreenFactory& factory, AppLifecycleScreens& screens);

}  // namespace lobby
