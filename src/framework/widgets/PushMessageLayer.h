#pragma once
// A pushed text sliding in at the top of the screen: down in 0.3 s, 4 s in view, up in
// 0.3 s, then gone. It takes no touches.
#include <string>

#include "engine/Label.h"
#include "engine/Layer.h"

namespace engine {
class LayerColor;
}
class GameBaseLayer;
class PushInfo;

class PushMessageLayer : public engine::Layer {
 public:
  static constexpr float SLIDE_SECONDS = 0.3f;
  static constexpr float SHOW_SECONDS = 4.0f;
  static constexpr int Z_ORDER = 100;

  // Null for a null record. The body is copied.
  static PushMessageLayer* create(const PushInfo* info);
  const char* typeName() const override { return "PushMessageLayer"; }

  // What a screen does with game event 200: a readable push shows the banner over the
  // screen; text that does not read logs the player out through the error popup.
  static void showFromGameEvent(GameBaseLayer* screen, const char* text);

  engine::LayerColor* getBanner() const { return banner_; }
  engine::Label* getBodyLabel() const { return body_; }

  PushMessageLayer() = default;

 private:
  bool initWith(const PushInfo* info);

  engine::LayerColor* banner_ = nullptr;
  engine::Label* body_ = nullptr;
};
