#pragma once
// One finger on the screen, in design (world) coordinates.
#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine {

class Touch : public Ref {
 public:
  Touch(int id, const Vec2& location) : id_(id), location_(location), previous_(location), start_(location) {}

  int getID() const { return id_; }
  Vec2 getLocation() const { return location_; }
  Vec2 getPreviousLocation() const { return previous_; }
  Vec2 getStartLocation() const { return start_; }
  // The move since the previous position.
  Vec2 getDelta() const { return location_ - previous_; }

  void moveTo(const Vec2& location) {
    previous_ = location_;
    location_ = location;
  }

 private:
  int id_;
  Vec2 location_;
  Vec2 previous_;
  Vec2 start_;
};

}  // namespace engine
