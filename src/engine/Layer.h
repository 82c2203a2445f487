#pragma once
// A screen-sized container node; screens and popups derive from it.
#include "engine/Node.h"

namespace engine {

class Layer : public Node {
 public:
  static Layer* create();
  const char* typeName() const override { return "Layer"; }

  Layer() = default;

 protected:
  bool init() override;
};

}  // namespace engine
