/*
 * Holds the lobby configuration and keeps it current. Deserialize replaces the lists and reads all
 * the settings, while loadRoomStates changes the present configuration in place, so it finds games
 * to update only after a Deserialize. Both room tabs of a game go through refreshTab, and
 * getRoomConfig looks up a single room.
 */
#include "model/GameSetting.h"

#include "core/JsonRead.h"
#include "engine/Log.h"

namespace {

// The header repeats these two texts as initial values, so change them in both places.
const char* const kDefaultInviteTitle = "Game Bài Quendar";
const char* const kDefaultInviteContent = "Đăng cấp game bài.";

// Hides every room of the tab, then opens or greys those the array names.
void refreshTab(RoomTabConfig* tab, Json::Value& states) {
  if (tab == nullptr) return;
  // Hiding first lets the array name just the rooms to show: with rooms 1, 2 and 3 and an array
  // naming 2, rooms 1 and 3 end up hidden. An empty array, or a value that is no array, hides them
  // all.
  for (RoomConfig* room : tab->getListRooms()) room->setRoomState(ROOM_STATE_HIDDEN);
  if (!states.isArray()) return;
  const jsonread::ReadCheck check;
  for (Json::Value& element : states) {
    RoomState state;
    state.Deserialize(element);
    // Checked before the state is used, so an element that fails to read changes no room; rooms
    // not yet reached stay hidden.
    if (check.failed()) return;
    if (RoomConfig* room = tab->getRoomConfig(state.getId())) {
      room->setRoomState(static_cast<ROOM_STATE>(state.getState()));
    }
  }
}

}  // namespace

GameSetting::~GameSetting() {
  clearLists();
}

// Deleting a GameItem deletes its tabs as well, so game and tab pointers fetched earlier must not
// be used after a new Deserialize.
void GameSetting::clearLists() {
  jsonread::deleteAll(listGames);
  jsonread::deleteAll(activeSMSSyntaxs);
  jsonread::deleteAll(deActiveSMSSyntaxs);
}

void GameSetting::Deserialize(Json::Value& in) {
  clearLists();
  jsonread::Reader reader(in);
  reader.readArray("listGames", listGames);
  reader.readArray("activeSMSsyntax", activeSMSSyntaxs);
  reader.readArray("deActiveSMSsyntax", deActiveSMSSyntaxs);
  reader.read("gameRuleUrl", gameRuleUrl, "");
  reader.read("vipRuleUrl", vipRuleUrl, "");
  reader.read("helpUrl", helpUrl, "");
  reader.read("sharePhotoUrl", sharePhotoUrl, "");
  reader.read("appId", appId, "");
  reader.read("fanPageId", fanPageId, "");
  reader.read("dailyShareFaceBonusChip", dailyShareFaceBonusChip, 0);
  reader.read("hintShareFace", hintShareFaceFlag, false);
  reader.read("newMessage", newMessage, false);
  reader.read("newMission", newMission, false);
  reader.read("cashOutEnable", cashOutEnable, false);
  reader.read("exchangeConfirm", exchangeConfirm, false);
  reader.read("activeTelEnable", activeTelEnable, false);
  reader.read("eventEnable", eventEnable, false);
  reader.read("inviteFBFriendEnable", inviteFBFriendEnable, false);
  reader.read("hintInviteFBFriend", hintInviteFBFriend, false);
  reader.read("maxInviteFBFriends", maxInviteFBFriends, 25);
  reader.read("dailyInviteFBFriendBonusChip", dailyInviteFBFriendBonusChip, 0);
  reader.read("inviteFBTitle", inviteFBTitle, kDefaultInviteTitle);
  reader.read("inviteFBContent", inviteFBContent, kDefaultInviteContent);
}

bool GameSetting::loadRoomStates(Json::Value& in) {
  const jsonread::ReadCheck check;
  jsonread::Reader reader(in);
  int gameType = -1;
  reader.read("gameType", gameType, -1);
  // Unlike the switches further down, these two fall back to false when the update omits them.
  reader.read("newMessage", newMessage, false);
  reader.read("newMission", newMission, false);
  // Switches the update does not name keep their init-info values.
  auto readIfPresent = [&reader](const char* key, auto& field) {
    if (reader.has(key)) reader.read(key, field, field);
  };
  readIfPresent("hintShareFace", hintShareFaceFlag);
  readIfPresent("cashOutEnable", cashOutEnable);
  readIfPresent("exchangeConfirm", exchangeConfirm);
  readIfPresent("activeTelEnable", activeTelEnable);
  readIfPresent("eventEnable", eventEnable);
  readIfPresent("inviteFBFriendEnable", inviteFBFriendEnable);
  readIfPresent("hintInviteFBFriend", hintInviteFBFriend);
  readIfPresent("maxInviteFBFriends", maxInviteFBFriends);
  if (reader.has("inviteFBTitle")) reader.read("inviteFBTitle", inviteFBTitle, "");
  if (reader.has("inviteFBContent")) reader.read("inviteFBContent", inviteFBContent, "");

  // There is no break after a match: each game of this type is updated, whereas getRoomConfig
  // stops at the first.
  for (GameItem* game : listGames) {
    if (!reader.ok()) break;
    if (game->getGameType() != gameType) continue;
    Json::Value* vipStates = reader.find("vipRoomStates");
    // An absent or null value leaves the tab's room states alone, which differs from an empty
    // array.
    if (vipStates != nullptr && !vipStates->isNull()) refreshTab(game->getVipTab(), *vipStates);
    Json::Value* basicStates = reader.find("basicRoomStates");
    if (basicStates != nullptr && !basicStates->isNull()) refreshTab(game->getBasicTab(), *basicStates);
    int defaultRoomTab = 0;
    reader.read("defaultRoomTab", defaultRoomTab, 0);
    if (!reader.ok()) break;
    // 0, also the fallback, makes the premium tab the default; with 1 the premium tab gets false
    // and the chip tab true.
    if (game->getVipTab()) game->getVipTab()->setDefault(defaultRoomTab == 0);
    if (game->getBasicTab()) game->getBasicTab()->setDefault(defaultRoomTab != 0);
  }

  if (check.failed()) {
    engine::log("GameSetting::Deserialize - %s", jsonread::lastFault().c_str());
    return false;
  }
  return true;
}

RoomConfig* GameSetting::getRoomConfig(GAME_TYPE gameType, MONEY_TYPE moneyType, int id) const {
  for (GameItem* game : listGames) {
    if (game->getGameType() != gameType) continue;
    RoomTabConfig* tab = nullptr;
    if (moneyType == MONEY_TYPE_ZUBO) {
      tab = game->getVipTab();
    } else if (moneyType == MONEY_TYPE_CHIP) {
      tab = game->getBasicTab();
    }
    // Returns even when the tab or the room is missing, so later games of the same type are not
    // searched. Any other money type leaves tab null and gives null.
    return tab ? tab->getRoomConfig(id) : nullptr;
  }
  return nullptr;
}
