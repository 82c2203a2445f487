// The text tree and the SVG picture of a scene, and the harness that reads them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/Button.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouch.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/ProgressTimer.h"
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
  // The size is fixed at 120 by 30 whatever the text is, so expected trees and positions do not
  // depend on any font measuring. The tree test relies on it for its "size=(120,30)".
  static TextNode* make(const std::string& text) {
    TextNode* n = createNode<TextNode>();
    n->text_ = text;
    n->setContentSize(engine::Size(120.f, 30.f));
    return n;
  }
  const char* typeName() const override { return "TextNode"; }
  std::string getSnapshotText() const override { return text_; }
  // Hands the writer the same string as getSnapshotText, at font size 24 and in the node's own
  // colour. The tree and the picture therefore show one text, and each test can check how that
  // format escapes it.
  void appendSnapshot(engine::SnapshotWriter& w) const override { w.text(this, text_, 24.f, getColor()); }

 private:
  std::string text_;
};

class SnapshotTest : public testing::Test {
 protected:
  // googletest builds a new fixture object for each test, so every test starts with a harness of
  // its own.
  EngineHarness h;

  // Builds the scene most of the basic tests share and makes it the running one. It holds a half
  // transparent layer with a text in it, and an invisible node beside the layer. Tests that add
  // nodes afterwards add them to a scene that is already running.
  engine::Scene* buildScene() {
    engine::Scene* scene = engine::Scene::create();
    auto* dim = engine::LayerColor::create(engine::Color4B(0, 0, 0, 150), 200.f, 100.f);
    dim->setName("dim");
    // The arguments after the child are its z order and its tag. The tree prints them as "z=5" and
    // "tag=2000", and the harness test looks the layer up by that tag.
    scene->addChild(dim, 5, 2000);
    // The quotes and angle brackets are there for the escaping checks: the tree must escape the
    // quotes, the SVG both.
    TextNode* title = TextNode::make("Đăng nhập \"x\" <y>");
    title->setPosition(10.f, 20.f);
    dim->addChild(title);
    Node* hidden = Node::create();
    hidden->setVisible(false);
    // Added after the layer but with z order -1, so the tree lists it before the layer. That shows
    // children are written in z order and not in the order they were added.
    scene->addChild(hidden, -1);
    h.runScene(scene);
    return scene;
  }
};

// Each level is indented by two spaces. A name, tag or z order that was not set leaves no field,
// as the Scene and TextNode lines show, while position and size appear even when they are zero. In
// the text only the quotes are escaped; the angle brackets stay as they are.
TEST_F(SnapshotTest, TreeListsTypeNameTagZPositionSizeVisibilityAndText) {
  buildScene();
  EXPECT_EQ(h.sceneTree(),
            "Scene pos=(0,0) size=(1280,720)\n"
            "  Node z=-1 pos=(0,0) size=(0,0) hidden\n"
            "  LayerColor \"dim\" tag=2000 z=5 pos=(0,0) size=(200,100)\n"
            "    TextNode pos=(10,20) size=(120,30) text=\"Đăng nhập \\\"x\\\" <y>\"\n");
}

// The layer's matrix maps (x, y) to (x, 720 - y), so the 100 high layer at the origin covers SVG
// rows 620 to 720. Its fill opacity is the alpha divided by the full value: 150 / 255 = 0.588235.
TEST_F(SnapshotTest, SvgFillsColourLayersAndWritesTextUpright) {
  engine::Scene* scene = buildScene();
  std::string svg = engine::renderSvg(scene);
  EXPECT_THAT(svg,
              testing::StartsWith("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1280\" height=\"720\""));
  // The layer: design y is flipped into SVG's downward y.
  EXPECT_THAT(svg,
              testing::HasSubstr("<rect transform=\"matrix(1 0 0 -1 0 720)\" width=\"200\" height=\"100\" "
                                 "fill=\"rgb(0,0,0)\" fill-opacity=\"0.588235\"/>"));
  // Raw angle brackets in the text would be read as markup, so the SVG must carry them as
  // entities.
  EXPECT_THAT(svg, testing::HasSubstr(">Đăng nhập &quot;x&quot; &lt;y&gt;</text>"));
}

