/*
 * Checks that PNG and JPEG bytes built in memory decode to four-byte RGBA pixels, and that cut,
 * corrupt or oversized input is refused and leaves the image empty. The refusal tests mostly go
 * through the fixture's decodes(), which compares the return value with the state of the image on
 * each call, while the acceptance tests read sizes and pixels directly. The file test also uses
 * the shared FileUtils instance, so it resets it before and after.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "platform/AndroidLog.h"
#include "support/PictureFixtures.h"
#include "support/TempFolder.h"

namespace {

using engine::Image;
using namespace testing_support;

class ImageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The sink drops each message, so the refusals provoked here do not fill the test output.
    platform::setLogSink([](platform::LogPriority, const std::string&, const std::string&) {});
  }
  void TearDown() override { platform::resetLogSink(); }

  // Decodes into a fresh image; the image stays empty when decoding fails.
  bool decodes(const std::vector<uint8_t>& bytes) {
    engine::RefPtr<Image> image(new Image());
    // The new object starts with one reference and RefPtr adds its own. Dropping the first leaves
    // the pointer as sole owner, so the image is freed on return.
    image->release();
    bool ok = image->initWithImageData(bytes);
    // The return value and the image state must agree, whichever way the decode went.
    EXPECT_EQ(ok, image->isValid());
    if (!ok) {
      EXPECT_EQ(image->getWidth(), 0);
      EXPECT_TRUE(image->getData().empty());
    }
    return ok;
  }
};

TEST_F(ImageTest, DecodesPngToRgba) {
  Image image;
  ASSERT_TRUE(image.initWithImageData(makeRgbaPng(3, 2)));
  EXPECT_EQ(image.getFormat(), Image::Format::Png);
  EXPECT_EQ(image.getWidth(), 3);
  EXPECT_EQ(image.getHeight(), 2);
  EXPECT_EQ(image.getData().size(), 3u * 2u * 4u);
  // A pixel is packed with red in the top byte and alpha in the lowest: 0x000064C8 is red 0, green
  // 0, blue 100, alpha 200. At (2, 1) red is 20 and green is 10, so swapped axes or a wrong row
  // stride would show up.
  EXPECT_EQ(image.getPixel(0, 0), 0x000064C8u);
  EXPECT_EQ(image.getPixel(2, 1), 0x140A64C8u);
  // Column 3 lies just outside a picture 3 wide; reading it gives 0 and not a neighbouring pixel.
  EXPECT_EQ(image.getPixel(3, 0), 0u);
}

TEST_F(ImageTest, GreyAndPalettePngsBecomeRgba) {
  Image grey;
  ASSERT_TRUE(grey.initWithImageData(makeGrayPng(2, 2)));
  // The single grey value 0x4D is repeated in red, green and blue, and alpha is filled with 0xFF.
  EXPECT_EQ(grey.getPixel(1, 1), 0x4D4D4DFFu);
  Image palette;
  ASSERT_TRUE(palette.initWithImageData(makePalettePng(2, 1)));
  EXPECT_EQ(palette.getPixel(0, 0), 0x0000FF00u);  // entry 0 is transparent
  EXPECT_EQ(palette.getPixel(1, 0), 0xFF0000FFu);
}

TEST_F(ImageTest, DecodesJpegToRgba) {
  Image image;
  ASSERT_TRUE(image.initWithImageData(makeJpeg(16, 8, 200, 40, 40)));
  EXPECT_EQ(image.getFormat(), Image::Format::Jpeg);
  EXPECT_EQ(image.getWidth(), 16);
  EXPECT_EQ(image.getHeight(), 8);
  uint32_t p = image.getPixel(5, 5);
  // JPEG is lossy, so colours get a tolerance. Alpha is compared exactly, because the format
  // carries none and the decoder fills in 255.
  EXPECT_NEAR(static_cast<int>(p >> 24), 200, 4);
  EXPECT_NEAR(static_cast<int>((p >> 16) & 0xFF), 40, 4);
  EXPECT_EQ(p & 0xFF, 0xFFu);
  Image grey;
  ASSERT_TRUE(grey.initWithImageData(makeJpeg(8, 8, 90, 0, 0, true)));
  EXPECT_NEAR(static_cast<int>(grey.getPixel(3, 3) >> 24), 90, 2);
}

TEST_F(ImageTest, TruncatedPicturesAreRefused) {
  const std::vector<uint8_t> png = makeRgbaPng(20, 20);
  const std::vector<uint8_t> jpeg = makeJpeg(32, 32, 10, 20, 30);
  // The cuts fall after the signature, inside the header chunk, in mid-file, before the 12-byte
  // end chunk, and one byte short of the end. The last two leave the pixel data whole, so a
  // decoder that stops once it has its rows would wrongly accept them.
  for (size_t keep : {size_t{8}, size_t{30}, png.size() / 2, png.size() - 12, png.size() - 1}) {
    EXPECT_FALSE(decodes(std::vector<uint8_t>(png.begin(), png.begin() + static_cast<long>(keep)))) << keep;
  }
  // Dropping the last 2 bytes removes just the end-of-image marker.
  for (size_t keep : {size_t{3}, size_t{100}, jpeg.size() / 2, jpeg.size() - 2}) {
    EXPECT_FALSE(decodes(std::vector<uint8_t>(jpeg.begin(), jpeg.begin() + static_cast<long>(keep)))) << keep;
  }
  // The uncut pictures must pass, which shows that the cuts caused the refusals above.
  EXPECT_TRUE(decodes(png));
  EXPECT_TRUE(decodes(jpeg));
}

TEST_F(ImageTest, GarbageIsRefused) {
  // A fixed seed gives the same noise on each run, so a failure can be repeated.
  std::mt19937 random(7);
  std::vector<uint8_t> noise(600);
  for (auto& b : noise) b = static_cast<uint8_t>(random());
  EXPECT_FALSE(decodes({}));
  EXPECT_FALSE(decodes(noise));
  EXPECT_FALSE(decodes({'G', 'I', 'F', '8', '9', 'a'}));
  // With a genuine signature in front, the noise is taken for a PNG and has to be refused by the
  // decoding itself, not by format detection. The JPEG start bytes below do the same.
  std::vector<uint8_t> pngHead = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  pngHead.insert(pngHead.end(), noise.begin(), noise.end());
  EXPECT_FALSE(decodes(pngHead));
  std::vector<uint8_t> jpegHead = {0xFF, 0xD8, 0xFF};
  jpegHead.insert(jpegHead.end(), noise.begin(), noise.end());
  EXPECT_FALSE(decodes(jpegHead));
  // A flipped byte in the middle of the compressed pixels breaks the PNG checksum.
  std::vector<uint8_t> png = makeRgbaPng(10, 10);
  png[png.size() / 2] ^= 0x55;
  EXPECT_FALSE(decodes(png));
  Image image;
  // A null pointer with a non-zero length must be refused without being read.
  EXPECT_FALSE(image.initWithImageData(nullptr, 10));
}

// Only the size in the header is altered; the pixel data still belongs to the tiny picture. One
// side of 8193 is enough for refusal even when the other is small. At 100000 by 100000 the RGBA
// buffer would need 40,000,000,000 bytes, more than 32 bits can count.
TEST_F(ImageTest, DeclaredSizeAboveTheLimitIsRefusedBeforeDecoding) {
  std::vector<uint8_t> wide = makeRgbaPng(1, 1);
  setPngDeclaredSize(wide, 8193, 1);
  EXPECT_FALSE(decodes(wide));
  std::vector<uint8_t> huge = makeRgbaPng(1, 1);
  setPngDeclaredSize(huge, 100000, 100000);
  EXPECT_FALSE(decodes(huge));
  std::vector<uint8_t> jpeg = makeJpeg(8, 8, 1, 2, 3);
  setJpegDeclaredSize(jpeg, 60000, 60000);
  EXPECT_FALSE(decodes(jpeg));
  std::vector<uint8_t> tall = makeJpeg(8, 8, 1, 2, 3);
  setJpegDeclaredSize(tall, 8, 8193);
  EXPECT_FALSE(decodes(tall));
}

TEST_F(ImageTest, AFailedDecodeEmptiesAnImageThatHeldAPicture) {
  Image image;
  ASSERT_TRUE(image.initWithImageData(makeRgbaPng(4, 4)));
  // The 64 bytes of the earlier 4 by 4 picture must not survive, or a caller could draw stale
  // pixels after a failed load.
  EXPECT_FALSE(image.initWithImageData(std::vector<uint8_t>{1, 2, 3}));
  EXPECT_FALSE(image.isValid());
  EXPECT_TRUE(image.getData().empty());
}

TEST_F(ImageTest, DecodesAFileFoundThroughTheSearchPaths) {
  TempFolder root;
  const std::vector<uint8_t> png = makeRgbaPng(5, 6);
  root.write("Common/pic.png", std::string(png.begin(), png.end()));
  // Starting from a fresh instance keeps search paths set by other tests out of the lookup.
  engine::FileUtils::resetForTesting();
  engine::FileUtils::getInstance()->setResourceRoot(root.path());
  engine::FileUtils::getInstance()->setSearchPaths({"Common"});
  Image image;
  // The bare name resolves to Common/pic.png under the temporary root.
  EXPECT_TRUE(image.initWithImageFile("pic.png"));
  EXPECT_EQ(image.getHeight(), 6);
  EXPECT_FALSE(image.initWithImageFile("none.png"));
  // The root belongs to this test alone, so the shared instance must not carry it into later ones.
  engine::FileUtils::resetForTesting();
}

}  // namespace
