// Sprite-sheet property lists (XML or binary) and asset catalogues over arbitrary bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "platform/AndroidLog.h"

// Runs the same bytes through the shared frame cache twice, as a sheet over one placeholder
// texture and then as a catalogue. The cache is emptied after each, so a refused sheet must leave
// the count at zero.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static engine::Texture2D* texture = [] {
    platform::setLogSink([](platform::LogPriority, const std::string&, const std::string&) {});
    engine::Texture2D* t = engine::Texture2D::createPlaceholder("fuzz", 256, 256);
    // The static pointer is used by later runs, so it needs a reference that outlasts the pool
    // drain.
    t->retain();
    return t;
  }();
  const std::string content(reinterpret_cast<const char*>(data), size);
  engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
  const bool sheet = cache->addSpriteFramesWithFileContent(content, texture);
  if (!sheet && cache->getSpriteFrameCount() != 0) std::abort();
  cache->removeSpriteFrames();
  cache->loadCatalogue(content);
  cache->removeSpriteFrames();
  engine::AutoreleasePool::drain();
  return 0;
}
