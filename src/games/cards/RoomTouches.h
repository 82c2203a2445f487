#pragma once
// The touches of a card room through the one touch list of the screens and popups: the room
// picks the node under the finger (its buttons, cards and seats depend on the game's state),
// the list tints it while pressed, and the room is called when it is lifted over it. While
// the room is busy nothing is pressed. Every call-back logs "<class>::<call-back> - START"
// and " - END". A room either lets listenOn() give it a swallowing listener, or keeps its
// own touch call-backs and hands each phase to began(), moved(), ended() and cancelled().
#include <functional>
#include <string>

#include "engine/Types.h"
#include "framework/widgets/TouchList.h"

namespace engine {
class EventListenerTouchOneByOne;
class Node;
class Touch;
}  // namespace engine

namespace cards {

class RoomTouches {
 public:
  void setUp(std::string className, std::function<engine::Node*(const engine::Vec2&)> picker,
             std::function<void(engine::Node*)> onClick, std::function<bool()> accepting);
  // setUp, then a swallowing listener on the room that claims every touch.
  void listenOn(engine::Node* room, std::string className,
                std::function<engine::Node*(const engine::Vec2&)> picker,
                std::function<void(engine::Node*)> onClick, std::function<bool()> accepting);

  bool began(engine::Touch* touch);
  void moved(engine::Touch* touch);
  void ended(engine::Touch* touch);
  void cancelled();

  widgets::TouchList& list() { return touchList; }
  engine::Node* pressed() const { return touchList.pressed(); }

 private:
  void log(const char* step, bool start) const;
  bool accepts() const { return !accepting || accepting(); }
  // A labelled room button goes back to its enabled or disabled tint.
  static void restoreTint(engine::Node* node);

  widgets::TouchList touchList;
  std::string className;
  std::function<void(engine::Node*)> onClick;
  std::function<bool()> accepting;
};

}  // namespace cards
