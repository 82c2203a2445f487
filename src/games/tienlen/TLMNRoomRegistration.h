#pragma once
// Puts the Tiến Lên room into the framework's screen factory: the room of game type 1 and
// its keep-alive command. The factory's other rooms are kept.
struct ScreenFactory;

namespace TienLenMienNam {

void registerTLMNRoom(ScreenFactory& factory);
// Into the process's factory.
void registerTLMNRoom();

}  // namespace TienLenMienNam
