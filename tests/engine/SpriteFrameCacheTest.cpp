/*
 * Checks how the frame cache turns sprite sheets and size catalogues into frames that can be
 * looked up by name. Sheets arrive as XML text, as binary property lists or as files, in two
 * layouts held by the constants below, which plist() wraps into a full document. The cache is one
 * shared instance, so the fixture empties it before and after each test. Most sheets are loaded
 * onto the fixture's placeholder texture, which needs no image file. Log output is collected so
 * that a test can see which frame was refused.
 */
#include <gtest/gtest.h>
#include <plist/plist.h>

#include <cstdlib>
#include <set>
#include <string>

#include "engine/FileUtils.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "platform/AndroidLog.h"
#include "support/PictureFixtures.h"
#include "support/TempFolder.h"

namespace {

using engine::Rect;
using engine::Size;
using engine::SpriteFrameCache;
using engine::Texture2D;
using engine::Vec2;

// Wraps frame entries into a complete XML property list. The metadata goes beside the frames
// dictionary, not into it, so the caller must pass it with its own key element. Both parts are
// joined as std::string, so NUL bytes inside them survive.
std::string plist(const std::string& frames, const std::string& metadata = "") {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
         "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
         "<plist version=\"1.0\"><dict><key>frames</key><dict>" +
         frames + "</dict>" + metadata + "</dict></plist>";
}

// The layout with the keys frame, offset, rotated and sourceSize. A rectangle is written as
// {{x,y},{width,height}}. The first frame is rotated and smaller than its source picture, 60 by 80
// out of 64 by 84; the second is neither, so a reader that mixes these fields up is noticed.
const std::string kFormat2 =
    "<key>card_0.png</key><dict>"
    "<key>frame</key><string>{{2,4},{60,80}}</string>"
    "<key>offset</key><string>{-1.5,2}</string>"
    "<key>rotated</key><true/>"
    "<key>sourceSize</key><string>{64,84}</string></dict>"
    "<key>btn_select.png</key><dict>"
    "<key>frame</key><string>{{100,0},{30,20}}</string>"
    "<key>offset</key><string>{0,0}</string>"
    "<key>rotated</key><false/>"
    "<key>sourceSize</key><string>{30,20}</string></dict>";

// The layout with the keys textureRect, spriteOffset, spriteSourceSize and textureRotated. The
// first frame also has a second name under aliases. The banner has neither aliases nor spriteSize,
// so both have to be optional. Its source size is 300 by 100 while its rectangle is 100 by 300,
// which tells the two apart in the checks.
const std::string kFormat3 =
    "<key>emotion_0.png</key><dict>"
    "<key>aliases</key><array><string>emotion_first.png</string></array>"
    "<key>spriteOffset</key><string>{1,-1}</string>"
    "<key>spriteSize</key><string>{40,42}</string>"
    "<key>spriteSourceSize</key><string>{44,44}</string>"
    "<key>textureRect</key><string>{{10,12},{40,42}}</string>"
    "<key>textureRotated</key><false/></dict>"
    "<key>lobby_banner.png</key><dict>"
    "<key>spriteOffset</key><string>{0,0}</string>"
    "<key>spriteSourceSize</key><string>{300,100}</string>"
    "<key>textureRect</key><string>{{0,100},{100,300}}</string>"
    "<key>textureRotated</key><true/></dict>";

class SpriteFrameCacheTest : public ::testing::Test {
 protected:
  // Clears the cache first as well, because other tests in the same program use the same instance
  // and may have left frames or a placeholder size behind.
  void SetUp() override {
    // The sink captures this fixture, so it must not outlive it; TearDown puts the normal sink
    // back.
    platform::setLogSink(
        [this](platform::LogPriority, const std::string&, const std::string& text) { log_ += text + "\n"; });
    cache()->removeSpriteFrames();
    cache()->clearPlaceholderSize();
    texture_ = Texture2D::createPlaceholder("atlas", 512, 512);
  }
  // Lets go of the frames first, then of the cached textures and the fixture's own reference, and
  // drains the pool last, when nothing here needs the released objects. The file settings are
  // reset because tests point them at folders that live only as long as the test body. The log
  // sink goes last, so messages from the cleanup still reach log_.
  void TearDown() override {
    cache()->removeSpriteFrames();
    cache()->clearPlaceholderSize();
    engine::TextureCache::getInstance()->removeAllTextures();
    texture_.reset();
    engine::AutoreleasePool::drain();
    engine::FileUtils::resetForTesting();
    platform::resetLogSink();
  }
  SpriteFrameCache* cache() { return SpriteFrameCache::getInstance(); }

