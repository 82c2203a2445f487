#pragma once
// A fixed-size scratch array of the searches: on the stack up to N elements, on the heap only
// past that, so a search over a hand allocates nothing for its bookkeeping.
#include <cstddef>
#include <memory>

namespace TaLa {

template <class T, size_t N>
class InlineArray {
 public:
  // The elements are left unset.
  explicit InlineArray(size_t count) : length(count) {
    if (count > N) {
      heap.reset(new T[count]);
      items = heap.get();
    }
  }
  InlineArray(const InlineArray&) = delete;
  InlineArray& operator=(const InlineArray&) = delete;

  T& operator[](size_t i) { return items[i]; }
  const T& operator[](size_t i) const { return items[i]; }
  T* data() { return items; }
  const T* data() const { return items; }
  size_t size() const { return length; }

 private:
  T local[N];
  std::unique_ptr<T[]> heap;
  T* items = local;
  size_t length;
};

}  // namespace TaLa
