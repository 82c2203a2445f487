#pragma once
// The seat widgets of a card room and what reaches them from the player list: every list
// binds every widget again (the list replaced the records they showed), incoming chat and
// emotions go to the sender's seat, and the local player's money is refreshed from the
// stored profile. Player ids are compared on all 64 bits.
#include <cstdint>
#include <vector>

class PlayerManager;
class PublicUserProfile;

namespace Json {
class Value;
}
namespace engine {
class Node;
}

namespace cards {

// The sender of a public message: its "playerId" (decimal text or a number), which must agree
// with the "senderId" the Java part stamps when there is one. False for a message whose sender
// cannot be trusted.
bool readChatSender(const Json::Value& message, int64_t& sender);

class SeatWidget;

// A tap on a seat: the select sound, then the card of the seated player's profile on the room
// at zOrder; no card for a seat without a profile.
void openSeatProfile(engine::Node* room, const SeatWidget* seat, int zOrder);

class RoomSeats {
 public:
  void add(SeatWidget* widget) { widgets.push_back(widget); }
  const std::vector<SeatWidget*>& getWidgets() const { return widgets; }
  SeatWidget* at(int seat) const;
  int size() const { return static_cast<int>(widgets.size()); }

  // Entry i of the list in widget i; a widget without an entry forgets its player.
  void bind(PlayerManager& players);
  // The seat of the player in the list, bounded by the widgets; -1 when not seated.
  int seatOf(PlayerManager& players, int64_t playerId) const;
  // A public message (game event 74): an emotion or a text on the sender's widget. A text
  // that does not read, a sender stamp that disagrees with the body or a sender who is not
  // seated is ignored.
  void routeChat(const char* text, PlayerManager& players) const;
  // The local player's list entry takes the stored profile's money; widget 0 shows it again.
  void refreshMyMoney(PlayerManager& players, int64_t myPlayerId, const PublicUserProfile* mine) const;
  void resetAll() const;
  void finishResults() const;

 private:
  std::vector<SeatWidget*> widgets;  // children of the room
};

}  // namespace cards
