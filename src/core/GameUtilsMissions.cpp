/*
 * Checks for a completed mission only while the installed query answers true; until a query is
 * set, the check does nothing.
 */
#include "core/GameUtils.h"
#include "core/NativeHelper.h"

namespace {

std::function<bool()>& gameSettingHeld() {
  static std::function<bool()> query;
  return query;
}

}  // namespace

void GameUtils::setGameSettingHeldQuery(std::function<bool()> query) {
  gameSettingHeld() = std::move(query);
}

void GameUtils::checkMissionComplete() {
  const auto& held = gameSettingHeld();
  if (held && held()) NativeHelper::checkCompletedMission();
}