  // Keeps the placeholder alive for the whole test, as the raw pointer is handed to the cache
  // again and again.
  engine::RefPtr<Texture2D> texture_;
  // Every message logged during the test, one per line, whatever its priority and tag.
  std::string log_;
};

TEST_F(SpriteFrameCacheTest, ReadsTheFrameLayout) {
  ASSERT_TRUE(cache()->addSpriteFramesWithFileContent(plist(kFormat2), texture_.get()));
  engine::SpriteFrame* card = cache()->getSpriteFrameByName("card_0.png");
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->getRect(), Rect(2, 4, 60, 80));
  EXPECT_EQ(card->getOffset(), Vec2(-1.5f, 2.f));
  EXPECT_TRUE(card->isRotated());
  EXPECT_EQ(card->getOriginalSize(), Size(64, 84));
  // The frame refers to the very texture the caller passed in, not to a copy.
  EXPECT_EQ(card->getTexture(), texture_.get());
  EXPECT_FALSE(cache()->getSpriteFrameByName("btn_select.png")->isRotated());
  EXPECT_EQ(cache()->getSpriteFrameCount(), 2u);
}

TEST_F(SpriteFrameCacheTest, ReadsTheTextureRectLayoutWithAliases) {
  ASSERT_TRUE(cache()->addSpriteFramesWithFileContent(plist(kFormat3), texture_.get()));
  engine::SpriteFrame* emotion = cache()->getSpriteFrameByName("emotion_0.png");
  ASSERT_NE(emotion, nullptr);
  EXPECT_EQ(emotion->getRect(), Rect(10, 12, 40, 42));
  EXPECT_EQ(emotion->getOffset(), Vec2(1, -1));
  EXPECT_FALSE(emotion->isRotated());
  // An alias leads to the same frame object, so the pointers are compared and not just the fields.
  EXPECT_EQ(cache()->getSpriteFrameByName("emotion_first.png"), emotion);
  engine::SpriteFrame* banner = cache()->getSpriteFrameByName("lobby_banner.png");
  ASSERT_NE(banner, nullptr);
  EXPECT_TRUE(banner->isRotated());
  // The size comes from spriteSourceSize; taken from the rectangle it would be 100 by 300.
  EXPECT_EQ(cache()->getOriginalSize("lobby_banner.png"), std::optional<Size>(Size(300, 100)));
}

// Converts the XML sheet to binary with libplist, so both forms describe the same frames and the
// same values can be expected.
TEST_F(SpriteFrameCacheTest, ReadsBinarySheets) {
  const std::string xml = plist(kFormat3);
  plist_t root = nullptr;
  plist_from_xml(xml.data(), static_cast<uint32_t>(xml.size()), &root);
  ASSERT_NE(root, nullptr);
  char* binary = nullptr;
  uint32_t length = 0;
  plist_to_bin(root, &binary, &length);
  plist_free(root);
  // Copied with its length, since binary data holds NUL bytes. The buffer belongs to the caller
  // and is freed right after the copy, separately from the tree it was made from.
  const std::string content(binary, length);
  std::free(binary);
  // Makes sure the content really is binary; if it were still XML, the test would pass without
  // trying the binary reader.
  ASSERT_EQ(content.compare(0, 6, "bplist"), 0);
  ASSERT_TRUE(cache()->addSpriteFramesWithFileContent(content, texture_.get()));
  EXPECT_EQ(cache()->getOriginalSize("emotion_0.png"), std::optional<Size>(Size(44, 44)));
  EXPECT_TRUE(cache()->getSpriteFrameByName("lobby_banner.png")->isRotated());
  // A binary sheet cut short reads as no sheet.
  EXPECT_FALSE(
      cache()->addSpriteFramesWithFileContent(content.substr(0, content.size() / 2), texture_.get()));
}

// An unknown name has to be told by the result: a null frame, false, or an empty optional. After a
// removal the name behaves as if it had never been loaded.
TEST_F(SpriteFrameCacheTest, MissingFramesAreNull) {
  ASSERT_TRUE(cache()->addSpriteFramesWithFileContent(plist(kFormat2), texture_.get()));
  EXPECT_EQ(cache()->getSpriteFrameByName("card_99.png"), nullptr);
  EXPECT_FALSE(cache()->hasSpriteFrame("card_99.png"));
  EXPECT_TRUE(cache()->hasSpriteFrame("card_0.png"));
  EXPECT_EQ(cache()->getOriginalSize("card_99.png"), std::nullopt);
  cache()->removeSpriteFrameByName("card_0.png");
  EXPECT_EQ(cache()->getSpriteFrameByName("card_0.png"), nullptr);
  cache()->removeSpriteFrames();
  EXPECT_EQ(cache()->getSpriteFrameCount(), 0u);
}

