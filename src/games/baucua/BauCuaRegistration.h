#pragma once
// Puts Bầu Cua into the start-up wiring: the rebuild of the held room list and the lobby
// behind the framework's screen factory, and the lobby among the screens whose Tài Xỉu
// table closes in the background. What the factory and the lifecycle already hold for
// other screens is kept.
struct AppLifecycleScreens;
struct ScreenFactory;
class GameBaseLayer;

namespace BauCua {

void registerBauCua(ScreenFactory& factory, AppLifecycleScreens& screens);
// The lobby alone (the room list's rebuild is registerBauCuaRoomList).
void registerBauCuaLobby(ScreenFactory& factory, AppLifecycleScreens& screens);
// True for the Bầu Cua lobby.
bool isBauCuaLobby(GameBaseLayer* layer);

}  // namespace BauCua
