// A deal whose cards land where the game says: each card's way comes from the game, counted
// per seat, the deal keeps its timing and its sound, and a stop takes every card away; the
// sound ends with the deal at the latest.
#include <gtest/gtest.h>

#include <vector>

#include "core/GlobalConstant.h"
#include "engine/Actions.h"
#include "engine/AudioEngine.h"
#include "engine/Scene.h"
#include "games/cards/DealAnimation.h"
#include "support/EngineHarness.h"
#include "support/ScreenTestState.h"

namespace {

class DealFlightTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::beginScreenTest(bridge, 1700000000, engine::Size(60, 84));
    GlobalConstant::isSoundOn = true;
    engine::Scene* scene = engine::Scene::create();
    table = engine::Node::create();
    scene->addChild(table);
    harness.runScene(scene);
    harness.step();
    deal.attach(table);
  }
  void TearDown() override { testsupport::endScreenTest(); }

  // Three seats of two cards; seat 1 sits out. Each card moves to (100 × seat, 10 × its
  // number at the seat) and is recorded there.
  cards::DealPlan plan() {
    cards::DealPlan p;
    p.cardsPerSeat = 2;
    p.activeSeats = 2;
    p.firstSeat = 2;
    p.nextSeat = [](int seat) { return seat == 2 ? 0 : 2; };
    p.cardWidth = 20;
    p.flight = [this](int seat, int cardOfSeat, engine::Sprite*) {
      asked.push_back({seat, cardOfSeat});
      return engine::Sequence::create(
          engine::MoveTo::create(0.3f, engine::Vec2(100.f * static_cast<float>(seat), 10.f * cardOfSeat)),
          engine::CallFunc::create([this, seat, cardOfSeat] {
            landed.push_back({seat, cardOfSeat});
          }));
    };
    return p;
  }
  size_t cardsOnTable() const { return table->getChildren().size(); }

  testsupport::EngineHarness harness;
  platform::RecordingJavaBridge bridge;
  engine::Node* table = nullptr;
  cards::DealAnimation deal;
  std::vector<std::pair<int, int>> asked, landed;
};

TEST_F(DealFlightTest, EachCardTakesTheWayTheGameGivesIt) {
  bool over = false;
  deal.start(plan(), [&] { over = true; });
  const std::vector<std::pair<int, int>> order = {{2, 0}, {0, 0}, {2, 1}, {0, 1}};
  EXPECT_EQ(asked, order);
  EXPECT_EQ(cardsOnTable(), 4u);
  EXPECT_TRUE(deal.isRunning());
  EXPECT_EQ(engine::AudioEngine::getInstance()->getPlayingEffects().size(), 1u);
  harness.step();
  harness.advance(0.4f + 0.3f);  // the last card leaves at 0.3 s and lands at 0.6 s
  EXPECT_EQ(landed, order);
  EXPECT_EQ(cardsOnTable(), 0u);  // each card goes once it has landed
  EXPECT_TRUE(over);
}

TEST_F(DealFlightTest, AStopTakesEveryCardAndTheSoundAway) {
  bool over = false;
  deal.start(plan(), [&] { over = true; });
  harness.step();
  harness.advance(0.35f);
  deal.stop();
  EXPECT_EQ(cardsOnTable(), 0u);
  EXPECT_FALSE(deal.isRunning());
  EXPECT_TRUE(engine::AudioEngine::getInstance()->getPlayingEffects().empty());
  harness.advance(1.f);
  EXPECT_FALSE(over);
  EXPECT_LT(landed.size(), 4u);
}

TEST_F(DealFlightTest, TheLoopingSoundEndsWithTheDeal) {
  {
    cards::DealAnimation gone;
    gone.attach(table);
    gone.start(plan(), [] {});
    EXPECT_EQ(engine::AudioEngine::getInstance()->getPlayingEffects().size(), 1u);
    // Its room is destroyed mid-deal: no exit step stopped the sound first.
  }
  EXPECT_TRUE(engine::AudioEngine::getInstance()->getPlayingEffects().empty());
}

}  // namespace