TEST_F(SpriteFrameCacheTest, MalformedSheetsAndFramesAreRefused) {
  EXPECT_FALSE(cache()->addSpriteFramesWithFileContent("", texture_.get()));
  EXPECT_FALSE(cache()->addSpriteFramesWithFileContent("<plist><dict><key>frames", texture_.get()));
  // Well formed, but its root is an array where a dictionary is needed.
  EXPECT_FALSE(cache()->addSpriteFramesWithFileContent(
      "<?xml version=\"1.0\"?><plist version=\"1.0\"><array/></plist>", texture_.get()));
  // The sheet itself is good; without a texture it is refused all the same.
  EXPECT_FALSE(cache()->addSpriteFramesWithFileContent(plist(kFormat2), nullptr));
  // Outside text may hold NUL bytes: a frame with one in a field is skipped, and so is such an alias.
  const char raw[] =
      "<key>bad_rect.png</key><dict><key>frame</key><string>{{1,2},{3}}</string></dict>"
      "<key>bad_text.png</key><dict><key>frame</key><string>{{a,2},{3,4}}</string></dict>"
      "<key>negative.png</key><dict><key>frame</key><string>{{0,0},{-3,4}}</string></dict>"
      "<key>not_a_dict.png</key><string>x</string>"
      "<key>nul.png</key><dict><key>frame</key><string>{{0,0},{3,4}}\0{{9,9},{9,9}}</string></dict>"
      "<key>nul_alias.png</key><dict><key>frame</key><string>{{0,0},{1,1}}</string>"
      "<key>aliases</key><array><string>a\0b</string></array></dict>"
      "<key>good.png</key><dict><key>frame</key><string>{{0,0},{3,4}}</string></dict>";
  // The explicit length keeps the NUL bytes in the middle and drops only the one that ends the
  // literal. Built from the pointer alone, the string would stop at the first NUL, and good.png
  // would never be read.
  const std::string broken(raw, sizeof raw - 1);
  // A bad frame costs only itself: the sheet still loads. Of the seven entries five are skipped,
  // which leaves nul_alias.png, without its alias, and good.png, hence the count of 2.
  EXPECT_TRUE(cache()->addSpriteFramesWithFileContent(plist(broken), texture_.get()));
  EXPECT_FALSE(cache()->hasSpriteFrame("nul.png"));
  EXPECT_TRUE(cache()->hasSpriteFrame("nul_alias.png"));
  EXPECT_EQ(cache()->getSpriteFrameCount(), 2u);
  ASSERT_NE(cache()->getSpriteFrameByName("good.png"), nullptr);
  // This entry has no sourceSize, so the original size falls back to that of the rectangle, 3 by
  // 4.
  EXPECT_EQ(cache()->getSpriteFrameByName("good.png")->getOriginalSize(), Size(3, 4));
  // A skipped frame is named in the log, which is the only trace of it when the load returns true.
  EXPECT_NE(log_.find("bad_rect.png"), std::string::npos);
}

TEST_F(SpriteFrameCacheTest, SheetFilesLoadOntoAGivenTextureOrTheirOwn) {
  testing_support::TempFolder root;
  // This sheet names its picture in the metadata, while plain.plist below has none and is matched
  // with plain.png by its own name. The pictures are 32 pixels wide and the fixture's texture 512,
  // so the width shows which one was used.
  root.write("Texture/sheet.plist", plist(kFormat2,
                                          "<key>metadata</key><dict><key>textureFileName</key>"
                                          "<string>sheet_atlas.png</string></dict>"));
  const std::vector<uint8_t> png = testing_support::makeRgbaPng(32, 16);
  root.write("Texture/sheet_atlas.png", std::string(png.begin(), png.end()));
  root.write("Texture/plain.plist", plist(kFormat3));
  root.write("Texture/plain.png", std::string(png.begin(), png.end()));
  engine::FileUtils::getInstance()->setResourceRoot(root.path());
  engine::FileUtils::getInstance()->setSearchPaths({"Texture"});

  // A texture given by the caller wins over the one named in the metadata.
  EXPECT_TRUE(cache()->addSpriteFramesWithFile("sheet.plist", texture_.get()));
  EXPECT_EQ(cache()->getSpriteFrameByName("card_0.png")->getTexture(), texture_.get());
  // Empties the cache so that the next lookup of card_0.png can only find the frame from the
  // second load.
  cache()->removeSpriteFrames();

  EXPECT_TRUE(cache()->addSpriteFramesWithFile("sheet.plist"));
  Texture2D* own = cache()->getSpriteFrameByName("card_0.png")->getTexture();
  EXPECT_EQ(own->getPixelsWide(), 32);
  // The texture is named by the full path of the file found through the search paths, not by the
  // short name in the sheet.
  EXPECT_EQ(own->getName(), root.file("Texture/sheet_atlas.png"));
  EXPECT_TRUE(cache()->addSpriteFramesWithFile("plain.plist"));
  EXPECT_NE(cache()->getSpriteFrameByName("emotion_0.png"), nullptr);
  EXPECT_FALSE(cache()->addSpriteFramesWithFile("missing.plist"));
  // A sheet that names a picture outside the assets gets its own name's picture or none.
  testing_support::TempFolder outside;
  // The picture does exist, so the refusals below are not due to a missing file. There is no
  // away.png or climb.png in the assets either, so falling back to the sheet's own name finds
  // nothing and both loads fail.
  outside.write("atlas.png", std::string(png.begin(), png.end()));
  root.write("Texture/away.plist",
             plist(kFormat2, "<key>metadata</key><dict><key>textureFileName</key><string>" +
                                 outside.file("atlas.png") + "</string></dict>"));
  root.write("Texture/climb.plist", plist(kFormat2,
                                          "<key>metadata</key><dict><key>textureFileName</key>"
                                          "<string>../../atlas.png</string></dict>"));
  EXPECT_FALSE(cache()->addSpriteFramesWithFile("away.plist"));
  EXPECT_FALSE(cache()->addSpriteFramesWithFile("climb.plist"));
  // A given texture does not make up for a missing sheet.
  EXPECT_FALSE(cache()->addSpriteFramesWithFile("missing.plist", texture_.get()));
}

