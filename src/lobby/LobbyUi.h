#pragma once
// Building blocks the entry and lobby screens share: pictures that never come back null,
// labels in the screens' font, and the list of touchable nodes with its press tint.
#include <string>
#include <functional>
#include <vector>

#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/Types.h"

namespace engine {
class Touch;
}

namespace lobbyui {

constexpr const char* FONT = "UTM FacebookR K&T.ttf";
constexpr engine::Color3B GREY(166, 166, 166);
constexpr engine::Color3B WHITE(255, 255, 255);
constexpr engine::Color3B YELLOW(255, 255, 0);

// A sprite of the picture; an empty sprite of that name when the picture is missing, so a
// missing asset shows nothing instead of breaking the screen.
engine::Sprite* sprite(const std::string& picture);
engine::ui::Scale9Sprite* scale9(const std::string& picture);
engine::Label* ttf(const std::string& text, float size, const engine::Color3B& color = WHITE);
// A label centred at a fraction of the parent's size.
engine::Label* addCentredLabel(engine::Node* parent, const std::string& text, float size,
                               const engine::Vec2& fraction = engine::Vec2(0.5f, 0.5f));

engine::Size visibleSize();
engine::Vec2 visibleOrigin();
// The box of a node in world space.
engine::Rect worldBox(const engine::Node* node);

// The touchable nodes of a screen in creation order and the one under the finger. A
// pressed node turns grey and back to white, unless it was added without tint (labels,
// tabs); a node acts when the finger is lifted over it. Hidden nodes, or nodes under a
// hidden parent, do not react.
class TouchList {
 public:
  void add(engine::Node* node, bool tint = true);
  void remove(engine::Node* node);
  void clear();
  const std::vector<engine::Node*>& nodes() const { return nodes_; }
  bool contains(const engine::Node* node) const;

  // Began: presses the first node under the point (world space); null when none.
  engine::Node* press(const engine::Vec2& world);
  void move(const engine::Vec2& world);
  // Ended: the pressed node when the finger is still over it, else null.
  engine::Node* lift(const engine::Vec2& world);
  void cancel();
  engine::Node* pressed() const { return pressed_; }

  static bool hits(const engine::Node* node, const engine::Vec2& world);

  // Gives the owner a swallowing touch listener that drives this list and calls onClick
  // with the node lifted over. While `accepting` says no, touches press and run nothing.
  void listenOn(engine::Node* owner, std::function<void(engine::Node*)> onClick,
                std::function<bool()> accepting = nullptr);

 private:
  void tint(engine::Node* node, const engine::Color3B& color) const;

  std::vector<engine::Node*> nodes_;  // children of the screen: not retained
  std::vector<const engine::Node*> untinted_;
  engine::Node* pressed_ = nullptr;
};

}  // namespace lobbyui
