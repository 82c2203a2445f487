/*
 * Keeps one process-wide set of slots, built on first use and replaced whole, so setting it again
 * also empties the slots the new set lacks; the shop bypasses it.
 */
#include "framework/lobbykit/LobbySeams.h"

#include <utility>

#include "framework/ScreenFactory.h"

namespace lobbykit {

LobbySeams& lobbySeams() {
  static LobbySeams seams;
  return seams;
}

void setLobbySeams(LobbySeams seams) {
  lobbySeams() = std::move(seams);
}

engine::Scene* createAccountScene(AccountScreen screen, int gameType) {
  if (screen == AccountScreen::SHOPPING) {
    return screenFactory().createShoppingScene ? screenFactory().createShoppingScene(gameType) : nullptr;
  }
  return lobbySeams().createAccountScene ? lobbySeams().createAccountScene(screen, gameType) : nullptr;
}

}  // namespace lobbykit