TEST_F(SnapshotTest, SvgDrawsSpritesAsLabelledBoxesAndLabelsAsTextButNothingHidden) {
  // The catalogue gives frames a size without any image file. hidden_card.png is listed too, so
  // that its sprite is really created and its absence from the SVG can only come from the hidden
  // parent.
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
  // Only the panel is made invisible; its two children keep their own visible flag. The searches
  // at the end of the test thus prove that a hidden node takes its whole subtree out of the
  // picture.
  Node* hiddenPanel = Node::create();
  hiddenPanel->setVisible(false);
  hiddenPanel->addChild(engine::Sprite::createWithSpriteFrameName("hidden_card.png"));
  hiddenPanel->addChild(engine::Label::createWithTTF("hidden text", "UTM FacebookR K&T.ttf", 30.f));
  scene->addChild(hiddenPanel, 3);
  h.runScene(scene);

  // The box's lower edge is at y = 300 - 70 = 230, which the flip turns into 720 - 230 = 490. Its
  // left edge is 200 - 50 = 150.
  std::string svg = engine::renderSvg(scene);
  EXPECT_THAT(
      svg, testing::HasSubstr("<g transform=\"matrix(1 0 0 -1 150 490)\" opacity=\"1\"><rect width=\"100\" "
                              "height=\"140\""));
  EXPECT_THAT(svg, testing::HasSubstr(">card_0.png</text></g>"));
  EXPECT_THAT(svg, testing::HasSubstr("font-size=\"30\""));
  // The eight characters measure 15 each at size 30, which gives the 120 of textLength. The
  // baseline lies at 0.8 of the 36 high line, so 28.8 below its top. The scale of 1 means the line
  // is not squeezed.
  EXPECT_THAT(svg,
              testing::HasSubstr("fill=\"rgb(255,0,0)\" opacity=\"1\"><text transform=\"translate(0 28.8) "
                                 "scale(1 1)\" textLength=\"120\" lengthAdjust=\"spacingAndGlyphs\" "
                                 "xml:space=\"preserve\">Xin chào</text>"));
  EXPECT_EQ(svg.find("hidden_card.png"), std::string::npos);
  EXPECT_EQ(svg.find("hidden text"), std::string::npos);
}

// A label followed by another at its measured width keeps its trailing space in the picture.
TEST_F(SnapshotTest, SpacesAtTheEndOfALineAreDrawn) {
  engine::Scene* scene = engine::Scene::create();
  scene->addChild(engine::Label::createWithTTF("thẻ ", "UTM FacebookR K&T.ttf", 30.f));
  h.runScene(scene);
  // Without xml:space="preserve" an SVG viewer drops spaces at the end of a text, and whatever is
  // placed after the label at its measured width would seem to stand apart from it.
  EXPECT_THAT(engine::renderSvg(scene), testing::HasSubstr("xml:space=\"preserve\">thẻ </text>"));
}

// The literal is cut into pieces after the escapes because a hex escape takes every hex digit that
// follows. Written in one piece, "\x01b" would be a single escape that swallows the letter b, and
// c and d would be lost in the same way.
TEST_F(SnapshotTest, TextXmlCannotCarryIsShownAsAReplacementCharacter) {
  engine::Scene* scene = engine::Scene::create();
  // A control byte, a lone continuation byte, a cut character and a UTF-16 surrogate.
  scene->addChild(
      TextNode::make(std::string("a\x01"
                                 "b\x80"
                                 "c\xE1\xBA"
                                 "d\xED\xA0\x80"
                                 "Tiến")));
  h.runScene(scene);
  // Each byte that cannot be used gives one replacement character, not each broken sequence. So
  // the control byte and the lone continuation byte give one each, the cut character's two bytes
  // give two and the surrogate's three bytes give three.
  EXPECT_THAT(engine::renderSvg(scene),
              testing::HasSubstr(">a\uFFFDb\uFFFDc\uFFFD\uFFFDd\uFFFD\uFFFD\uFFFDTiến</text>"));
}

