/*
 * Builds the events a test feeds to the room and plays its opening, seating and dealing in a fixed
 * order.
 */
#include "RoomFixture.h"

#include "core/JsonRead.h"
#include "games/maubinh/MBPlayingLayer.h"

namespace mbroom {

std::string playersJson(const std::vector<PlayerSpec>& players) {
  std::vector<cardroomtest::PlayerSpec> seated;
  for (const PlayerSpec& spec : players) seated.push_back({spec.playerId, spec.name, 1, spec.owner, 0, 5000});
  return cardroomtest::playersJson(seated);
}

// Ids wrap at 52: from 45 they run 45 to 51, then 0 to 5.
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
  // Cleared last, so tests count only calls made after the start.
  bridge.clearCalls();
}

void RoomTest::deal(const std::vector<int>& hand, int activeSeats) {
  send(64, privateCardsJson(hand, true));
  harness.step();
  // Four seats take 1.3 * 4 + 0.3 = 5.5 s.
  harness.advance(1.3f * static_cast<float>(activeSeats) + 0.3f);
}

int RoomTest::overlayCount() const {
  int n = 0;
  for (engine::Node* child : room->getChildren())
    if (dynamic_cast<MauBinh::MBPlayingLayer*>(child)) ++n;
  return n;
}

}  // namespace mbroom
