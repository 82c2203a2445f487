// How much memory unpacking holds at once, measured by counting every allocation of this test
// program: a hostile payload must be refused before its output outgrows the cap.
#include <gtest/gtest.h>
#include <zlib.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "core/GameUtils.h"
#include "engine/Base64.h"

namespace {

// Atomic because the replaced operators below serve the whole program, whichever thread allocates.
// The sizes counted are those asked for, without the header.
std::atomic<size_t> liveBytes{0};
std::atomic<size_t> peakBytes{0};
// Each block carries its size in front, so a plain delete can subtract it.
constexpr size_t kHeader = alignof(std::max_align_t);

// Returns the address just past the header. The header is as wide as the strictest standard
// alignment, so the caller's part stays as aligned as malloc's block.
void* countedAlloc(size_t size) {
  void* block = std::malloc(size + kHeader);
  if (!block) return nullptr;
  *static_cast<size_t*>(block) = size;
  const size_t now = liveBytes.fetch_add(size) + size;
  size_t peak = peakBytes.load();
  // A failed exchange reloads peak, so the loop ends once this value is stored or another thread
  // has stored one at least as high.
  while (now > peak && !peakBytes.compare_exchange_weak(peak, now)) {
  }
  return static_cast<char*>(block) + kHeader;
}

// Takes only pointers from countedAlloc: it steps back to the header to find the size and the
// address that malloc gave out.
void countedFree(void* pointer) {
  if (!pointer) return;
  void* block = static_cast<char*>(pointer) - kHeader;
  liveBytes.fetch_sub(*static_cast<size_t*>(block));
  std::free(block);
}

}  // namespace

// The new and delete forms here must be replaced together, because a block made without the header
// would make countedFree read a size from foreign memory. Direct malloc calls are not counted.
void* operator new(size_t size) {
  if (void* p = countedAlloc(size)) return p;
  throw std::bad_alloc();
}
void* operator new[](size_t size) {
  return operator new(size);
}
void* operator new(size_t size, const std::nothrow_t&) noexcept {
  return countedAlloc(size);
}
void* operator new[](size_t size, const std::nothrow_t&) noexcept {
  return countedAlloc(size);
}
void operator delete(void* p) noexcept {
  countedFree(p);
}
void operator delete[](void* p) noexcept {
  countedFree(p);
}
void operator delete(void* p, size_t) noexcept {
  countedFree(p);
}
void operator delete[](void* p, size_t) noexcept {
  countedFree(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
  countedFree(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
  countedFree(p);
}

namespace {

// compressBound gives the worst-case length; compress2 then sets size to the length really
// written, and the rest is cut off before encoding.
std::string packedZeros(size_t bytes) {
  const std::string text(bytes, '\0');
  uLongf size = compressBound(text.size());
  std::string out(size, '\0');
  compress2(reinterpret_cast<Bytef*>(&out[0]), &size, reinterpret_cast<const Bytef*>(text.data()),
            text.size(), 9);
  out.resize(size);
  return engine::base64Encode(out);
}

TEST(PayloadMemoryTest, ABombIsRefusedHoldingNoMoreThanTheCapAndOneInflateStep) {
  constexpr size_t kCap = GameUtils::kDefaultMaxDecompressedSize;
  GameUtils::setMaxDecompressedSize(kCap);
  const std::string bomb = packedZeros(64u << 20);
  std::string out = "kept";

  const size_t before = liveBytes.load();
  // Starting the peak at the present level leaves out the bomb itself, so held is only what the
  // call adds.
  peakBytes.store(before);
  EXPECT_FALSE(GameUtils::unpackPayload(bomb.c_str(), out));
  const size_t held = peakBytes.load() - before;

  EXPECT_EQ(out, "kept");
  // The decoded zlib bytes are the only other sizeable block.
  const size_t zlibBytes = bomb.size() * 3 / 4;
  // Base64 turns 3 bytes into 4 characters, hence the 3 / 4; the last 4096 bytes leave room for
  // small blocks. A buffer that doubled from 8 to 16 MiB would hold 24 MiB while copying and break
  // the limit.
  EXPECT_LE(held, kCap + 32768 + zlibBytes + 4096) << "held " << held << " bytes";
}

TEST(PayloadMemoryTest, AnOutputNearTheCapIsReadHoldingItAndOneInflateStep) {
  constexpr size_t kCap = GameUtils::kDefaultMaxDecompressedSize;
  GameUtils::setMaxDecompressedSize(kCap);
  // Ends 1000 bytes below the cap, less than one 32768-byte step, so the last step has to cope
  // with the cap being near.
  const std::string payload = packedZeros(kCap - 1000);
  std::string out;

  const size_t before = liveBytes.load();
  peakBytes.store(before);
  ASSERT_TRUE(GameUtils::unpackPayload(payload.c_str(), out));
  // Read before the comparison below, which allocates a string of its own that would raise the
  // peak.
  const size_t held = peakBytes.load() - before;

  EXPECT_EQ(out, std::string(kCap - 1000, '\0'));
  EXPECT_LE(held, kCap + 32768 + payload.size() * 3 / 4 + 4096) << "held " << held << " bytes";
}

}  // namespace