TEST_F(SnapshotTest, SvgOfAFadeShowsTheSceneOnScreenUnderTheCover) {
  buildScene();
  // The transition becomes the running scene and holds the old scene as its child. That is why the
  // text of buildScene is still in the picture and the tree starts with TransitionFade followed by
  // an indented Scene.
  h.director()->replaceScene(engine::TransitionFade::create(0.5f, engine::Scene::create()));
  // The fade spends its first half, 0.25 s, going to black. After 0.1 s the cover is at 0.1 / 0.25
  // = 0.4, still before the scenes change over.
  h.advance(0.1f);
  std::string svg = engine::renderSvg(h.runningScene());
  EXPECT_THAT(svg, testing::HasSubstr("Đăng nhập"));
  EXPECT_THAT(svg, testing::HasSubstr("fill-opacity=\"0.4\""));  // 40 % of the way to black
  EXPECT_THAT(h.sceneTree(), testing::StartsWith("TransitionFade pos=(0,0) size=(1280,720)\n  Scene"));
}

TEST_F(SnapshotTest, WriteSvgReportsAnUnwritablePath) {
  // The folder does not exist, so the file cannot be opened. The failure comes back as false, and
  // callers have to look at the result.
  engine::Scene* scene = buildScene();
  EXPECT_FALSE(engine::writeSvg(scene, "/nonexistent-dir/x.svg"));
}

// The title sits two levels below the scene, so finding it shows that the search goes down the
// whole tree. The text to look for is given raw, without the escapes that the tree and the SVG put
// in.
TEST_F(SnapshotTest, HarnessFindsNodesByNameTagAndText) {
  buildScene();
  EXPECT_EQ(h.findByName("dim"), h.findByTag(2000));
  // Stops the test here on a null result, since the next line dereferences the same lookup.
  ASSERT_NE(h.findByText("Đăng nhập \"x\" <y>"), nullptr);
  EXPECT_EQ(h.findByText("Đăng nhập \"x\" <y>")->getPositionX(), 10.f);
  EXPECT_EQ(h.findByName("none"), nullptr);
}

// A time to advance by and the number of frames, at 60 a second, that it must take.
struct FramesCase {
  float seconds;
  int frames;
};

// framesFor is static, so these cases need no harness and no scene.
class HarnessFramesTest : public testing::TestWithParam<FramesCase> {};

TEST_P(HarnessFramesTest, AdvanceRunsWholeFramesRoundingUp) {
  EXPECT_EQ(EngineHarness::framesFor(GetParam().seconds), GetParam().frames);
}

// The count is the seconds times 60, rounded up: 0.51 gives 30.6 and so 31, and 0.001 still runs
// one frame. Zero and negative times run none. The 0.1f case guards against rounding up float
// noise: the float lies slightly above a tenth, yet must give 6 and not 7.
INSTANTIATE_TEST_SUITE_P(Cases, HarnessFramesTest,
                         testing::Values(FramesCase{0.f, 0}, FramesCase{-1.f, 0}, FramesCase{1.f / 60.f, 1},
                                         FramesCase{0.1f, 6}, FramesCase{0.5f, 30}, FramesCase{0.51f, 31},
                                         FramesCase{4.6f, 276}, FramesCase{0.001f, 1}));

// The button's anchor is its centre, so its centre is at (50, 50) inside the panel. The panel
// doubles that and moves it by (300, 200), giving (300 + 100, 200 + 100) = (400, 300). A tap that
// ignored the parent's scale would land on (350, 250).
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
  // Keeps the touch's location for the check below. Returning true claims the touch for this
  // listener.
  l->onTouchBegan = [&](engine::Touch* t, engine::Event*) {
    at = t->getLocation();
    return true;
  };
  h.director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, button);
  h.tapNode(button);
  EXPECT_EQ(at, Vec2(400.f, 300.f));
}

