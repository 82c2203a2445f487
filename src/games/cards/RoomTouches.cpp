/*
 * Turns the touch phases of a card room into presses on one touch list and a click call-back. Each
 * phase notes the pressed node before it changes the list, so a node that loses the press can get
 * its button tint back. setUp, directly or through listenOn, has to hand over the picker and the
 * call-backs before the first touch.
 */
#include "games/cards/RoomTouches.h"

#include <utility>

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouch.h"
#include "engine/Log.h"
#include "engine/Touch.h"
#include "games/cards/RoomButton.h"

namespace cards {

void RoomTouches::log(const char* step, bool start) const {
  engine::log("%s::%s - %s", className.c_str(), step, start ? "START" : "END");
}

// Sets the button's enabled flag to the value it already has, just to bring back the matching
// tint. Null and nodes that are not a RoomButton fail the cast and stay as they are.
void RoomTouches::restoreTint(engine::Node* node) {
  if (auto* button = dynamic_cast<RoomButton*>(node)) button->setIsEnable(button->isEnable());
}

void RoomTouches::setUp(std::string name, std::function<engine::Node*(const engine::Vec2&)> picker,
                        std::function<void(engine::Node*)> click, std::function<bool()> accept) {
  className = std::move(name);
  touchList.setPicker(std::move(picker));
  onClick = std::move(click);
  accepting = std::move(accept);
}

bool RoomTouches::began(engine::Touch* touch) {
  log("onTouchBegan", true);
  engine::RefPtr<engine::Node> before = touchList.pressed();
  if (accepts()) {
    touchList.press(touch);
  } else {
    // A busy room also drops a press left from before.
    touchList.cancel();
  }
  if (before.get() != touchList.pressed()) restoreTint(before.get());
  log("onTouchBegan", false);
  return true;
}

void RoomTouches::moved(engine::Touch* touch) {
  log("onTouchMoved", true);
  engine::RefPtr<engine::Node> before = touchList.pressed();
  touchList.move(touch);
  if (!touchList.pressed()) restoreTint(before.get());
  log("onTouchMoved", false);
}

void RoomTouches::ended(engine::Touch* touch) {
  log("onTouchEnded", true);
  engine::RefPtr<engine::Node> before = touchList.pressed();
  engine::RefPtr<engine::Node> node = touchList.lift(touch);
  // The room is asked again here because it may have become busy since the press.
  if (node && accepts() && onClick) onClick(node.get());
  // Runs after the click so the tint follows an enabled state the click changed; the reference in
  // before keeps the node alive until then.
  restoreTint(before.get());
  log("onTouchEnded", false);
}

void RoomTouches::cancelled() {
  log("onTouchCancelled", true);
  engine::RefPtr<engine::Node> before = touchList.pressed();
  touchList.cancel();
  restoreTint(before.get());
  log("onTouchCancelled", false);
}

void RoomTouches::listenOn(engine::Node* room, std::string name,
                           std::function<engine::Node*(const engine::Vec2&)> picker,
                           std::function<void(engine::Node*)> click, std::function<bool()> accept) {
  setUp(std::move(name), std::move(picker), std::move(click), std::move(accept));
  auto* listener = engine::EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  // The call-backs capture this, so the object must outlive the listener.
  listener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) { return began(touch); };
  listener->onTouchMoved = [this](engine::Touch* touch, engine::Event*) { moved(touch); };
  listener->onTouchEnded = [this](engine::Touch* touch, engine::Event*) { ended(touch); };
  listener->onTouchCancelled = [this](engine::Touch*, engine::Event*) { cancelled(); };
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                room);
}

}  // namespace cards
