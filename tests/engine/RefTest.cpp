/*
 * Checks reference counting with an object that raises a counter when destroyed: an autoreleased
 * object lives until the pool drains, and one also held by a RefPtr lives until that lets go.
 */
#include <gtest/gtest.h>

#include "engine/Ref.h"

namespace {

struct Counted : engine::Ref {
  explicit Counted(int* destroyed) : destroyed_(destroyed) {}
  ~Counted() override { ++*destroyed_; }
  int* destroyed_;
};

TEST(Ref, AutoreleasedObjectLivesUntilDrain) {
  int destroyed = 0;
  auto* object = new Counted(&destroyed);
  object->autorelease();
  EXPECT_EQ(destroyed, 0);
  engine::AutoreleasePool::drain();
  EXPECT_EQ(destroyed, 1);
}

TEST(Ref, RetainedObjectSurvivesDrain) {
  int destroyed = 0;
  auto* object = new Counted(&destroyed);
  object->autorelease();
  engine::RefPtr<Counted> holder(object);
  engine::AutoreleasePool::drain();
  EXPECT_EQ(destroyed, 0);
  // Creation and the RefPtr make two references; the drain takes back the first.
  EXPECT_EQ(holder->getReferenceCount(), 1u);
  holder.reset();
  EXPECT_EQ(destroyed, 1);
}

}  // namespace
