/*
 * Turns touches into item selection and call-backs. The menu registers one swallowing listener for
 * itself; began, moved, ended and cancelled share selected_, which holds the item currently under
 * the finger.
 */
#include "engine/Menu.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouch.h"
#include "engine/Touch.h"
#include "engine/UiTouch.h"

namespace engine {

void MenuItem::activate() {
  if (!enabled_ || !callback_) return;
  // The call-back may remove this item from its menu, so hold a reference until it returns.
  RefPtr<MenuItem> keep(this);
  callback_(this);
}

MenuItemLabel* MenuItemLabel::create(Label* label, Callback callback) {
  if (!label) return nullptr;
  MenuItemLabel* item = createNode<MenuItemLabel>();
  item->setAnchorPoint(Vec2(0.5f, 0.5f));
  item->label_ = label;
  label->setAnchorPoint(Vec2(0.f, 0.f));
  label->setPosition(Vec2(0.f, 0.f));
  item->addChild(label);
  item->setContentSize(label->getContentSize());
  item->setCallback(std::move(callback));
  return item;
}

void MenuItemLabel::setString(const std::string& text) {
  label_->setString(text);
  setContentSize(label_->getContentSize());
}

Menu* Menu::create() {
  return createNode<Menu>();
}

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items) {
  Menu* menu = create();
  for (MenuItem* item : items) {
    if (item) menu->addChild(item);
  }
  return menu;
}

bool Menu::init() {
  const Size win = Director::getInstance()->getWinSize();
  // The anchor offset is then added and taken away again, so the position is that of the
  // lower-left corner.
  setIgnoreAnchorPointForPosition(true);
  setAnchorPoint(Vec2(0.5f, 0.5f));
  setContentSize(win);
  setPosition(Vec2(win.width / 2.f, win.height / 2.f));

  listener_ = EventListenerTouchOneByOne::create();
  listener_->setSwallowTouches(true);
  listener_->onTouchBegan = [this](Touch* touch, Event*) {
    if (!enabled_ || !isRunning() || !isVisible()) return false;
    selected_ = itemAt(touch->getLocation());
    if (!selected_) return false;
    selected_->selected();
    return true;
  };
  listener_->onTouchMoved = [this](Touch* touch, Event*) {
    MenuItem* over = itemAt(touch->getLocation());
    // Selection follows the finger: sliding off clears it, and sliding onto another item selects
    // that one, which is then activated on lifting.
    if (over == selected_.get()) return;
    if (selected_) selected_->unselected();
    selected_ = over;
    if (selected_) selected_->selected();
  };
  listener_->onTouchEnded = [this](Touch*, Event*) {
    RefPtr<Menu> keep(this);
    RefPtr<MenuItem> item = selected_;
    // Clear the selection before the call-back runs, as it may change or remove the menu; the
    // local references keep both objects alive.
    selected_.reset();
    if (!item) return;
    item->unselected();
    item->activate();
  };
  listener_->onTouchCancelled = [this](Touch*, Event*) {
    if (selected_) selected_->unselected();
    selected_.reset();
  };
  Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_, this);
  return true;
}

MenuItem* Menu::itemAt(const Vec2& worldPoint) const {
  // The front-most item first.
  const auto& children = getChildren();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    auto* item = dynamic_cast<MenuItem*>(*it);
    // A disabled item is passed over, so an enabled one behind it can still be hit.
    if (item && item->isEnabled() && ui::hitTest(item, worldPoint)) return item;
  }
  return nullptr;
}

}  // namespace engine
