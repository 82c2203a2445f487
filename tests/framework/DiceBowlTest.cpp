// The bowl of the dice tables lifting off the dice, and the glow spreading under it.
#include "framework/widgets/DiceBowl.h"

#include <string>
#include <vector>

#include "engine/Layer.h"
#include "engine/Sprite.h"

#include "SharedWidgetFixture.h"

namespace widgettest {
namespace {

// Supplies a bowl and a glow on a running layer, which the timed actions need. The bowl gets its
// size by hand: its height of 100 is also the distance it rises, from y 300 to 400.
class DiceBowlTest : public SharedWidgetTest {
 protected:
  void SetUp() override {
    SharedWidgetTest::SetUp();
    engine::Layer* host = runHost();
    bowl = engine::Sprite::create();
    bowl->setContentSize(engine::Size(150, 100));
    bowl->setPosition(200, 300);
    host->addChild(bowl);
    glow = engine::Sprite::create();
    host->addChild(glow);
  }

  engine::Sprite* bowl = nullptr;
  engine::Sprite* glow = nullptr;
};

TEST_F(DiceBowlTest, TheBowlWaitsLiftsHalfwayThenFadesAsItRisesTheRest) {
  int lifted = 0;
  DiceBowl::lift(bowl, [&] { ++lifted; });
  // The lift starts with a wait, so after 0.95 s the bowl has not moved.
  harness.advance(0.95f);
  EXPECT_EQ(bowl->getPosition(), engine::Vec2(200, 300));
  harness.advance(0.3f);  // 1.25 s: halfway up
  // The callback comes at the halfway point, before the bowl has finished rising and fading.
  // Callers must not take it for the end.
  EXPECT_EQ(lifted, 1);
  EXPECT_GT(bowl->getPositionY(), 350.f);
  EXPECT_GT(bowl->getOpacity(), 0);
  harness.advance(0.2f);  // 1.45 s: all the way up, faded
  EXPECT_FLOAT_EQ(bowl->getPositionY(), 400.f);
  EXPECT_EQ(bowl->getOpacity(), 0);
  EXPECT_EQ(bowl->getNumberOfRunningActions(), 0u);
}

TEST_F(DiceBowlTest, TheGlowGrowsFadingWithTheOpeningSoundThenHides) {
  // Hidden beforehand, so the visibility check below proves that spreadGlow shows it.
  glow->setVisible(false);
  int spread = 0;
  DiceBowl::spreadGlow(glow, [&] {
    ++spread;
    // Hiding from inside the callback is allowed; it also resets opacity and scale to 0.
    DiceBowl::hideGlow(glow);
  });
  // Sound and starting state are set within the call, before any time passes.
  EXPECT_EQ(sounds(), std::vector<std::string>{"sfx_open_bowl.mp3"});
  EXPECT_TRUE(glow->isVisible());
  EXPECT_EQ(glow->getOpacity(), 255);
  EXPECT_EQ(glow->getScale(), 0.f);
  harness.advance(0.35f);
  EXPECT_GT(glow->getScale(), 0.5f);
  EXPECT_LT(glow->getOpacity(), 255);
  EXPECT_EQ(spread, 0);
  harness.advance(0.4f);
  EXPECT_EQ(spread, 1);
  EXPECT_FALSE(glow->isVisible());
  EXPECT_EQ(glow->getOpacity(), 0);
  EXPECT_EQ(glow->getScale(), 0.f);
}

}  // namespace
}  // namespace widgettest
