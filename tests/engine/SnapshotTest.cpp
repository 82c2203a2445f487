// The text tree and the SVG picture of a scene, and the harness that reads them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouch.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Snapshot.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "engine/Transition.h"
#include "support/EngineHarness.h"

namespace enginetest {
namespace {

using engine::Node;
using engine::Vec2;
using testsupport::EngineHarness;

// Stands in for a label: a node with text.
class TextNode : public Node {
 public:
  static TextNode* make(const std::string& text) {
    TextNode* n = createNode<TextNode>();
    n->text_ = text;
    n->setContentSize(engine::Size(120.f, 30.f));
    return n;
  }
  const char* typeName() const override { return "TextNode"; }
  std::string getSnapshotText() const override { return text_; }
  void appendSnapshot(engine::SnapshotWriter& w) const override { w.text(this, text_, 24.f, getColor()); }

 private:
  std::string text_;
};

class SnapshotTest : public testing::Test {
 protected:
  EngineHarness h;

  engine::Scene* buildScene() {
    engine::Scene* scene = engine::Scene::create();
    auto* dim = engine::LayerColor::create(engine::Color4B(0, 0, 0, 150), 200.f, 100.f);
    dim->setName("dim");
    scene->addChild(dim, 5, 2000);
    TextNode* title = TextNode::make("Đăng nhập \"x\" <y>");
    title->setPosition(10.f, 20.f);
    dim->addChild(title);
    Node* hidden = Node::create();
    hidden->setVisible(false);
    scene->addChild(hidden, -1);
    h.runScene(scene);
    return scene;
  }
};

TEST_F(SnapshotTest, TreeListsTypeNameTagZPositionSizeVisibilityAndText) {
  buildScene();
  EXPECT_EQ(h.sceneTree(),
            "Scene pos=(0,0) size=(1280,720)\n"
            "  Node z=-1 pos=(0,0) size=(0,0) hidden\n"
            "  LayerColor \"dim\" tag=2000 z=5 pos=(0,0) size=(200,100)\n"
            "    TextNode pos=(10,20) size=(120,30) text=\"Đăng nhập \\\"x\\\" <y>\"\n");
}

TEST_F(SnapshotTest, SvgFillsColourLayersAndWritesTextUpright) {
  engine::Scene* scene = buildScene();
  std::string svg = engine::renderSvg(scene);
  EXPECT_THAT(svg, testing::StartsWith("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1280\" height=\"720\""));
  // The layer: design y is flipped into SVG's downward y.
  EXPECT_THAT(svg, testing::HasSubstr("<rect transform=\"matrix(1 0 0 -1 0 720)\" width=\"200\" height=\"100\" "
                                      "fill=\"rgb(0,0,0)\" fill-opacity=\"0.588235\"/>"));
  EXPECT_THAT(svg, testing::HasSubstr(">Đăng nhập &quot;x&quot; &lt;y&gt;</text>"));
}

TEST_F(SnapshotTest, SvgDrawsSpritesAsLabelledBoxesAndLabelsAsTextButNothingHidden) {
  ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->loadCatalogue(
      R"({"frames": {"card_0.png": [100, 140], "hidden_card.png": [10, 10]}})"));
  engine::Scene* scene = engine::Scene::create();
  engine::Sprite* card = engine::Sprite::createWithSpriteFrameName("card_0.png");
  ASSERT_NE(card, nullptr);
  card->setPosition(200.f, 300.f);  // centred anchor: the box starts at (150, 230)
  scene->addChild(card);
  engine::Label* title = engine::Label::createWithTTF("Xin chào", "UTM FacebookR K&T.ttf", 30.f);
  title->setTextColor(engine::Color4B(255, 0, 0, 255));
  scene->addChild(title);
  Node* hiddenPanel = Node::create();
  hiddenPanel->setVisible(false);
  hiddenPanel->addChild(engine::Sprite::createWithSpriteFrameName("hidden_card.png"));
  hiddenPanel->addChild(engine::Label::createWithTTF("hidden text", "UTM FacebookR K&T.ttf", 30.f));
  scene->addChild(hiddenPanel, 3);
  h.runScene(scene);

