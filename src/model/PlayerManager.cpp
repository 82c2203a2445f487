/*
 * Keeps a room's seats, which it owns, in display order. reSynchronize builds a whole new list
 * from JSON and replaces the old one only once the reading has succeeded; the lookups then walk
 * that list. Seat pointers and indexes obtained earlier must not be used after a successful
 * reSynchronize or a clear. A seat may have no profile, so the searches by player id test for that
 * first.
 */
#include "model/PlayerManager.h"

#include <algorithm>

#include "core/JsonRead.h"
#include "engine/Log.h"

PlayerManager::~PlayerManager() {
  engine::log("PlayerManager::~PlayerManager");
  clearListPlayers();
}

bool PlayerManager::reSynchronize(const char* json, int32_t myPlayerId) {
  Json::Value root;
  if (!jsonread::parse(json, root)) return false;

  std::vector<PlayerInfo*> seats;
  jsonread::ReadCheck check;
  jsonread::Reader reader(root);
  reader.readArray("listPlayers", seats);
  // The new seats belong to nobody else yet, so they are freed here; listPlayers has not been
  // touched at this point.
  if (check.failed()) {
    jsonread::deleteAll(seats);
    return false;
  }

  auto mine = std::find_if(seats.begin(), seats.end(), [myPlayerId](const PlayerInfo* seat) {
    return seat->getUserProfile() != nullptr && seat->getUserProfile()->getPlayerId() == myPlayerId;
  });
  // Seats A, B, C, D with mine at C become C, D, A, B. If no seat has the id, the order stays as
  // it was read.
  if (mine != seats.end()) std::rotate(seats.begin(), mine, seats.end());

  // The old seats are freed only now that the new ones are complete; the swap then hands the new
  // ones over to listPlayers.
  clearListPlayers();
  listPlayers.swap(seats);
  return true;
}

void PlayerManager::clearListPlayers() {
  jsonread::deleteAll(listPlayers);
}

PlayerInfo* PlayerManager::getPlayerInfo(int32_t playerId) const {
  const int index = getPlayerIndexByPlayerId(playerId);
  // The index is -1 when no seat has the id, so it must be tested before the cast would turn it
  // into a huge size_t.
  return index < 0 ? nullptr : listPlayers[static_cast<size_t>(index)];
}

int PlayerManager::getPlayerIndexByPlayerId(int32_t playerId) const {
  for (size_t i = 0; i < listPlayers.size(); ++i) {
    const PublicUserProfile* profile = listPlayers[i]->getUserProfile();
    if (profile != nullptr && profile->getPlayerId() == playerId) return static_cast<int>(i);
  }
  return -1;
}

// If several seats carry the owner flag, the first in display order wins.
PlayerInfo* PlayerManager::getRoomOwnerInfo() const {
  for (PlayerInfo* seat : listPlayers) {
    if (seat->isRoomOwner()) return seat;
  }
  return nullptr;
}

bool PlayerManager::checkPlayerIsRoomOwner(int32_t playerId) const {
  const PlayerInfo* owner = getRoomOwnerInfo();
  return owner != nullptr && owner->getUserProfile() != nullptr &&
         owner->getUserProfile()->getPlayerId() == playerId;
}

// With players 7 and 9 seated and ids {7}, the result is the seat of 9; it is null when all seated
// players are listed.
PlayerInfo* PlayerManager::getExcludePlayerInfo(const std::vector<int32_t>& ids) const {
  for (PlayerInfo* seat : listPlayers) {
    const PublicUserProfile* profile = seat->getUserProfile();
    if (profile == nullptr) continue;
    if (std::find(ids.begin(), ids.end(), profile->getPlayerId()) == ids.end()) return seat;
  }
  return nullptr;
}

// Goes by the seat's state and not by its profile, unlike the searches by player id.
int PlayerManager::getTotalUsers() const {
  return static_cast<int>(std::count_if(listPlayers.begin(), listPlayers.end(),
                                        [](const PlayerInfo* seat) { return seat->getPlayerState() != -1; }));
}
