#pragma once
// The touch-swallowing spinner over a dimmed screen.
#include "engine/Layer.h"

namespace engine {
class Sprite;
}

class LoadingIndicatorLayer : public engine::Layer {
 public:
  // Null when the spinner picture is missing.
  static LoadingIndicatorLayer* create();
  const char* typeName() const override { return "LoadingIndicatorLayer"; }
  engine::Sprite* getSpinner() const { return spinner_; }

  LoadingIndicatorLayer() = default;

 protected:
  bool init() override;

 private:
  engine::Sprite* spinner_ = nullptr;
};