  std::string svg = engine::renderSvg(scene);
  EXPECT_THAT(svg, testing::HasSubstr("<g transform=\"matrix(1 0 0 -1 150 490)\" opacity=\"1\"><rect width=\"100\" "
                                      "height=\"140\""));
  EXPECT_THAT(svg, testing::HasSubstr(">card_0.png</text></g>"));
  EXPECT_THAT(svg, testing::HasSubstr("font-size=\"30\""));
  EXPECT_THAT(svg, testing::HasSubstr("fill=\"rgb(255,0,0)\" opacity=\"1\">Xin chào</text>"));
  EXPECT_EQ(svg.find("hidden_card.png"), std::string::npos);
  EXPECT_EQ(svg.find("hidden text"), std::string::npos);
}

TEST_F(SnapshotTest, SvgOfAFadeShowsTheSceneOnScreenUnderTheCover) {
  buildScene();
  h.director()->replaceScene(engine::TransitionFade::create(0.5f, engine::Scene::create()));
  h.advance(0.1f);
  std::string svg = engine::renderSvg(h.runningScene());
  EXPECT_THAT(svg, testing::HasSubstr("Đăng nhập"));
  EXPECT_THAT(svg, testing::HasSubstr("fill-opacity=\"0.4\""));  // 40 % of the way to black
  EXPECT_THAT(h.sceneTree(), testing::StartsWith("TransitionFade pos=(0,0) size=(1280,720)\n  Scene"));
}

TEST_F(SnapshotTest, WriteSvgReportsAnUnwritablePath) {
  engine::Scene* scene = buildScene();
  EXPECT_FALSE(engine::writeSvg(scene, "/nonexistent-dir/x.svg"));
}

TEST_F(SnapshotTest, HarnessFindsNodesByNameTagAndText) {
  buildScene();
  EXPECT_EQ(h.findByName("dim"), h.findByTag(2000));
  ASSERT_NE(h.findByText("Đăng nhập \"x\" <y>"), nullptr);
  EXPECT_EQ(h.findByText("Đăng nhập \"x\" <y>")->getPositionX(), 10.f);
  EXPECT_EQ(h.findByName("none"), nullptr);
}

struct FramesCase {
  float seconds;
  int frames;
};

class HarnessFramesTest : public testing::TestWithParam<FramesCase> {};

TEST_P(HarnessFramesTest, AdvanceRunsWholeFramesRoundingUp) {
  EXPECT_EQ(EngineHarness::framesFor(GetParam().seconds), GetParam().frames);
}

INSTANTIATE_TEST_SUITE_P(Cases, HarnessFramesTest,
                         testing::Values(FramesCase{0.f, 0}, FramesCase{-1.f, 0}, FramesCase{1.f / 60.f, 1},
                                         FramesCase{0.1f, 6}, FramesCase{0.5f, 30}, FramesCase{0.51f, 31},
                                         FramesCase{4.6f, 276}, FramesCase{0.001f, 1}));

TEST_F(SnapshotTest, TapNodeHitsTheCentreOfTheNodeInWorldSpace) {
  engine::Scene* scene = buildScene();
  Node* panel = Node::create();
  panel->setPosition(300.f, 200.f);
  panel->setScale(2.f);
  scene->addChild(panel);
  Node* button = Node::create();
  button->setContentSize(engine::Size(40.f, 20.f));
  button->setAnchorPoint(Vec2(0.5f, 0.5f));
  button->setPosition(50.f, 50.f);
  panel->addChild(button);
  Vec2 at;
  auto* l = engine::EventListenerTouchOneByOne::create();
  l->onTouchBegan = [&](engine::Touch* t, engine::Event*) {
    at = t->getLocation();
    return true;
  };
  h.director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, button);
  h.tapNode(button);
  EXPECT_EQ(at, Vec2(400.f, 300.f));
}

}  // namespace
}  // namespace enginetest
