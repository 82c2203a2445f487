/*
 * Exercises the texture cache as a map from string keys to textures, filled either from a decoded
 * image with a key chosen by the caller or from a file found through the search paths. In both
 * cases a held key wins over a new request, and a failed load stores nothing. The cache, the file
 * utilities and the log sink are shared by the whole process, so the fixture resets them around
 * each test.
 */
#include <gtest/gtest.h>

#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "platform/AndroidLog.h"
#include "support/PictureFixtures.h"
#include "support/TempFolder.h"

namespace {

using engine::Image;
using engine::Texture2D;
using engine::TextureCache;

class TextureCacheTest : public ::testing::Test {
 protected:
  // Messages are dropped while a test runs, so the loads that are meant to fail do not fill the
  // output.
  void SetUp() override {
    platform::setLogSink([](platform::LogPriority, const std::string&, const std::string&) {});
    engine::FileUtils::resetForTesting();
    cache()->removeAllTextures();
  }
  void TearDown() override {
    // The cache gives up its references first and the pool is drained after it, so textures held
    // by both are gone before the next test.
    cache()->removeAllTextures();
    engine::AutoreleasePool::drain();
    engine::FileUtils::resetForTesting();
    platform::resetLogSink();
  }
  TextureCache* cache() { return TextureCache::getInstance(); }
  // A decoded image owned by the RefPtr.
  static engine::RefPtr<Image> picture(int width, int height) {
    engine::RefPtr<Image> image(new Image());
    // Gives back the reference that came with new, which leaves the RefPtr as the sole owner.
    image->release();
    EXPECT_TRUE(image->initWithImageData(testing_support::makeRgbaPng(width, height)));
    return image;
  }
};

TEST_F(TextureCacheTest, ImagesAreCachedUnderOpaqueKeys) {
  engine::RefPtr<Image> image = picture(4, 3);
  Texture2D* texture = cache()->addImage(image.get(), "pic.png");
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->getPixelsWide(), 4);
  EXPECT_EQ(texture->getPixelsHigh(), 3);
  EXPECT_EQ(texture->getName(), "pic.png");
  EXPECT_TRUE(texture->hasPicture());
  // Once the pool has let go, the count of 1 below is the cache's own reference, so the raw
  // pointer stays valid only while the entry is held.
  engine::AutoreleasePool::drain();  // the cache keeps its own reference
  EXPECT_EQ(cache()->getTextureForKey("pic.png"), texture);
  EXPECT_EQ(texture->getReferenceCount(), 1u);
  // A key that looks like a path is still only a key.
  EXPECT_NE(cache()->addImage(image.get(), "../../etc/passwd"), nullptr);
  // The key is not shortened to its last path component.
  EXPECT_EQ(cache()->getTextureForKey("passwd"), nullptr);
  EXPECT_EQ(cache()->getTextureCount(), 2u);
}

// Both failures return null and leave the key free, so a later good image can still be added under
// it.
TEST_F(TextureCacheTest, NullOrUndecodedImagesGiveNoTexture) {
  EXPECT_EQ(cache()->addImage(nullptr, "a.png"), nullptr);
  engine::RefPtr<Image> broken(new Image());
  broken->release();
  EXPECT_FALSE(broken->initWithImageData(std::vector<uint8_t>{1, 2, 3}));
  EXPECT_EQ(cache()->addImage(broken.get(), "a.png"), nullptr);
  EXPECT_EQ(cache()->getTextureForKey("a.png"), nullptr);
  EXPECT_EQ(cache()->getTextureCount(), 0u);
}

// The 8 by 8 picture is ignored while the 2 by 2 texture holds the key. Code that wants to replace
// a picture must therefore remove the key first.
TEST_F(TextureCacheTest, AddingUnderAHeldKeyKeepsItRemovingFirstReplaces) {
  Texture2D* first = cache()->addImage(picture(2, 2).get(), "avatar.png");
  EXPECT_EQ(cache()->addImage(picture(8, 8).get(), "avatar.png"), first);
  EXPECT_EQ(cache()->getTextureForKey("avatar.png")->getPixelsWide(), 2);
  cache()->removeTextureForKey("avatar.png");
  EXPECT_EQ(cache()->getTextureForKey("avatar.png"), nullptr);
  Texture2D* second = cache()->addImage(picture(8, 8).get(), "avatar.png");
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(cache()->getTextureForKey("avatar.png")->getPixelsWide(), 8);
  // Removing a key that was never added does no harm.
  cache()->removeTextureForKey("never-added");
  cache()->removeAllTextures();
  EXPECT_EQ(cache()->getTextureCount(), 0u);
}

TEST_F(TextureCacheTest, FilesAreLoadedThroughTheSearchPathsUnderTheirFullPath) {
  testing_support::TempFolder root;
  const std::vector<uint8_t> png = testing_support::makeRgbaPng(6, 5);
  // Building the string from a byte range keeps the zero bytes inside the PNG.
  root.write("Common/bg.png", std::string(png.begin(), png.end()));
  root.write("Common/broken.png", "not a picture");
  engine::FileUtils::getInstance()->setResourceRoot(root.path());
  engine::FileUtils::getInstance()->setSearchPaths({"Common"});

  Texture2D* texture = cache()->addImage("bg.png");
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->getPixelsWide(), 6);
  // The entry is held under the full path, not under the short name that was asked for, so a
  // lookup by key has to use the full path.
  EXPECT_EQ(cache()->getTextureForKey(root.file("Common/bg.png")), texture);
  EXPECT_EQ(cache()->addImage("bg.png"), texture);
  EXPECT_EQ(cache()->addImage("missing.png"), nullptr);
  // This file is found but does not decode, so the count below stays at 1.
  EXPECT_EQ(cache()->addImage("broken.png"), nullptr);
  EXPECT_EQ(cache()->getTextureCount(), 1u);
}

}  // namespace
