/*
 * Keeps one entry per game type and answers questions about rooms from it. Callers that know the
 * game type go through find(); those that hold only a layer go through findByLayer(), which asks
 * each entry in turn.
 */
#include "framework/RoomRegistry.h"

#include <utility>

RoomRegistry& roomRegistry() {
  static RoomRegistry registry;
  return registry;
}

void RoomRegistry::add(int gameType, RoomEntry entry) {
  entries[gameType] = std::move(entry);
}

const RoomEntry* RoomRegistry::find(int gameType) const {
  // The pointer leads into the map, so it must not be used after clear().
  const auto it = entries.find(gameType);
  return it == entries.end() ? nullptr : &it->second;
}

const RoomEntry* RoomRegistry::findByLayer(const GameBaseLayer* layer) const {
  if (!layer) return nullptr;
  // Entries are tried in rising order of game type and the first match wins; an entry without
  // isRoom is passed over.
  for (const auto& [type, entry] : entries) {
    if (entry.isRoom && entry.isRoom(layer)) return &entry;
  }
  return nullptr;
}

std::vector<int> RoomRegistry::gameTypes() const {
  std::vector<int> types;
  for (const auto& [type, entry] : entries) types.push_back(type);
  return types;
}

engine::Scene* RoomRegistry::createScene(int gameType, const std::string& roomJson) const {
  const RoomEntry* entry = find(gameType);
  return entry && entry->createScene ? entry->createScene(roomJson) : nullptr;
}

std::string RoomRegistry::pingCommand(const GameBaseLayer* layer) const {
  const RoomEntry* entry = findByLayer(layer);
  return entry ? entry->pingCommand : std::string();
}

bool RoomRegistry::leavesServerInBackground(const GameBaseLayer* layer) const {
  const RoomEntry* entry = findByLayer(layer);
  return entry && entry->leavesServerInBackground;
}

bool RoomRegistry::mayShowTaiXiuIcon(const GameBaseLayer* layer) const {
  const RoomEntry* entry = findByLayer(layer);
  // A null layer or one that is no room gets true here, but false from leavesServerInBackground().
  return !entry || entry->showsTaiXiuIcon;
}
