#include "RoomFixture.h"

#include "core/JsonRead.h"
#include "games/maubinh/MBPlayingLayer.h"

namespace mbroom {

std::string playersJson(const std::vector<PlayerSpec>& players) {
  Json::Value root(Json::objectValue);
  Json::Value list(Json::arrayValue);
  for (const PlayerSpec& spec : players) {
    Json::Value entry(Json::objectValue);
    if (spec.playerId == 0) {
      entry["state"] = -1;
    } else {
      entry["state"] = 1;
      entry["isRoomOwner"] = spec.owner;
      entry["userInfo"]["playerId"] = static_cast<Json::Int64>(spec.playerId);
      entry["userInfo"]["playerName"] = spec.name;
      entry["userInfo"]["totalChip"] = 5000;
    }
    list.append(entry);
  }
  root["listPlayers"] = list;
  return jsonread::writeStyled(root);
}

std::vector<int> thirteenCards(int first) {
  std::vector<int> ids;
  for (int i = 0; i < 13; ++i) ids.push_back((first + i) % 52);
  return ids;
}

void RoomTest::seatFourPlayers() {
  sendPlayers({{kMe, "Tôi", true}, {22, "Hai"}, {33, "Ba"}, {44, "Bốn"}});
}

void RoomTest::startGame(const BoardSpec& board) {
  openRoom();
  seatFourPlayers();
  sendBoard(board);  // only marks the start
  bridge.clearCalls();
}

void RoomTest::deal(const std::vector<int>& hand, int activeSeats) {
  send(64, privateCardsJson(hand, true));
  harness.step();
  harness.advance(1.3f * static_cast<float>(activeSeats) + 0.3f);
}

int RoomTest::overlayCount() const {
  int n = 0;
  for (engine::Node* child : room->getChildren())
    if (dynamic_cast<MauBinh::MBPlayingLayer*>(child)) ++n;
  return n;
}

}  // namespace mbroom
