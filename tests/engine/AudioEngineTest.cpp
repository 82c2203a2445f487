/*
 * Checks the audio engine through the record it keeps of each request and through its lists of
 * what is playing. The fixture resets the AudioEngine and FileUtils singletons around each test
 * and packs one sound file in a temporary folder, so one name resolves to a path and others do
 * not. Loops stay playing until they are stopped, while one-shots count as ended at once. Checks
 * by index rely on the order of the calls before them.
 */
#include <gtest/gtest.h>

#include "engine/AudioEngine.h"
#include "engine/FileUtils.h"
#include "support/TempFolder.h"

namespace {

using engine::AudioEngine;
using engine::AudioRecord;

class AudioEngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AudioEngine::resetForTesting();
    engine::FileUtils::resetForTesting();
    // Only the file's presence matters for resolving its path; the content is a placeholder.
    root_.write("sound/sfx_select.mp3", "x");
    // Has to follow the FileUtils reset above, which comes first so that no earlier root or search
    // path remains.
    engine::FileUtils::getInstance()->setResourceRoot(root_.path());
    engine::FileUtils::getInstance()->setSearchPaths({"sound"});
  }
  void TearDown() override {
    // Runs before root_ is destroyed, and leaves no ids, loops or paths behind for the next test.
    AudioEngine::resetForTesting();
    engine::FileUtils::resetForTesting();
  }
  AudioEngine* audio() { return AudioEngine::getInstance(); }
  testing_support::TempFolder root_;
};

TEST_F(AudioEngineTest, EffectsGetIncreasingIdsAndAreRecordedAsAsked) {
  // With only a name given, the record shows the defaults: no loop, pitch 1, pan 0 and gain 1.
  unsigned first = audio()->playEffect("sfx_select.mp3");
  unsigned second = audio()->playEffect("sfx_playing_card.mp3", true, 1.5f, -0.5f, 0.25f);
  EXPECT_NE(first, 0u);
  EXPECT_GT(second, first);
  const auto& record = audio()->getRecord();
  ASSERT_EQ(record.size(), 2u);
  EXPECT_EQ(record[0].kind, AudioRecord::Kind::PlayEffect);
  EXPECT_EQ(record[0].file, "sfx_select.mp3");
  EXPECT_EQ(record[0].fullPath, root_.file("sound/sfx_select.mp3"));
  EXPECT_FALSE(record[0].loop);
  EXPECT_EQ(record[0].pitch, 1.f);
  EXPECT_EQ(record[0].pan, 0.f);
  EXPECT_EQ(record[0].gain, 1.f);
  EXPECT_EQ(record[0].id, first);
  EXPECT_EQ(record[1].fullPath, "");  // not packed: still recorded by its name
  EXPECT_TRUE(record[1].loop);
  EXPECT_EQ(record[1].pitch, 1.5f);
  EXPECT_EQ(record[1].pan, -0.5f);
  EXPECT_EQ(record[1].gain, 0.25f);
  audio()->clearRecord();
  EXPECT_TRUE(audio()->getRecord().empty());
  EXPECT_GT(audio()->playEffect("a.mp3"), second);  // clearing the record keeps the ids going
}

TEST_F(AudioEngineTest, LoopingEffectsPlayUntilStoppedOneShotsEndAtOnce) {
  unsigned once = audio()->playEffect("sfx_select.mp3");
  unsigned deal = audio()->playEffect("sfx_playing_card.mp3", true);
  unsigned tick = audio()->playEffect("sfx_tik_tok.mp3", true);
  EXPECT_FALSE(audio()->isEffectPlaying(once));
  EXPECT_EQ(audio()->getPlayingEffects(), (std::vector<unsigned>{deal, tick}));
  audio()->stopEffect(deal);
  audio()->stopEffect(deal);  // twice is harmless
  // An id that was never handed out must leave the other loop playing.
  audio()->stopEffect(9999);
  EXPECT_EQ(audio()->getPlayingEffects(), (std::vector<unsigned>{tick}));
  audio()->stopAllEffects();
  EXPECT_TRUE(audio()->getPlayingEffects().empty());
  const auto& record = audio()->getRecord();
  // Entries 0 to 2 are the three plays, so the first stop is entry 3.
  EXPECT_EQ(record[3].kind, AudioRecord::Kind::StopEffect);
  EXPECT_EQ(record[3].id, deal);
  EXPECT_EQ(record.back().kind, AudioRecord::Kind::StopAllEffects);
}

TEST_F(AudioEngineTest, BackgroundMusicAndPreload) {
  audio()->preloadEffect("sfx_select.mp3");
  EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
  audio()->playBackgroundMusic("sound_bg.mp3");
  EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
  EXPECT_EQ(audio()->getBackgroundMusic(), "sound_bg.mp3");
  audio()->stopBackgroundMusic();
  EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
  audio()->playBackgroundMusic("jingle.mp3", false);
  // Music without a loop is recorded but counts as finished at once, like a one-shot effect.
  EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
  const auto& record = audio()->getRecord();
  // One preload, two plays and one stop; the queries in between add nothing.
  ASSERT_EQ(record.size(), 4u);
  EXPECT_EQ(record[0].kind, AudioRecord::Kind::PreloadEffect);
  EXPECT_EQ(record[1].kind, AudioRecord::Kind::PlayMusic);
  // Music loops unless told otherwise, the opposite of effects.
  EXPECT_TRUE(record[1].loop);
  EXPECT_EQ(record[2].kind, AudioRecord::Kind::StopMusic);
  EXPECT_FALSE(record[3].loop);
}

}  // namespace