// ---------------------------------------------------------------------------
// What a reader sees: labels as the engine lays them out, pictures by size, cards by a look.

TEST_F(SnapshotTest, LabelsWriteTheirMeasuredLinesWithTheirAlignmentInASansFont) {
  engine::Scene* scene = engine::Scene::create();
  // 30 wide at size 10 (5 a character): "aaa bbb" wraps after "aaa", each line 15 wide.
  engine::Label* label =
      engine::Label::createWithTTF("aaa bbb", "UTM FacebookR K&T.ttf", 10.f, engine::Size(30.f, 40.f),
                                   engine::TextHAlignment::RIGHT, engine::TextVAlignment::BOTTOM);
  label->setAnchorPoint(Vec2(0.f, 0.f));
  scene->addChild(label);
  h.runScene(scene);
  // The checks below expect exactly one text element for "aaa" and one for "bbb", so a different
  // wrap stops the test here with a clearer message.
  ASSERT_EQ(label->getLines().size(), 2u);
  const std::string svg = engine::renderSvg(scene);
  EXPECT_THAT(svg, testing::HasSubstr("font-family=\"DejaVu Sans Condensed"));
  // Right alignment anchors each line at its end, so both are placed at x = 30, the width of the
  // box. The y is the baseline, 0.8 of the 12 high line below its top: 16 + 9.6 = 25.6 and 28 +
  // 9.6 = 37.6. The squeeze is 15 / 16.5 = 0.909.
  EXPECT_THAT(svg, testing::HasSubstr("text-anchor=\"end\""));
  // Two lines of 12 at the bottom of the 40 high box: their tops at 16 and 28 from its top.
  // Each is 15 wide as measured; the font sets "aaa" about 16.5 wide, so it is squeezed to 15
  // (and by textLength where the viewer honours it).
  EXPECT_THAT(svg,
              testing::HasSubstr("<text transform=\"translate(30 25.6) scale(0.909 1)\" textLength=\"16.5\" "
                                 "lengthAdjust=\"spacingAndGlyphs\" xml:space=\"preserve\">aaa</text>"));
  EXPECT_THAT(svg,
              testing::HasSubstr("<text transform=\"translate(30 37.6) scale(0.909 1)\" textLength=\"16.5\" "
                                 "lengthAdjust=\"spacingAndGlyphs\" xml:space=\"preserve\">bbb</text>"));
}

TEST_F(SnapshotTest, PictureNamesAreSmallOnScreenAndOnlyOnPicturesWithoutText) {
  // One frame for each rule: a picture that is shown enlarged, one that will carry a label, and
  // one exactly as large as the 1280 by 720 screen.
  ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->loadCatalogue(
      R"({"frames": {"bg_big.png": [100, 50], "btn_named.png": [100, 50], "backdrop.png": [1280, 720]}})"));
  engine::Scene* scene = engine::Scene::create();
  scene->addChild(engine::Sprite::createWithSpriteFrameName("backdrop.png"));
  engine::Sprite* big = engine::Sprite::createWithSpriteFrameName("bg_big.png");
  big->setScale(4.f);
  scene->addChild(big);
  engine::Sprite* named = engine::Sprite::createWithSpriteFrameName("btn_named.png");
  // The label child is what makes this picture count as having text, so its file name is left out
  // and the label stands for it.
  named->addChild(engine::Label::createWithTTF("Chơi", "UTM FacebookR K&T.ttf", 20.f));
  scene->addChild(named);
  h.runScene(scene);
  const std::string svg = engine::renderSvg(scene);
  // Scaled by 4, the name is drawn at a quarter of the size in the picture's space: 9 on screen.
  EXPECT_THAT(svg, testing::HasSubstr("scale(0.25 -0.25)\" x=\"2\" y=\"9\""));
  // The font size stays 9 in the markup; the quarter scale in front of it cancels the sprite's
  // scale of 4. The negative y scale turns the text upright again, since the picture's own space
  // has y going up.
  EXPECT_THAT(svg, testing::HasSubstr("font-size=\"9\" fill=\"#1a1a1a\">bg_big.png</text>"));
  EXPECT_EQ(svg.find(">btn_named.png<"), std::string::npos);
  EXPECT_THAT(svg, testing::HasSubstr(">Chơi</text>"));
  // The screen's backdrop would write its name into every corner button's corner.
  EXPECT_EQ(svg.find(">backdrop.png<"), std::string::npos);
}

