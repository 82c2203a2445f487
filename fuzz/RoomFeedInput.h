#pragma once
// The bytes of one room fuzz input, read step by step, and the values the steps draw from:
// seat ids and the money texts the server writes.
#include <cstddef>
#include <cstdint>
#include <string>

namespace cardroomsfuzz {

constexpr int64_t kMe = 11;
// Seat ids: empty, the local player, others, one above 32 bits, one negative.
constexpr int64_t kIds[] = {0, kMe, 22, 33, 44, 55, (int64_t{1} << 32) + 22, -5};
const char* const kMoneyAdds[] = {"", "+1.000", "-500", "x"};

class Bytes {
 public:
  Bytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  bool done() const { return at_ >= size_; }
  uint8_t next() { return at_ < size_ ? data_[at_++] : 0; }
  int pick(int count) { return next() % count; }
  template <typename T, size_t N>
  const T& from(const T (&table)[N]) {
    return table[next() % N];
  }
  std::string text(size_t most) {
    const size_t n = next() % (most + 1);
    std::string out;
    for (size_t i = 0; i < n && !done(); ++i) out.push_back(static_cast<char>(next()));
    return out;
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};

}  // namespace cardroomsfuzz
