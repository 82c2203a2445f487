/*
 * Holds the one set of slots, built on first use and replaced whole by the setter.
 */
#include "lobby/LobbySeams.h"

#include <utility>

namespace lobby {

LobbySeams& lobbySeams() {
  static LobbySeams seams;
  return seams;
}

void setLobbySeams(LobbySeams seams) { lobbySeams() = std::move(seams); }

}  // namespace lobby
