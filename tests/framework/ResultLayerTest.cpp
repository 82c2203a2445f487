/*
 * Checks what each game result puts on the screen and plays: a table gives the expected pictures,
 * light, particles, small banner and sound for effects 0 to 28, and one loop compares the widgets
 * with it. Creating a ResultLayer plays the sound and builds its EffectSprite straight away, while
 * the stars, the light and the particles are followed over time once the layer or sprite hangs on
 * a running host. The remaining tests cover numbers outside the table, a missing picture and sound
 * switched off.
 */
#include <string>

#include "engine/ActionsComposite.h"
#include "engine/ActionsTransform.h"
#include "engine/Director.h"
#include "framework/widgets/BeatleStarParticle.h"
#include "framework/widgets/EffectSprite.h"
#include "framework/widgets/ResultLayer.h"
#include "framework/widgets/SmallBannerSprite.h"

#include <cmath>
#include "SharedWidgetFixture.h"
#include "core/GlobalConstant.h"
#include "engine/AudioEngine.h"
#include "engine/SpriteFrameCache.h"

namespace widgettest {
namespace {

// One row of expectations. An empty string, not null, marks a part that must be absent, so the
// tests look at the first character.
struct EffectCase {
  int effect;
  const char* picture;  // "" when none
  const char* star;
  const char* light;  // "" when none
  float lightY;       // fraction of the picture's height
  bool particles;
  const char* bannerLight;
  const char* word;  // "" when none
  const char* sound;
};

// Short names keep each effect on one line of the table. The star names also serve starsOf, which
// finds the stars by their frame name.
const char* const Y = "yellow_tram.png";
const char* const G = "gray_tram.png";
const char* const R = "red_tram.png";
const char* const LY = "rotate_light_yellow.png";
const char* const LG = "rotate_light_gray.png";
const char* const BW = "light_small.png";
const char* const BR = "light_red_small.png";
const char* const BG = "lightgray_small.png";
const char* const WIN = "sfx_win.mp3";
const char* const LOSE = "sfx_lose.mp3";

// Rows with the winning sound are the ones with the yellow light and particles. Rows 17 to 21 have
// a picture but neither light nor word; rows 25 to 28 have no picture, so their star column is not
// checked, though they still have a sound and a banner. Row 1 alone has its light at half height.
const EffectCase kCases[] = {
    {0, "fx_hoa.png", Y, LG, 0.3f, false, BG, "text_hoa.png", LOSE},
    {1, "fx_nhat.png", Y, LY, 0.5f, true, BW, "text_nhat.png", WIN},
    {2, "fx_nhi.png", Y, LG, 0.3f, false, BG, "text_nhi.png", LOSE},
    {3, "fx_ba.png", Y, LG, 0.3f, false, BG, "text_ba.png", LOSE},
    {4, "fx_bet.png", G, LG, 0.3f, false, BG, "text_bet.png", LOSE},
    {5, "fx_mom.png", G, LG, 0.3f, false, BG, "text_mom.png", LOSE},
    {6, "fx_cong.png", G, LG, 0.3f, false, BG, "text_cong.png", LOSE},
    {7, "fx_den.png", R, LG, 0.3f, false, BR, "text_den.png", LOSE},
    {8, "fx_denlang.png", R, LG, 0.3f, false, BR, "text_denlang.png", LOSE},
    {9, "fx_thoihai.png", R, LG, 0.3f, false, BR, "text_thoihai.png", LOSE},
    {10, "fx_u.png", Y, LY, 0.3f, true, BW, "text_u.png", WIN},
    {11, "fx_utron.png", Y, LY, 0.3f, true, BW, "text_utron.png", WIN},
    {12, "fx_uden.png", Y, LY, 0.3f, true, BW, "text_uden.png", WIN},
    {13, "fx_sanhrong.png", Y, LY, 0.3f, true, BW, "text_sanhrong.png", WIN},
    {14, "fx_toitrang.png", Y, LG, 0.3f, false, BG, "text_toitrang.png", LOSE},
    {15, "fx_thang.png", Y, LY, 0.3f, true, BW, "text_thang.png", WIN},
    {16, "fx_thua.png", G, LG, 0.3f, false, BG, "text_thua.png", LOSE},
    {17, "fx_doihai.png", Y, "", 0, false, BG, "", LOSE},
    {18, "fx_bahai.png", Y, "", 0, false, BG, "", LOSE},
    {19, "fx_tuquy.png", Y, "", 0, false, BG, "", LOSE},
    {20, "fx_badoithong.png", Y, "", 0, false, BG, "", LOSE},
    {21, "fx_bondoithong.png", Y, "", 0, false, BG, "", LOSE},
    {22, "fx_samthanhcong.png", Y, LY, 0.3f, true, BW, "text_samthanhcong.png", WIN},
    {23, "fx_samthatbai.png", R, LG, 0.3f, false, BR, "text_samthatbai.png", LOSE},
    {24, "fx_chansamthanhcong.png", Y, LG, 0.3f, false, BG, "text_thang.png", LOSE},
    {25, "", Y, "", 0, false, BW, "text_baosam.png", LOSE},
    {26, "", Y, "", 0, false, BW, "text_tailuot.png", LOSE},
    {27, "", Y, "", 0, false, BR, "text_phasan.png", LOSE},
    {28, "", Y, "", 0, false, BG, "text_xinlang.png", LOSE},
};

// Looks at direct children and keeps their order, which lets the tests tell the large star, at
// index 0, from the small one. The pointers are borrowed: a star that leaves its sprite needs a
// RefPtr to stay usable.
std::vector<engine::Sprite*> starsOf(const EffectSprite* sprite, const char* star) {
  std::vector<engine::Sprite*> stars;
  for (engine::Node* child : sprite->getChildren()) {
    auto* s = dynamic_cast<engine::Sprite*>(child);
    if (s && s->getSpriteFrameName() == star) stars.push_back(s);
  }
  return stars;
}

class ResultLayerTest : public SharedWidgetTest {};

TEST_F(ResultLayerTest, EveryEffectTypeShowsItsPicturesAndSound) {
  runHost();
  const engine::Size visible = harness.director()->getVisibleSize();
  for (const EffectCase& c : kCases) {
    SCOPED_TRACE("effect " + std::to_string(c.effect));
    const auto effect = static_cast<EFFECT_TYPE>(c.effect);
    // Clears the record of the row before. The sound plays inside create, before the layer has a
    // parent, so this has to come first.
    engine::AudioEngine::resetForTesting();
    ResultLayer* layer = ResultLayer::create(effect);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(sounds(), std::vector<std::string>{c.sound});

    EffectSprite* sprite = layer->getEffectSprite();
    EffectSprite* direct = EffectSprite::create(effect, false);
    // Without a picture both ways of creating the sprite give null, but the layer itself is made,
    // stays empty and has already played its sound.
    if (c.picture[0] == '\0') {
      EXPECT_EQ(sprite, nullptr);
      EXPECT_EQ(direct, nullptr);
      EXPECT_EQ(layer->getChildrenCount(), 0u);
    } else {
      ASSERT_NE(sprite, nullptr);
      EXPECT_EQ(sprite->getParent(), layer);
      EXPECT_EQ(sprite->getSpriteFrameName(), c.picture);
      EXPECT_EQ(sprite->getPosition(), engine::Vec2(visible.width / 2, visible.height / 2));
      const float w = sprite->getContentSize().width;
      const float h = sprite->getContentSize().height;

      auto stars = starsOf(sprite, c.star);
      ASSERT_EQ(stars.size(), 2u);
      // Positions are fractions of the picture's size, so they hold for pictures of different
      // sizes. The first star starts left and high, the second right and low at 0.7 scale.
      EXPECT_EQ(stars[0]->getPosition(), engine::Vec2(0.328f * w, 0.4896f * h));
      EXPECT_FLOAT_EQ(stars[0]->getScale(), 1.f);
      EXPECT_EQ(stars[1]->getPosition(), engine::Vec2(0.696f * w, 0.2033f * h));
      EXPECT_FLOAT_EQ(stars[1]->getScale(), 0.7f);

      if (c.particles) {
        ASSERT_NE(sprite->getParticles(), nullptr);
        EXPECT_EQ(sprite->getParticles()->getTotalParticles(), 100);
        EXPECT_EQ(sprite->getParticles()->getPosVar(), engine::Vec2(0.4f * w, 0.1f * h));
        EXPECT_EQ(sprite->getParticles()->getPosition(), engine::Vec2(0.5f * w, 0.2f * h));
      } else {
        EXPECT_EQ(sprite->getParticles(), nullptr);
      }
      if (c.light[0] == '\0') {
        EXPECT_EQ(sprite->getLight(), nullptr);
      } else {
        ASSERT_NE(sprite->getLight(), nullptr);
        EXPECT_EQ(sprite->getLight()->getSpriteFrameName(), c.light);
        EXPECT_EQ(sprite->getLight()->getLocalZOrder(), -1);
        EXPECT_FLOAT_EQ(sprite->getLight()->getScale(), 1.5f);
        EXPECT_EQ(sprite->getLight()->getPosition(), engine::Vec2(0.5f * w, c.lightY * h));
      }
      ASSERT_NE(direct, nullptr);
      EXPECT_EQ(direct->getSpriteFrameName(), c.picture);
      // The second argument leaves the light out, even for effects that have one in the table.
      EXPECT_EQ(EffectSprite::create(effect, true)->getLight(), nullptr);
    }

    // The small banner is built apart from the layer, and it exists for each effect in the table,
    // also for those without a big picture.
    SmallBannerSprite* banner = SmallBannerSprite::create(effect);
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->getResultType(), effect);
    EXPECT_EQ(banner->getSpriteFrameName(), c.bannerLight);
    if (c.word[0] == '\0') {
      EXPECT_EQ(banner->getWord(), nullptr);
      EXPECT_EQ(banner->getChildrenCount(), 0u);
    } else {
      ASSERT_NE(banner->getWord(), nullptr);
      EXPECT_EQ(banner->getWord()->getSpriteFrameName(), c.word);
      EXPECT_FLOAT_EQ(banner->getWord()->getScale(), 0.7f);
      EXPECT_EQ(banner->getWord()->getPosition(), engine::Vec2(110, 50));
    }
  }
}

TEST_F(ResultLayerTest, StarsCrossInOneAndAHalfSecondsAndLeave) {
  engine::Layer* host = runHost();
  ResultLayer* layer = ResultLayer::create(EFFECT_THANG);
  host->addChild(layer);
  EffectSprite* sprite = layer->getEffectSprite();
  const float w = sprite->getContentSize().width;
  const float h = sprite->getContentSize().height;
  auto stars = starsOf(sprite, "yellow_tram.png");
  ASSERT_EQ(stars.size(), 2u);
  // The stars remove themselves at the end of their run; these references keep them readable after
  // that.
  engine::RefPtr<engine::Sprite> first(stars[0]);
  engine::RefPtr<engine::Sprite> second(stars[1]);
  harness.step();  // the actions' first frame counts as time zero
  harness.advance(0.75f);
  // Halfway between 0.328 and 0.696 of the width: (0.328 + 0.696) / 2 = 0.512. The opacity is
  // halfway too, near 127.
  EXPECT_NEAR(first->getPositionX(), 0.512f * w, 2.f);
  EXPECT_GT(first->getOpacity(), 100);
  EXPECT_LT(first->getOpacity(), 155);
  harness.advance(0.75f);
  EXPECT_EQ(first->getParent(), nullptr);
  EXPECT_EQ(second->getParent(), nullptr);
  EXPECT_EQ(first->getOpacity(), 0);
  // Each star ends at the other's starting x but keeps its own height, so they cross without
  // meeting.
  EXPECT_EQ(first->getPosition(), engine::Vec2(0.696f * w, 0.4896f * h));
  EXPECT_EQ(second->getPosition(), engine::Vec2(0.328f * w, 0.2033f * h));
  // the light and the particles keep going
  harness.advance(3.f);
  EXPECT_EQ(sprite->getLight()->getNumberOfRunningActions(), 1u);
  EXPECT_TRUE(sprite->getParticles()->isActive());
}

TEST_F(ResultLayerTest, LightTurnsOnceEveryThreeSeconds) {
  engine::Layer* host = runHost();
  EffectSprite* sprite = EffectSprite::create(EFFECT_NHAT, false);
  host->addChild(sprite);
  harness.step();
  harness.advance(1.5f);
  // One turn in 3 s is 120 degrees a second, so 1.5 s gives 180. The 7 degrees of slack stand for
  // about 0.06 s of frame steps.
  EXPECT_NEAR(sprite->getLight()->getRotation(), 180.f, 7.f);
  harness.advance(1.5f);
  EXPECT_NEAR(std::fmod(sprite->getLight()->getRotation(), 360.f), 0.f, 7.f);
}

TEST_F(ResultLayerTest, RemovingTheLayerStopsEverything) {
  engine::Layer* host = runHost();
  ResultLayer* layer = ResultLayer::create(EFFECT_NHAT);
  host->addChild(layer);
  harness.step();
  // Held so that its actions can still be counted after the layer, the sprite and the light have
  // left the host.
  engine::RefPtr<engine::Sprite> light(layer->getEffectSprite()->getLight());
  host->removeChild(layer);
  EXPECT_EQ(light->getNumberOfRunningActions(), 0u);
  harness.advance(1.f);
  EXPECT_EQ(host->getChildrenCount(), 0u);
}

TEST_F(ResultLayerTest, UnknownEffectShowsNothingAndLogs) {
  runHost();
  // -1 and 29 lie just outside the table's range of 0 to 28; 1000 is far from it.
  for (int effect : {-1, 29, 1000}) {
    SCOPED_TRACE(effect);
    engine::AudioEngine::resetForTesting();
    EXPECT_EQ(EffectSprite::create(static_cast<EFFECT_TYPE>(effect), false), nullptr);
    EXPECT_EQ(SmallBannerSprite::create(static_cast<EFFECT_TYPE>(effect)), nullptr);
    ResultLayer* layer = ResultLayer::create(static_cast<EFFECT_TYPE>(effect));
    // An unknown number still yields a layer, so callers get an object, but it is empty and
    // silent, unlike effects 25 to 28, which are empty with a sound.
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getEffectSprite(), nullptr);
    EXPECT_EQ(layer->getChildrenCount(), 0u);
    EXPECT_TRUE(sounds().empty());
    EXPECT_TRUE(harness.logContains("unknown effect " + std::to_string(effect)));
  }
}

TEST_F(ResultLayerTest, MissingLightMakesNoBanner) {
  // The light is the banner's own picture, so without its frame there is nothing to build on. The
  // second banner uses another light and is still made.
  engine::SpriteFrameCache::getInstance()->removeSpriteFrameByName("light_red_small.png");
  EXPECT_EQ(SmallBannerSprite::create(EFFECT_DEN), nullptr);
  EXPECT_NE(SmallBannerSprite::create(EFFECT_HOA), nullptr);
}

TEST_F(ResultLayerTest, SilentWhileSoundIsOff) {
  // Has to be off before create, since that is where the sound would play.
  GlobalConstant::isSoundOn = false;
  runHost();
  ResultLayer::create(EFFECT_THANG);
  EXPECT_TRUE(sounds().empty());
}

TEST_F(ResultLayerTest, SnapshotOfAWin) {
  engine::Layer* host = runHost();
  host->addChild(ResultLayer::create(EFFECT_NHAT));
  // Runs one frame with the layer in place before the picture is written.
  harness.step();
  EXPECT_TRUE(harness.writeSnapshot(snapshotPath("result_effect_first_place.svg")));
}

}  // namespace
}  // namespace widgettest