// Both sprites have the same size and position, so their names would fall on the same spot. The
// first name starts at the top of the 50 high box and the next one 10 lower, at 40, because y goes
// up in this space.
TEST_F(SnapshotTest, NamesOfPicturesStackedOnOneCornerTakeALineEach) {
  ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->loadCatalogue(
      R"({"frames": {"frame.png": [100, 50], "avatar.png": [100, 50]}})"));
  engine::Scene* scene = engine::Scene::create();
  scene->addChild(engine::Sprite::createWithSpriteFrameName("frame.png"));
  scene->addChild(engine::Sprite::createWithSpriteFrameName("avatar.png"));
  h.runScene(scene);
  const std::string svg = engine::renderSvg(scene);
  EXPECT_THAT(svg, testing::HasSubstr("translate(0 50) scale(1 -1)\" x=\"2\" y=\"9\" font-family"));
  EXPECT_THAT(svg, testing::HasSubstr("translate(0 40) scale(1 -1)\" x=\"2\" y=\"9\" font-family"));
  EXPECT_THAT(svg, testing::HasSubstr(">avatar.png</text>"));
}

TEST_F(SnapshotTest, AnInstalledLookDrawsCardFacesWithTheirCornerAndBacksAsBacks) {
  ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->loadCatalogue(
      R"({"frames": {"face.png": [100, 140], "back.png": [70, 100], "other.png": [10, 10]}})"));
  // The look receives the picture's name and fills in the face to draw. Returning false declines
  // the picture, which is then drawn like any picture without a look.
  engine::SnapshotWriter::setPictureLook([](const std::string& name, engine::PictureFace& face) {
    if (name == "back.png") face.kind = engine::PictureFace::Kind::BACK;
    if (name == "face.png") {
      face.corner = {"9", "♦"};
      face.ink = engine::Color3B(200, 0, 0);
    }
    return name != "other.png";
  });
  engine::Scene* scene = engine::Scene::create();
  for (const char* name : {"face.png", "back.png", "other.png"})
    scene->addChild(engine::Sprite::createWithSpriteFrameName(name));
  h.runScene(scene);
  const std::string svg = engine::renderSvg(scene);
  // The look is set on the class and not on a writer, so it would stay in force for later tests.
  // It is removed as soon as the SVG is rendered, before the checks.
  engine::SnapshotWriter::setPictureLook(nullptr);
  EXPECT_THAT(svg,
              testing::HasSubstr("fill=\"rgb(200,0,0)\"><text x=\"20\" y=\"23.55\">9</text><text x=\"20\" "
                                 "y=\"45.4\">♦</text></g>"));
  // A picture drawn by the look no longer gets its file name written on it.
  EXPECT_EQ(svg.find("face.png"), std::string::npos);
  EXPECT_EQ(svg.find("back.png"), std::string::npos);
  EXPECT_THAT(svg, testing::HasSubstr("stroke=\"#9fc0ea\""));  // the back's pattern
  // A picture too small for its name gets none; the look declined it, so it is a plain box.
  EXPECT_EQ(svg.find("other.png"), std::string::npos);
  EXPECT_THAT(svg, testing::HasSubstr("<rect width=\"10\" height=\"10\" fill=\"rgb(255,255,255)\""));
}

