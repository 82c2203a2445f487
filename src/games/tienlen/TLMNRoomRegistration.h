#pragma once
// Puts the Tiến Lên room into the start-up wiring: the room of game type 1 and its
// keep-alive command behind the framework's screen factory, and the room among the screens
// that leave the game server in the background. What the factory and the lifecycle already
// hold for other screens is kept.
struct AppLifecycleScreens;
struct ScreenFactory;
class GameBaseLayer;

namespace TienLenMienNam {

void registerTLMNRoom(ScreenFactory& factory);
void registerTLMNRoom(ScreenFactory& factory, AppLifecycleScreens& screens);
// True for a Tiến Lên room.
bool isTLMNRoom(GameBaseLayer* layer);

}  // namespace TienLenMienNam
