#pragma once
// Puts the Tiến Lên room into the framework's screen factory: the room of game type 1 and
// its keep-alive command. The factory's other rooms are kept.
struct ScreenFactory;
class GameBaseLayer;

namespace TienLenMienNam {

void registerTLMNRoom(ScreenFactory& factory);
// Into the process's factory.
void registerTLMNRoom();
// True for a Tiến Lên room (the screens that disconnect in the background).
bool isTLMNRoom(GameBaseLayer* layer);

}  // namespace TienLenMienNam