// Each entry is a width and a height, and fractions such as 1280.5 are kept. An entry that is not
// a pair, or has a negative size, is left out while the rest still loads.
TEST_F(SpriteFrameCacheTest, CatalogueRegistersSizesOnAPlaceholderTexture) {
  ASSERT_TRUE(cache()->loadCatalogue(
      R"({"frames": {"card_0.png": [84, 114], "lobby_banner.png": [1280.5, 90], "bad.png": "x", "neg.png": [-1, 2]}})"));
  EXPECT_EQ(cache()->getOriginalSize("card_0.png"), std::optional<Size>(Size(84, 114)));
  EXPECT_EQ(cache()->getOriginalSize("lobby_banner.png"), std::optional<Size>(Size(1280.5f, 90)));
  EXPECT_FALSE(cache()->hasSpriteFrame("bad.png"));
  EXPECT_FALSE(cache()->hasSpriteFrame("neg.png"));
  EXPECT_FALSE(cache()->getSpriteFrameByName("card_0.png")->getTexture()->hasPicture());
  EXPECT_EQ(cache()->getSpriteFrameByName("card_1.png"), nullptr);

  // Refused as a whole: frames that are not an object, text that is not JSON, and a root that is
  // not an object.
  EXPECT_FALSE(cache()->loadCatalogue("{\"frames\": [1, 2]}"));
  EXPECT_FALSE(cache()->loadCatalogue("not json"));
  EXPECT_FALSE(cache()->loadCatalogue("[]"));
}

TEST_F(SpriteFrameCacheTest, PlaceholderModeGivesEveryUnknownNameAFrame) {
  cache()->loadCatalogue(R"({"frames": {"card_0.png": [84, 114]}})");
  EXPECT_FALSE(cache()->isPlaceholderMode());
  cache()->setPlaceholderSize(Size(50, 60));
  EXPECT_TRUE(cache()->isPlaceholderMode());
  // Already true before the frame was ever asked for, because in this mode any such name can be
  // given a frame.
  EXPECT_TRUE(cache()->hasSpriteFrame("anything.png"));
  engine::SpriteFrame* frame = cache()->getSpriteFrameByName("anything.png");
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->getOriginalSize(), Size(50, 60));
  // The frame is made on the first request and kept, so repeated lookups give the same object.
  EXPECT_EQ(cache()->getSpriteFrameByName("anything.png"), frame);
  EXPECT_EQ(cache()->getOriginalSize("card_0.png"), std::optional<Size>(Size(84, 114)));  // known sizes stay
  EXPECT_EQ(cache()->getSpriteFrameByName(""), nullptr);
  // Lists only names that had to be made up; card_0.png was asked for too, but the catalogue knows
  // it.
  EXPECT_EQ(cache()->getPlaceholderNames(), (std::set<std::string>{"anything.png"}));
  cache()->clearPlaceholderSize();
  EXPECT_FALSE(cache()->hasSpriteFrame("other.png"));
  EXPECT_EQ(cache()->getSpriteFrameByName("other.png"), nullptr);
}

}  // namespace
