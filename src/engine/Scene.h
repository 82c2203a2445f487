#pragma once
// The root of a screen. The director runs one scene at a time; its size is the window's.
#include "engine/Node.h"

namespace engine {

class Scene : public Node {
 public:
  static Scene* create();
  const char* typeName() const override { return "Scene"; }

  Scene() = default;

 protected:
  bool init() override;
};

}  // namespace engine