TEST_F(SnapshotTest, ProgressTimersDrawARingOrABarOutlineWithTheirPercentage) {
  ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->loadCatalogue(
      R"({"frames": {"ring.png": [100, 100], "bar.png": [200, 20]}})"));
  engine::Scene* scene = engine::Scene::create();
  engine::ProgressTimer* ring =
      engine::ProgressTimer::create(engine::Sprite::createWithSpriteFrameName("ring.png"));
  // No type is set on this timer, so it is drawn in the default way, as a ring.
  ring->setPercentage(25.f);
  scene->addChild(ring);
  engine::ProgressTimer* bar =
      engine::ProgressTimer::create(engine::Sprite::createWithSpriteFrameName("bar.png"));
  bar->setType(engine::ProgressTimer::Type::BAR);
  // The midpoint on the left edge and a change rate along x alone make the bar grow from left to
  // right at its full height: 40 % of 200 is the 80 wide inner box.
  bar->setMidpoint(Vec2(0.f, 0.5f));
  bar->setBarChangeRate(Vec2(1.f, 0.f));
  bar->setPercentage(40.f);
  scene->addChild(bar);
  h.runScene(scene);
  const std::string svg = engine::renderSvg(scene);
  // The ring: its outline, and a quarter arc from twelve o'clock to three, clockwise.
  EXPECT_THAT(svg, testing::HasSubstr("<circle cx=\"50\" cy=\"50\" r=\"48\" fill=\"none\""));
  // The circle's radius is 48 around (50, 50). With y going up, (50, 98) is its top and (98, 50)
  // its right side. The sweep flag is 0 because the flipped space also reverses the sense of
  // rotation; a quarter is less than half a turn, so the large arc flag is 0 too.
  EXPECT_THAT(svg, testing::HasSubstr("<path d=\"M50 98 A48 48 0 0 0 98 50\""));
  EXPECT_THAT(svg, testing::HasSubstr(">25%</text>"));
  // The bar: the whole outline and the shown 40 % from the left.
  EXPECT_THAT(svg, testing::HasSubstr("<rect width=\"200\" height=\"20\" fill=\"none\""));
  EXPECT_THAT(svg, testing::HasSubstr("<rect x=\"0\" y=\"0\" width=\"80\" height=\"20\""));
  EXPECT_THAT(svg, testing::HasSubstr(">40%</text>"));
}

TEST_F(SnapshotTest, ButtonsShowTheirLabelAndAPressedOrDisabledTint) {
  ASSERT_TRUE(
      engine::SpriteFrameCache::getInstance()->loadCatalogue(R"({"frames": {"btn.png": [100, 40]}})"));
  engine::Scene* scene = engine::Scene::create();
  engine::ui::Button* button =
      engine::ui::Button::create("btn.png", "", "", engine::ui::TextureResType::PLIST);
  ASSERT_NE(button, nullptr);
  button->setTitleText("Đồng ý");
  button->setPosition(200.f, 200.f);
  scene->addChild(button);
  h.runScene(scene);
  std::string svg = engine::renderSvg(scene);
  EXPECT_THAT(svg, testing::HasSubstr(">Đồng ý</text>"));
  EXPECT_EQ(svg.find(">btn.png<"), std::string::npos);  // it has a label of its own
  EXPECT_THAT(svg, testing::HasSubstr("fill=\"rgb(255,255,255)\" fill-opacity=\"0.25\""));
  // The finger stays down while the next line renders, since the pressed tint shows only during
  // the touch.
  h.touchDown(Vec2(200.f, 200.f));
  EXPECT_THAT(engine::renderSvg(scene), testing::HasSubstr("fill=\"rgb(140,140,140)\" fill-opacity=\"0.6\""));
  // The touch ends before the button is disabled, so the last picture shows the disabled state
  // alone. That state differs from the pressed one by a darker grey and by an opacity on the whole
  // group.
  h.touchUp(Vec2(200.f, 200.f));
  button->setEnabled(false);
  svg = engine::renderSvg(scene);
  EXPECT_THAT(
      svg, testing::HasSubstr("opacity=\"0.6\"><rect width=\"100\" height=\"40\" fill=\"rgb(110,110,110)\""));
}

}  // namespace
}  // namespace enginetest
