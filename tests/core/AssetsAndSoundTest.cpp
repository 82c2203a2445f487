/*
 * Checks two helpers that sit on engine singletons: loading a scrambled texture atlas from disk,
 * and playing sound effects. The atlas tests write real files into a temporary folder set as the
 * resource root, so a load runs through the search path, the XOR, the PNG decoder and both caches.
 * The sound tests read back what the audio engine recorded. Both fixtures restore the shared state
 * they touch, because the caches, the search paths and the sound switch outlive a single test.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "core/GameUtils.h"
#include "core/GlobalConstant.h"
#include "engine/AudioEngine.h"
#include "engine/FileUtils.h"
#include "engine/Ref.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

namespace {

namespace fs = std::filesystem;

// A 4 x 2 red RGBA picture.
const std::vector<uint8_t> kPng = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44,
    0x52, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x02, 0x08, 0x06, 0x00, 0x00, 0x00, 0x7f,
    0xa8, 0x7d, 0x63, 0x00, 0x00, 0x00, 0x12, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8,
    0xcf, 0xc0, 0xf0, 0x1f, 0x19, 0x33, 0xa0, 0x0b, 0x00, 0x00, 0x0f, 0x21, 0x0f, 0xf1, 0x04,
    0x37, 0xc6, 0x9f, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

// Describes a single frame, the left 2 x 2 half of the 4 x 2 picture, which is enough to see
// whether frames get tied to the loaded texture.
const char* kPlist = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0"><dict>
  <key>frames</key><dict>
    <key>btn_ok.png</key><dict>
      <key>frame</key><string>{{0,0},{2,2}}</string>
      <key>offset</key><string>{0,0}</string>
      <key>rotated</key><false/>
      <key>sourceSize</key><string>{2,2}</string>
    </dict>
  </dict>
  <key>metadata</key><dict><key>format</key><integer>2</integer></dict>
</dict></plist>)";

class AssetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time from writing into, or deleting,
    // each other's folder.
    folder = fs::path(::testing::TempDir()) / ("core_assets_" + std::to_string(::getpid()));
    fs::create_directories(folder / "Texture");
    engine::FileUtils::getInstance()->setResourceRoot(folder.string());
    // Files are written to Texture only, so a lookup by bare name has to go through this list to
    // find them.
    engine::FileUtils::getInstance()->setSearchPaths({"720p", "Texture"});
  }
  // Textures and frames are dropped from the caches first, so a later test cannot get an atlas
  // from memory when its file is missing.
  void TearDown() override {
    engine::TextureCache::getInstance()->removeAllTextures();
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    engine::FileUtils::resetForTesting();
    engine::AutoreleasePool::drain();
    fs::remove_all(folder);
  }
  void write(const std::string& name, std::vector<uint8_t> bytes) {
    // Binary mode keeps the bytes exactly as given, without newline translation on platforms that
    // do it.
    std::ofstream out(folder / "Texture" / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  // XOR is its own inverse, so applying the joined key here produces a file that the loader's
  // identical pass turns back into the PNG.
  static std::vector<uint8_t> scrambled(std::vector<uint8_t> bytes) {
    const std::string key = std::string(GameUtils::ENCRYPT_KEY_1) + GameUtils::ENCRYPT_KEY_2;
    for (size_t j = 0; j < bytes.size(); ++j) bytes[j] ^= static_cast<uint8_t>(key[j % key.size()]);
    return bytes;
  }
  fs::path folder;
};

TEST_F(AssetTest, ScrambledAtlasIsCachedUnderItsBareNameWithItsFrames) {
  write("asserts-0.png", scrambled(kPng));
  // The plist is written as plain text; only the picture goes through the XOR. strlen leaves out
  // the terminating zero, which must not end up in the file.
  write("asserts-0.plist", std::vector<uint8_t>(kPlist, kPlist + std::strlen(kPlist)));
  engine::Texture2D* texture = GameUtils::loadEncryptedFrameFile("asserts-0");
  ASSERT_NE(texture, nullptr);
  // The cache key is the name as passed in, without folder or extension.
  EXPECT_EQ(engine::TextureCache::getInstance()->getTextureForKey("asserts-0"), texture);
  engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("btn_ok.png");
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->getTexture(), texture);
}

// Walks through the failures in turn: no file, an empty file, a picture that the XOR turns into
// something undecodable, and a null name. Each gives null, and the undecodable one must leave no
// texture in the cache.
TEST_F(AssetTest, MissingEmptyOrWronglyScrambledAtlasGivesNull) {
  EXPECT_EQ(GameUtils::loadEncryptedFrameFile("asserts-1"), nullptr);
  write("asserts-1.png", {});
  EXPECT_EQ(GameUtils::loadEncryptedFrameFile("asserts-1"), nullptr);
  write("asserts-2.png", kPng);  // not scrambled: does not decode after the XOR
  EXPECT_EQ(GameUtils::loadEncryptedFrameFile("asserts-2"), nullptr);
  EXPECT_EQ(engine::TextureCache::getInstance()->getTextureForKey("asserts-2"), nullptr);
  EXPECT_EQ(GameUtils::loadEncryptedFrameFile(nullptr), nullptr);
}

// Frames are optional: a missing plist does not turn a decoded picture into a failure.
TEST_F(AssetTest, AtlasWithoutPlistStillGivesItsTexture) {
  write("asserts-0.png", scrambled(kPng));
  EXPECT_NE(GameUtils::loadEncryptedFrameFile("asserts-0"), nullptr);
}

class SoundTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::AudioEngine::resetForTesting(); }
  // The sound switch is global and one test turns it off, so it is turned on again for whatever
  // runs next.
  void TearDown() override {
    GlobalConstant::isSoundOn = true;
    engine::AudioEngine::resetForTesting();
  }
  static const std::vector<engine::AudioRecord>& record() {
    return engine::AudioEngine::getInstance()->getRecord();
  }
};

// Goes through all 25 table entries, 0 to 24, and expects one unlooped play for each at neutral
// pitch, pan and gain.
TEST_F(SoundTest, PlaysTheEffectFileOnceWhileSoundIsOn) {
  for (int i = 0; i < 25; ++i) {
    // Clears the record on each round, so a size of 1 means this effect played once, not that
    // plays added up.
    engine::AudioEngine::resetForTesting();
    const auto effect = static_cast<SOUND_EFFECT>(i);
    GameUtils::playSoundEffect(effect);
    ASSERT_EQ(record().size(), 1u) << i;
    const auto& played = record()[0];
    EXPECT_EQ(played.kind, engine::AudioRecord::Kind::PlayEffect);
    EXPECT_EQ(played.file, GameUtils::getSoundEffectFileName(effect)) << i;
    EXPECT_FALSE(played.loop);
    EXPECT_EQ(played.pitch, 1.0f);
    EXPECT_EQ(played.pan, 0.0f);
    EXPECT_EQ(played.gain, 1.0f);
  }
  engine::AudioEngine::resetForTesting();
  GameUtils::playSoundEffect(SFX_GET_CARD);
  ASSERT_EQ(record().size(), 1u);
  // The loop compares against the helper's own table; this line pins one entry to a literal file
  // name, so a wrong table entry cannot agree with itself.
  EXPECT_EQ(record()[0].file, "sfx_back.mp3");
}

TEST_F(SoundTest, NothingOutsideTheTableOrWhileSoundIsOff) {
  // 25 is the first value past the table and -1 the last one before it, so both bounds are
  // checked.
  GameUtils::playSoundEffect(static_cast<SOUND_EFFECT>(25));
  GameUtils::playSoundEffect(static_cast<SOUND_EFFECT>(-1));
  EXPECT_TRUE(record().empty());
  GlobalConstant::isSoundOn = false;
  GameUtils::playSoundEffect(SFX_SELECT);
  EXPECT_TRUE(record().empty());
}

}  // namespace
