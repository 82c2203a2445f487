#pragma once
// A node whose children show only where its stencil is (or, inverted, where it is not).
// Headless: the stencil and the settings are kept, the children are drawn whole. The stencil
// is retained but is not a child; it lives in the clipping node's space.
#include "engine/Node.h"

namespace engine {

class ClippingNode : public Node {
 public:
  static ClippingNode* create();
  static ClippingNode* create(Node* stencil);
  ~ClippingNode() override;
  const char* typeName() const override { return "ClippingNode"; }

  Node* getStencil() const { return stencil_; }
  void setStencil(Node* stencil);
  // Stencil pixels with an alpha above the threshold clip; 1 (the default) uses the stencil's shape.
  float getAlphaThreshold() const { return alphaThreshold_; }
  void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }
  bool isInverted() const { return inverted_; }
  void setInverted(bool inverted) { inverted_ = inverted; }

  ClippingNode() = default;

 private:
  Node* stencil_ = nullptr;  // retained
  float alphaThreshold_ = 1.f;
  bool inverted_ = false;
};

}  // namespace engine
