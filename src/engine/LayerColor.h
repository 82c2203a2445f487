#pragma once
// A layer filled with one colour; its alpha is the node's opacity.
#include "engine/Layer.h"

namespace engine {

class LayerColor : public Layer {
 public:
  // Window-sized.
  static LayerColor* create(const Color4B& color);
  static LayerColor* create(const Color4B& color, float width, float height);
  const char* typeName() const override { return "LayerColor"; }
  void appendSnapshot(SnapshotWriter& writer) const override;

  Color4B getFillColor() const;

  LayerColor() = default;

 protected:
  bool initWithColor(const Color4B& color, float width, float height);
};

}  // namespace engine
