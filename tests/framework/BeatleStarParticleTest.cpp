/*
 * Checks the star particle effect: the preset values it takes on creation, that it keeps running,
 * and that creation fails without its picture. The caller chooses picture, particle count and
 * spread; the other settings come from the preset.
 */
#include "framework/widgets/BeatleStarParticle.h"

#include "SharedWidgetFixture.h"

namespace widgettest {
namespace {

class BeatleStarParticleTest : public SharedWidgetTest {};

TEST_F(BeatleStarParticleTest, TakesThePresetSettings) {
  BeatleStarParticle* stars = BeatleStarParticle::create("yellow_star.png", 100, engine::Size(200, 30));
  ASSERT_NE(stars, nullptr);
  EXPECT_EQ(stars->getTotalParticles(), 100);
  EXPECT_NE(stars->getTexture(), nullptr);
  // A duration of -1 means no end time, which the test of endless emission relies on.
  EXPECT_FLOAT_EQ(stars->getDuration(), -1.f);
  EXPECT_EQ(stars->getEmitterMode(), engine::ParticleSystem::Mode::GRAVITY);
  EXPECT_EQ(stars->getGravity(), engine::Vec2(0, 305.5f));
  // The size given to create becomes the position variance, so it spreads the stars around the
  // emitter's position.
  EXPECT_EQ(stars->getPosVar(), engine::Vec2(200, 30));
  EXPECT_FLOAT_EQ(stars->getSpeed(), 0.f);
  EXPECT_FLOAT_EQ(stars->getSpeedVar(), 0.f);
  EXPECT_FLOAT_EQ(stars->getRadialAccel(), 0.f);
  EXPECT_FLOAT_EQ(stars->getTangentialAccel(), 0.f);
  EXPECT_FLOAT_EQ(stars->getAngle(), 357.f);
  EXPECT_FLOAT_EQ(stars->getAngleVar(), 250.f);
  EXPECT_FLOAT_EQ(stars->getLife(), 1.f);
  EXPECT_FLOAT_EQ(stars->getLifeVar(), 0.f);
  EXPECT_FLOAT_EQ(stars->getStartSize(), 15.f);
  EXPECT_FLOAT_EQ(stars->getStartSizeVar(), 30.f);
  EXPECT_FLOAT_EQ(stars->getEndSize(), 0.f);
  EXPECT_FLOAT_EQ(stars->getEndSizeVar(), 0.f);
  EXPECT_FLOAT_EQ(stars->getStartSpin(), 0.f);
  EXPECT_FLOAT_EQ(stars->getEndSpin(), 0.f);
  EXPECT_EQ(stars->getStartColor(), engine::Color4F(0.7137f, 0.3804f, 1.0f, 0.0f));
  EXPECT_EQ(stars->getStartColorVar(), engine::Color4F(0, 0, 0, 1));
  EXPECT_EQ(stars->getEndColor(), engine::Color4F(0, 0.9843f, 1.0f, 0.0f));
  EXPECT_EQ(stars->getEndColorVar(), engine::Color4F(0, 0, 0, 1));
  // Equals the 100 particles divided by their life of 1 second, so the rate replaces stars as fast
  // as they die.
  EXPECT_FLOAT_EQ(stars->getEmissionRate(), 100.f);
  EXPECT_TRUE(stars->isBlendAdditive());
}

TEST_F(BeatleStarParticleTest, KeepsEmittingForEver) {
  engine::Layer* host = runHost();
  BeatleStarParticle* stars = BeatleStarParticle::create("yellow_star.png", 100, engine::Size(10, 10));
  host->addChild(stars);
  // Thirty seconds is thirty particle lifetimes. The parent check afterwards shows that the effect
  // has not removed itself from the layer.
  harness.advance(30.f);
  EXPECT_TRUE(stars->isActive());
  EXPECT_EQ(stars->getParent(), host);
}

TEST_F(BeatleStarParticleTest, MissingPictureGivesNull) {
  EXPECT_EQ(BeatleStarParticle::create("no_star.png", 100, engine::Size(10, 10)), nullptr);
}

}  // namespace
}  // namespace widgettest
