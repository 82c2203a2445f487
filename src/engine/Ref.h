#pragma once
// Intrusive reference counting. Objects start with one reference owned by their
// creator; create() functions hand that reference to the autorelease pool, which
// the director drains at the end of every frame (and tests drain by hand).
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

class Ref {
 public:
  virtual ~Ref();
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;

  void retain();
  void release();
  Ref* autorelease();
  uint32_t getReferenceCount() const { return referenceCount_; }

 protected:
  Ref() = default;

 private:
  uint32_t referenceCount_ = 1;
};

// Holds the autoreleased references of the current frame.
class AutoreleasePool {
 public:
  static void add(Ref* object);
  // Releases every object added since the last drain.
  static void drain();
  static size_t pendingCount();
};

// A retaining pointer for members that must keep a Ref alive.
template <typename T>
class RefPtr {
 public:
  RefPtr() = default;
  RefPtr(T* p) : p_(p) {
    if (p_) p_->retain();
  }  // NOLINT: implicit on purpose
  RefPtr(const RefPtr& o) : RefPtr(o.p_) {}
  RefPtr(RefPtr&& o) noexcept : p_(o.p_) { o.p_ = nullptr; }
  ~RefPtr() {
    if (p_) p_->release();
  }
  RefPtr& operator=(RefPtr o) noexcept {
    std::swap(p_, o.p_);
    return *this;
  }
  T* get() const { return p_; }
  T* operator->() const { return p_; }
  T& operator*() const { return *p_; }
  explicit operator bool() const { return p_ != nullptr; }
  void reset() { RefPtr().swapWith(*this); }

 private:
  void swapWith(RefPtr& o) noexcept { std::swap(p_, o.p_); }
  T* p_ = nullptr;
};

}  // namespace engine
