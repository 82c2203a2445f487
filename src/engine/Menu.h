#pragma once
// A menu: items (here, text items) that act when tapped. Like a layer, the menu covers the
// window, and its lower-left corner sits at the window's centre, so an item at (0, 0) is in
// the middle of the screen; set the menu's position to (0, 0) to place items in window
// coordinates. A touch that goes down on an enabled, visible item selects it (the touch is
// swallowed); lifting over the same item runs its call-back; lifting elsewhere does not.
#include <functional>
#include <vector>

#include "engine/Label.h"
#include "engine/Node.h"

namespace engine {

class EventListenerTouchOneByOne;

class MenuItem : public Node {
 public:
  using Callback = std::function<void(Ref*)>;
  const char* typeName() const override { return "MenuItem"; }

  void setCallback(Callback callback) { callback_ = std::move(callback); }
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }
  bool isSelected() const { return selected_; }
  virtual void selected() { selected_ = true; }
  virtual void unselected() { selected_ = false; }
  // Runs the call-back.
  virtual void activate();

  MenuItem() = default;

 private:
  Callback callback_;
  bool enabled_ = true;
  bool selected_ = false;
};

// An item showing a label; its size is the label's.
class MenuItemLabel : public MenuItem {
 public:
  static MenuItemLabel* create(Label* label, Callback callback = nullptr);
  const char* typeName() const override { return "MenuItemLabel"; }
  Label* getLabel() const { return label_; }
  void setString(const std::string& text);

  MenuItemLabel() = default;

 private:
  Label* label_ = nullptr;  // a child
};

class Menu : public Node {
 public:
  static Menu* create();
  static Menu* createWithArray(const std::vector<MenuItem*>& items);
  template <typename... Items>
  static Menu* create(MenuItem* first, Items*... rest) {
    return createWithArray(std::vector<MenuItem*>{first, rest...});
  }
  const char* typeName() const override { return "Menu"; }

  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }

  Menu() = default;

 protected:
  bool init() override;

 private:
  MenuItem* itemAt(const Vec2& worldPoint) const;

  EventListenerTouchOneByOne* listener_ = nullptr;
  RefPtr<MenuItem> selected_;  // kept alive until the touch ends
  bool enabled_ = true;
};

}  // namespace engine
