#pragma once
// The start widgets of a card room: the room owner's start button, the count-down number and
// the status text above them, and the start status of a waiting board.
#include <string>

#include "engine/Label.h"
#include "engine/Node.h"
#include "engine/Sprite.h"

namespace cards {

class StartWidgets {
 public:
  // startCommand: the room's start command ("tlmn.startGame").
  void build(engine::Node* room, std::string startCommand);
  // The start status for the owner flag and the number of players in the room, counting
  // down from countDown seconds when three or more wait.
  void update(bool isOwner, int playerCount, int countDown);
  void stopCountDown();
  // Stops the count-down and hides the text, the number and the button.
  void hide();
  // The start button: select sound and the start command.
  void press();

  int getCountDown() const { return countDown; }
  engine::Sprite* getStartButton() const { return startButton; }
  engine::Label* getStatusText() const { return statusText; }
  engine::Label* getCountDownLabel() const { return countDownLabel; }

 private:
  engine::Node* room = nullptr;
  std::string command;
  int countDown = 0;
  engine::Sprite* startButton = nullptr;  // children of the room
  engine::Label* countDownLabel = nullptr;
  engine::Label* statusText = nullptr;
};

}  // namespace cards
