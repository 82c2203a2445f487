/*
 * Ties the player list to the seat widgets by index: entry i of the list belongs to widget i.
 * seatOf turns a player id into that index, and routeChat and refreshMyMoney build on it, so bind
 * has to run after each new list to keep the widgets in step. A chat message passes its checks in
 * order (text, type, sender, seat) and is dropped silently at the first that fails.
 */
#include "games/cards/RoomSeats.h"

#include <json/json.h>

#include <charconv>
#include <string>

#include "core/GameUtils.h"
#include "core/JsonRead.h"
#include "engine/Node.h"
#include "framework/widgets/PlayerProfileLayer.h"
#include "games/cards/RecordReading.h"
#include "games/cards/SeatWidget.h"
#include "model/PlayerInfo.h"
#include "model/PlayerManager.h"
#include "model/PublicUserProfile.h"

namespace cards {

namespace {

// A player id written as decimal text or as a number; false for anything else.
bool readPlayerId(const Json::Value& value, int64_t& out) {
  if (value.isIntegral()) {
    // An unsigned number above the largest int64_t has no signed value to compare, so it is
    // refused before asInt64.
    if (value.isUInt64() && !value.isInt64()) return false;
    out = value.asInt64();
    return true;
  }
  if (!value.isString()) return false;
  const std::string text = value.asString();
  const char* end = text.data() + text.size();
  return !text.empty() && std::from_chars(text.data(), end, out).ptr == end;
}

}  // namespace

void openSeatProfile(engine::Node* room, const SeatWidget* seat, int zOrder) {
  GameUtils::playSoundEffect(SFX_SELECT);
  PublicUserProfile* profile = seat ? seat->getPublicUserProfile() : nullptr;
  if (!profile) return;
  if (engine::Node* card = PlayerProfileLayer::create(profile)) room->addChild(card, zOrder);
}

bool readChatSender(const Json::Value& message, int64_t& sender) {
  // The message has to be a JSON object. A missing key reads as null, which is neither number nor
  // text, so the message is refused.
  if (!readPlayerId(message["playerId"], sender)) return false;
  // The Java part stamps the game server's sender of the message as "senderId"; the body's
  // "playerId" is written by the sending client and must agree with it.
  if (message.isMember("senderId")) {
    // Both ids are compared as numbers, so a "playerId" of "42" agrees with a "senderId" of 42.
    int64_t stamp = 0;
    if (!readPlayerId(message["senderId"], stamp) || stamp != sender) return false;
  }
  return true;
}

SeatWidget* RoomSeats::at(int seat) const {
  // Accepts the -1 of seatOf, so the two calls can be chained with one null check at the end.
  if (seat < 0 || seat >= size()) return nullptr;
  return widgets[static_cast<size_t>(seat)];
}

void RoomSeats::bind(PlayerManager& players) {
  const std::vector<PlayerInfo*>& list = players.getListPlayers();
  for (size_t i = 0; i < widgets.size(); ++i) {
    // With three entries and four widgets, widgets 0 to 2 show players and widget 3 is cleared;
    // entries beyond the last widget are not shown.
    if (i < list.size())
      widgets[i]->displayForProfileInfo(list[i], static_cast<int>(i));
    else
      widgets[i]->clearPlayer();
  }
}

int RoomSeats::seatOf(PlayerManager& players, int64_t playerId) const {
  const std::vector<PlayerInfo*>& list = players.getListPlayers();
  for (size_t i = 0; i < list.size() && i < widgets.size(); ++i) {
    const PublicUserProfile* profile = list[i]->getUserProfile();
    // An entry in state -1 or without a profile does not count as seated, even when it is still in
    // the list.
    if (profile && list[i]->getPlayerState() != -1 && profile->getPlayerId() == playerId)
      return static_cast<int>(i);
  }
  return -1;
}

void RoomSeats::routeChat(const char* text, PlayerManager& players) const {
  Json::Value root;
  // A null text becomes an empty one, since a std::string cannot be built from a null pointer.
  if (!parseObject(text ? text : "", root)) return;
  jsonread::Reader reader(root);
  int msgType = 0;
  reader.read("msgType", msgType, 0);
  if (!reader.ok()) return;
  int64_t sender = 0;
  if (!readChatSender(root, sender)) return;
  SeatWidget* widget = at(seatOf(players, sender));
  if (!widget) return;
  if (msgType == 1) {
    int emotion = -1;
    // The default -1 makes a missing "emotionId" fail the range check below.
    reader.read("emotionId", emotion, -1);
    if (reader.ok() && emotion >= 0) widget->showEmotion(emotion);
  } else if (msgType == 2) {
    std::string message;
    reader.read("msg", message, "");
    if (reader.ok() && !message.empty()) widget->showChatMessage(message);
  }
}

void RoomSeats::refreshMyMoney(PlayerManager& players, int64_t myPlayerId,
                               const PublicUserProfile* mine) const {
  const int seat = seatOf(players, myPlayerId);
  if (seat < 0) return;
  PlayerInfo* entry = players.getListPlayers()[static_cast<size_t>(seat)];
  entry->synchronizeMyMoney(mine);
  // Only widget 0 is redrawn; at another seat the entry takes the money but its widget is left
  // alone.
  if (seat == 0) widgets[0]->displayForProfileInfo(entry, 0);
}

void RoomSeats::resetAll() const {
  for (SeatWidget* widget : widgets) widget->resetPlayerState();
}

void RoomSeats::finishResults() const {
  for (SeatWidget* widget : widgets) widget->finishShowResultEffect();
}

}  // namespace cards
