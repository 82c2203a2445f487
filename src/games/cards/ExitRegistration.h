#pragma once
// Leaving a card room after the game: the back button flips the wish at once and sends it;
// the server's answer is the state. An answer lost for longer than the time-out brings back
// the last state the server confirmed, so the button never stays locked.
#include <string>

namespace engine {
class Node;
}

namespace cards {

class RoomHeader;

class ExitRegistration {
 public:
  static constexpr float kAnswerTimeout = 10.f;

  // command: the room's registration command ("tlmn.registerToExit"); host runs the time-out.
  void attach(engine::Node* host, RoomHeader* header, std::string command);
  // The back button: ignored while a request is in flight.
  void press();
  // The answer (game event 83). Returns the toast to show, or null when the answer does not
  // read (the base screen shows the error; the confirmed state stays).
  const char* answer(const char* text);
  // Leaving the room: no time-out runs after it.
  void stop();

  bool isRegistered() const { return registered; }
  bool isInFlight() const { return inFlight; }

 private:
  void show();

  engine::Node* host = nullptr;
  RoomHeader* header = nullptr;
  std::string command;
  bool registered = false;
  bool confirmed = false;
  bool inFlight = false;
};

}  // namespace cards
