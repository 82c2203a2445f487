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

void RoomTouches::restoreTint(engine::Node* node) {
  if (auto* button = dynamic_cast<RoomButton*>(node)) button->setIsEnable(button->isEnable());
}

void RoomTouches::listenOn(engine::Node* room, std::string name,
                           std::function<engine::Node*(const engine::Vec2&)> picker,
                           std::function<void(engine::Node*)> onClick, std::function<bool()> accepting) {
  className = std::move(name);
  touchList.setPicker(std::move(picker));
  auto* listener = engine::EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  listener->onTouchBegan = [this, accepting](engine::Touch* touch, engine::Event*) {
    log("onTouchBegan", true);
    engine::RefPtr<engine::Node> before = touchList.pressed();
    if (!accepting || accepting()) {
      touchList.press(touch);
    } else {
      touchList.cancel();
    }
    if (before.get() != touchList.pressed()) restoreTint(before.get());
    log("onTouchBegan", false);
    return true;
  };
  listener->onTouchMoved = [this](engine::Touch* touch, engine::Event*) {
    log("onTouchMoved", true);
    engine::RefPtr<engine::Node> before = touchList.pressed();
    touchList.move(touch);
    if (!touchList.pressed()) restoreTint(before.get());
    log("onTouchMoved", false);
  };
  listener->onTouchEnded = [this, onClick, accepting](engine::Touch* touch, engine::Event*) {
    log("onTouchEnded", true);
    engine::RefPtr<engine::Node> before = touchList.pressed();
    engine::RefPtr<engine::Node> node = touchList.lift(touch);
    if (node && (!accepting || accepting())) onClick(node.get());
    restoreTint(before.get());
    log("onTouchEnded", false);
  };
  listener->onTouchCancelled = [this](engine::Touch*, engine::Event*) {
    log("onTouchCancelled", true);
    engine::RefPtr<engine::Node> before = touchList.pressed();
    touchList.cancel();
    restoreTint(before.get());
    log("onTouchCancelled", false);
  };
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                room);
}

}  // namespace cards
