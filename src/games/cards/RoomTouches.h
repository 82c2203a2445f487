#pragma once
// The touches of a card room through the one touch list of the screens and popups: a
// swallowing listener that claims every touch, lets the room pick the node under the finger
// (its buttons, cards and seats depend on the game's state), tints it while pressed and
// calls the room when it is lifted over it. While the room is busy nothing is pressed.
// Every call-back logs "<class>::<call-back> - START" and " - END".
#include <functional>
#include <string>

#include "engine/Types.h"
#include "framework/widgets/TouchList.h"

namespace engine {
class EventListenerTouchOneByOne;
class Node;
}  // namespace engine

namespace cards {

class RoomTouches {
 public:
  void listenOn(engine::Node* room, std::string className,
                std::function<engine::Node*(const engine::Vec2&)> picker,
                std::function<void(engine::Node*)> onClick, std::function<bool()> accepting);
  widgets::TouchList& list() { return touchList; }
  engine::Node* pressed() const { return touchList.pressed(); }

 private:
  void log(const char* step, bool start) const;
  // A labelled room button goes back to its enabled or disabled tint.
  static void restoreTint(engine::Node* node);

  widgets::TouchList touchList;
  std::string className;
};

}  // namespace cards
