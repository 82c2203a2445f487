#include "framework/lobbykit/LobbySeams.h"

#include <utility>

namespace lobbykit {

LobbySeams& lobbySeams() {
  static LobbySeams seams;
  return seams;
}

void setLobbySeams(LobbySeams seams) {
  lobbySeams() = std::move(seams);
}

}  // namespace lobbykit
