// Draw nodes, clipping nodes, progress timers, particle systems and web views.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetFixture.h"
#include "engine/ActionsProgress.h"
#include "engine/ClippingNode.h"
#include "engine/DrawNode.h"
#include "engine/ParticleSystem.h"
#include "engine/ProgressTimer.h"
#include "engine/Snapshot.h"
#include "engine/Sprite.h"
#include "engine/WebView.h"

namespace {

using engine::Color4F;
using engine::DrawNode;
using engine::Rect;
using engine::Size;
using engine::Vec2;

class DrawingNodesTest : public testsupport::WidgetFixture {};

TEST_F(DrawingNodesTest, DrawNodeRecordsItsPrimitivesUntilCleared) {
  DrawNode* node = DrawNode::create();
  const Vec2 triangle[] = {Vec2(0, 0), Vec2(10, 0), Vec2(5, 8)};
  node->drawPolygon(triangle, 3, Color4F(1, 0, 0, 1), 0.f, Color4F(0, 0, 0, 0));
  node->drawSolidRect(Vec2(0, 0), Vec2(20, 10), Color4F(1, 1, 1, 1));
  node->drawSolidCircle(Vec2(5, 5), 10.f, 0.f, 30, Color4F(1, 0, 0, 1));
  node->drawLine(Vec2(0, 0), Vec2(100, 0), Color4F(1, 1, 0, 1));
  // Four records are expected after five calls, because a polygon without points is dropped and
  // not stored as an empty one.
  node->drawPolygon(nullptr, 0, Color4F(), 0.f, Color4F());  // nothing to draw
  const auto& p = node->getPrimitives();
  ASSERT_EQ(p.size(), 4u);
  EXPECT_EQ(p[0].kind, DrawNode::Kind::POLYGON);
  EXPECT_EQ(p[0].points.size(), 3u);
  EXPECT_EQ(p[0].fillColor, Color4F(1, 0, 0, 1));
  // The rectangle is given by two opposite corners but kept as four points, going round from the
  // first corner through (20, 0), (20, 10) and (0, 10).
  EXPECT_EQ(p[1].points, (std::vector<Vec2>{Vec2(0, 0), Vec2(20, 0), Vec2(20, 10), Vec2(0, 10)}));
  EXPECT_EQ(p[2].kind, DrawNode::Kind::SOLID_CIRCLE);
  EXPECT_FLOAT_EQ(p[2].radius, 10.f);
  EXPECT_EQ(p[3].points, (std::vector<Vec2>{Vec2(0, 0), Vec2(100, 0)}));

  scene_->addChild(node);
  // The picture is rendered from the scene, so the node has to be added first. Finding a polygon
  // element shows that the recorded shapes reach the output.
  EXPECT_NE(engine::renderSvg(scene_).find("<polygon"), std::string::npos);
  node->clear();
  EXPECT_TRUE(node->getPrimitives().empty());
}

TEST_F(DrawingNodesTest, ClippingNodeKeepsItsStencilAndSettings) {
  engine::Sprite* stencil = engine::Sprite::createWithSpriteFrameName("avatar_3.png");
  engine::ClippingNode* clip = engine::ClippingNode::create(stencil);
  EXPECT_EQ(clip->getStencil(), stencil);
  // The threshold starts at 1; code that wants another value has to set it.
  EXPECT_FLOAT_EQ(clip->getAlphaThreshold(), 1.f);
  clip->setAlphaThreshold(0.f);
  clip->setInverted(true);
  EXPECT_FLOAT_EQ(clip->getAlphaThreshold(), 0.f);
  EXPECT_TRUE(clip->isInverted());
  // Since the stencil has no parent, code that walks the clipping node's children does not meet
  // it.
  EXPECT_EQ(stencil->getParent(), nullptr);  // the stencil is not a child
}

TEST_F(DrawingNodesTest, ProgressTimerClampsAndFollowsProgressActions) {
  EXPECT_EQ(engine::ProgressTimer::create(nullptr), nullptr);
  engine::ProgressTimer* ring =
      engine::ProgressTimer::create(engine::Sprite::createWithSpriteFrameName("avatar_3.png"));
  // The timer takes its size from the sprite it is given, and its type is RADIAL until setType
  // changes it.
  EXPECT_EQ(ring->getContentSize(), Size(120.f, 120.f));
  EXPECT_EQ(ring->getType(), engine::ProgressTimer::Type::RADIAL);
  // Values outside 0 to 100 are pulled to the nearer end, so 140 reads back as 100 and -5 as 0.
  ring->setPercentage(140.f);
  EXPECT_FLOAT_EQ(ring->getPercentage(), 100.f);
  ring->setPercentage(-5.f);
  EXPECT_FLOAT_EQ(ring->getPercentage(), 0.f);

  scene_->addChild(ring);
  ring->runAction(engine::ProgressFromTo::create(1.f, 100.f, 0.f));
  harness_.advance(0.5f);
  // Halfway through a one-second run from 100 to 0 the value is about 50; the margin of 2 allows
  // for time advancing in frames.
  EXPECT_NEAR(ring->getPercentage(), 50.f, 2.f);
  // 0.5 + 0.6 = 1.1 seconds, past the end of the action, so the value must be exactly 0 and not
  // merely close to it.
  harness_.advance(0.6f);
  EXPECT_FLOAT_EQ(ring->getPercentage(), 0.f);
}

TEST_F(DrawingNodesTest, ProgressBarShowsItsPartFromTheMidpoint) {
  engine::ProgressTimer* bar =
      engine::ProgressTimer::create(engine::Sprite::createWithSpriteFrameName("bg_green_progress.png"));
  bar->setType(engine::ProgressTimer::Type::BAR);
  // Midpoint x 0 fixes the left edge, and the change rate (1, 0) lets only the width follow the
  // percentage. The picture is 200 x 20, so 25 percent shows 200 * 0.25 = 50 at full height.
  bar->setMidpoint(Vec2(0.f, 0.5f));
  bar->setBarChangeRate(Vec2(1.f, 0.f));
  bar->setPercentage(25.f);
  EXPECT_EQ(bar->getShownRect(), Rect(0.f, 0.f, 50.f, 20.f));
  // With the midpoint at the right edge the same 50 are shown from x 200 - 50 = 150.
  bar->setMidpoint(Vec2(1.f, 0.5f));
  EXPECT_EQ(bar->getShownRect(), Rect(150.f, 0.f, 50.f, 20.f));
}

TEST_F(DrawingNodesTest, ParticleSystemHoldsItsSettingsAndEndsAfterItsDuration) {
  auto* stars = engine::ParticleSystemQuad::createWithTotalParticles(100);
  EXPECT_EQ(stars->getTotalParticles(), 100);
  EXPECT_FLOAT_EQ(stars->getDuration(), engine::ParticleSystem::DURATION_INFINITY);
  stars->setGravity(Vec2(0.f, 305.5f));
  stars->setPosVar(Vec2(40.f, 10.f));
  stars->setStartColor(Color4F(0.7137f, 0.3804f, 1.f, 0.f));
  // The additive flag is expressed through the blend function: both factors become ONE.
  stars->setBlendAdditive(true);
  EXPECT_TRUE(stars->isBlendAdditive());
  EXPECT_EQ(stars->getBlendFunc(), (engine::BlendFunc{engine::BlendFunc::ONE, engine::BlendFunc::ONE}));
  EXPECT_EQ(stars->getPosVar(), Vec2(40.f, 10.f));

  scene_->addChild(stars);
  harness_.advance(10.f);
  EXPECT_TRUE(stars->isActive());  // infinite

  auto* burst = engine::ParticleSystemQuad::create();
  // New particles come for 0.5 seconds and live for 1 second, so the last ones are gone at about
  // 1.5 seconds. At 0.6 the system is inactive but still in the scene; at 0.6 + 1.1 = 1.7 it has
  // removed itself.
  burst->setDuration(0.5f);
  burst->setLife(1.f);
  burst->setAutoRemoveOnFinish(true);
  scene_->addChild(burst);
  // Removal from the scene would otherwise drop the last reference, and the checks after it would
  // read a destroyed node. The release at the end of the test balances this.
  burst->retain();
  harness_.advance(0.6f);
  EXPECT_FALSE(burst->isActive());
  EXPECT_EQ(burst->getParent(), scene_);  // the last particles still live
  harness_.advance(1.1f);
  EXPECT_EQ(burst->getParent(), nullptr);
  // A finished system can be started again, even after it has left the scene.
  burst->resetSystem();
  EXPECT_TRUE(burst->isActive());
  burst->release();
}

TEST_F(DrawingNodesTest, WebViewRecordsWhatItWasAskedAndPlaysLoads) {
  auto* web = engine::ui::WebView::create();
  scene_->addChild(web);
  web->setScalesPageToFit(true);
  web->loadHTMLString("<p>Xin chào</p>", "http://example.test/");
  EXPECT_EQ(web->getLastHTML(), "<p>Xin chào</p>");
  EXPECT_EQ(web->getBaseURL(), "http://example.test/");
  // The page counts as loading until an outcome is played through simulateLoad.
  EXPECT_TRUE(web->isLoading());

  std::vector<std::string> calls;
  web->setOnShouldStartLoading([&](engine::ui::WebView*, const std::string& url) {
    calls.push_back("start " + url);
    return url.rfind("http://", 0) == 0;
  });
  web->setOnDidFinishLoading(
      [&](engine::ui::WebView*, const std::string& url) { calls.push_back("done " + url); });
  web->setOnDidFailLoading(
      [&](engine::ui::WebView*, const std::string& url) { calls.push_back("failed " + url); });
  EXPECT_TRUE(web->simulateLoad("http://example.test/", true));
  // The return value is the answer of the should-start callback, not the outcome of the load. A
  // refused address gives false and logs only its start, although success was asked for.
  EXPECT_FALSE(web->simulateLoad("sms:123", true));
  web->loadURL("http://example.test/info");
  EXPECT_EQ(web->getLastURL(), "http://example.test/info");
  // This load was allowed to start, so the result is true even though the load then fails and logs
  // failed.
  EXPECT_TRUE(web->simulateLoad("http://example.test/info", false));
  EXPECT_EQ(calls, (std::vector<std::string>{"start http://example.test/", "done http://example.test/",
                                             "start sms:123", "start http://example.test/info",
                                             "failed http://example.test/info"}));
  EXPECT_TRUE(web->isShownOnScreen());
  // Hiding the parent is enough: whether the view is on screen depends on its ancestors and not
  // just on its own flag.
  scene_->setVisible(false);
  EXPECT_FALSE(web->isShownOnScreen());
}

}  // namespace
