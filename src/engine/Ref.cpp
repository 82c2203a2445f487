/*
 * Counts references and queues those to be dropped later. autorelease() leaves the count
 * unchanged; drain() makes the matching release(), so an object queued twice is released twice.
 */
#include "engine/Ref.h"

#include <cassert>
#include <cstddef>
#include <utility>

namespace engine {
namespace {
std::vector<Ref*>& pool() {
  static std::vector<Ref*> objects;
  return objects;
}
}  // namespace

Ref::~Ref() = default;

void Ref::retain() {
  ++referenceCount_;
}

void Ref::release() {
  assert(referenceCount_ > 0);
  if (--referenceCount_ == 0) delete this;
}

Ref* Ref::autorelease() {
  AutoreleasePool::add(this);
  return this;
}

void AutoreleasePool::add(Ref* object) {
  pool().push_back(object);
}

void AutoreleasePool::drain() {
  // Releasing may destroy objects whose destructors autorelease others: loop until empty.
  while (!pool().empty()) {
    std::vector<Ref*> batch;
    // Emptying the pool first keeps the loop valid when a release adds new objects to it.
    batch.swap(pool());
    for (Ref* r : batch) r->release();
  }
}

size_t AutoreleasePool::pendingCount() {
  return pool().size();
}

}  // namespace engine
