// Replays the seed corpora of the picture and sprite-sheet fuzz targets (and the inputs
// that once broke them) in the normal test run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "engine/Image.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "platform/AndroidLog.h"
#include "support/FuzzCorpus.h"

namespace {

// Keeps just the bytes of each corpus file, moving them out instead of copying.
std::vector<std::string> corpus(const std::string& name) {
  std::vector<std::string> inputs;
  for (testsupport::CorpusFile& file : testsupport::fuzzCorpus(name)) inputs.push_back(std::move(file.bytes));
  return inputs;
}

class PictureAndSheetCorpus : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::setLogSink([](platform::LogPriority, const std::string&, const std::string&) {});
  }
  void TearDown() override {
    // The frame cache is shared by the whole process, so it is emptied first; the drain then
    // releases what still waits in the pool.
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    engine::AutoreleasePool::drain();
    platform::resetLogSink();
  }
};

TEST_F(PictureAndSheetCorpus, PicturesDecodeOrAreRefusedCleanly) {
  const std::vector<std::string> inputs = corpus("engine_image");
  // An empty corpus would let the loop pass without testing anything.
  ASSERT_FALSE(inputs.empty());
  int decoded = 0;
  for (const std::string& bytes : inputs) {
    engine::Image image;
    if (image.initWithImageData(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size())) {
      ++decoded;
      // Widening before the multiplication keeps the product from overflowing int.
      EXPECT_EQ(image.getData().size(), static_cast<size_t>(image.getWidth()) * image.getHeight() * 4);
    }
    // Every prefix is a truncated picture.
    for (size_t keep = 0; keep < bytes.size(); keep += 7) {
      // Lengths go 0, 7, 14 and so on, and stop short of the full size, so the whole picture is
      // not among them. Length 0 covers empty input.
      engine::Image cut;
      EXPECT_FALSE(cut.initWithImageData(reinterpret_cast<const uint8_t*>(bytes.data()), keep));
    }
  }
  // At least one input has to decode; otherwise a decoder that refuses everything would pass.
  EXPECT_GT(decoded, 0);
}

// Each input is read both as a sprite sheet and as a catalogue, whatever it was meant to be.
// Results are not compared: the test is that reading gets to the end. Emptying the cache after
// each read keeps one input from affecting the next.
TEST_F(PictureAndSheetCorpus, SheetsAndCataloguesReadWithoutFault) {
  const std::vector<std::string> inputs = corpus("engine_sprite_sheet");
  ASSERT_FALSE(inputs.empty());
  // The texture is held here for the whole loop, so emptying the cache cannot free it between
  // inputs.
  engine::RefPtr<engine::Texture2D> texture(engine::Texture2D::createPlaceholder("corpus", 256, 256));
  engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
  for (const std::string& content : inputs) {
    cache->addSpriteFramesWithFileContent(content, texture.get());
    cache->removeSpriteFrames();
    cache->loadCatalogue(content);
    cache->removeSpriteFrames();
  }
}

}  // namespace
