/*
 * Puts a push-message banner on a running lobby screen and checks its look, its timing and its
 * answer to bad input. One test goes in through the game event, the others that need a banner call
 * showFromGameEvent themselves, and both ways the banner is then picked out of the screen's
 * children. The timed checks read the state between calls to harness.step and harness.advance.
 * Text that is not a JSON object ends in a popup and the login scene instead.
 */
#include <string>
#include <vector>

#include "core/CJsonSerializer.h"
#include "core/GameEventId.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouch.h"
#include "engine/LayerColor.h"
#include "framework/widgets/PushInfo.h"
#include "framework/widgets/PushMessageLayer.h"

#include "SharedWidgetFixture.h"

namespace widgettest {
namespace {

// Null means no banner is up, so the same lookup serves the checks that one has appeared and that
// it has gone.
PushMessageLayer* findBanner(engine::Node* screen) {
  for (engine::Node* child : screen->getChildren()) {
    if (auto* banner = dynamic_cast<PushMessageLayer*>(child)) return banner;
  }
  return nullptr;
}

class PushMessageLayerTest : public WidgetScreenTest {
 protected:
  void SetUp() override {
    WidgetScreenTest::SetUp();
    screen = runScreen("lobby");
  }
  GameBaseLayer* screen = nullptr;
};

TEST_F(PushMessageLayerTest, GameEvent200ShowsTheBannerOverTheScreen) {
  send(GAME_EVENT_PUSH_NOTIFICATION, R"({"body": "Bảo trì lúc 23h"})");
  PushMessageLayer* banner = findBanner(screen);
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(banner->getLocalZOrder(), PushMessageLayer::Z_ORDER);
}

TEST_F(PushMessageLayerTest, RecordReading) {
  PushInfo info;
  ASSERT_TRUE(CJsonSerializer::Deserialize(
      &info, R"({"messageId": "m-1", "title": "Sự kiện", "body": "Nhận quà ngay", "data": "{\"k\":1}"})"));
  EXPECT_EQ(info.getMessageId(), "m-1");
  EXPECT_EQ(info.getTitle(), "Sự kiện");
  EXPECT_EQ(info.getBody(), "Nhận quà ngay");
  // The nested JSON stays plain text: the escaped quotes are undone, but the object inside is not
  // parsed.
  EXPECT_EQ(info.getData(), "{\"k\":1}");
  PushInfo empty;
  ASSERT_TRUE(CJsonSerializer::Deserialize(&empty, "{}"));
  EXPECT_EQ(empty.getBody(), "");
}

TEST_F(PushMessageLayerTest, BannerSlidesInStaysAndLeavesIn4_6Seconds) {
  PushMessageLayer::showFromGameEvent(screen, R"({"body": "Bảo trì lúc 23h"})");
  PushMessageLayer* banner = findBanner(screen);
  ASSERT_NE(banner, nullptr);
  // Keeps the banner alive once the screen drops it; the last two checks read it after it has lost
  // its parent.
  engine::RefPtr<PushMessageLayer> held(banner);
  EXPECT_EQ(banner->getLocalZOrder(), 100);
  EXPECT_EQ(sounds(), std::vector<std::string>{"sfx_push2.mp3"});
  engine::LayerColor* strip = banner->getBanner();
  EXPECT_EQ(strip->getFillColor(), engine::Color4B(0, 0, 0, 200));
  EXPECT_EQ(strip->getContentSize(), engine::Size(1280, 110));
  EXPECT_EQ(strip->getPosition(), engine::Vec2(0, 720));  // just above the visible area
  engine::Label* body = banner->getBodyLabel();
  EXPECT_EQ(body->getString(), "Bảo trì lúc 23h");
  EXPECT_EQ(body->getFontKind(), engine::Label::FontKind::SYSTEM);
  EXPECT_EQ(body->getFontName(), "Arial");
  EXPECT_EQ(body->getFontSize(), 28);
  EXPECT_EQ(body->getDimensions(), engine::Size(1280, 110));
  EXPECT_EQ(body->getHorizontalAlignment(), engine::TextHAlignment::CENTER);
  EXPECT_EQ(body->getVerticalAlignment(), engine::TextVAlignment::CENTER);
  EXPECT_EQ(body->getPosition(), engine::Vec2(640, 55));

  harness.step();  // the first frame counts as time zero
  // The slide takes 0.3 s and moves the layer down by the strip's height, from 0 to -110, so the
  // strip then spans 610 to 720 on the screen.
  harness.advance(0.3f);
  EXPECT_NEAR(banner->getPositionY(), -110.f, 0.01f);  // fully in view
  harness.advance(4.f);
  EXPECT_NEAR(banner->getPositionY(), -110.f, 0.01f);
  EXPECT_EQ(banner->getParent(), screen);
  // 4.5 s in, the banner is on its way out but still attached. The last 0.1 s completes 0.3 + 4 +
  // 0.3 = 4.6 s.
  harness.advance(0.2f);
  EXPECT_GT(banner->getPositionY(), -109.f);
  EXPECT_EQ(banner->getParent(), screen);
  harness.advance(0.1f);
  EXPECT_EQ(banner->getParent(), nullptr);
  EXPECT_NEAR(banner->getPositionY(), 0.f, 0.01f);
}

TEST_F(PushMessageLayerTest, EmptyBodyShowsAnEmptyBannerForTheSameTime) {
  PushMessageLayer::showFromGameEvent(screen, R"({"messageId": "7"})");
  PushMessageLayer* banner = findBanner(screen);
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(banner->getBodyLabel()->getString(), "");
  harness.step();
  harness.advance(4.5f);
  EXPECT_EQ(findBanner(screen), banner);
  harness.advance(0.1f);
  EXPECT_EQ(findBanner(screen), nullptr);
}

TEST_F(PushMessageLayerTest, TakesNoTouches) {
  int reached = 0;
  auto* listener = engine::EventListenerTouchOneByOne::create();
  listener->onTouchBegan = [&](engine::Touch*, engine::Event*) {
    ++reached;
    return true;
  };
  harness.director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, screen);
  PushMessageLayer::showFromGameEvent(screen, R"({"body": "x"})");
  // Past the 0.3 s slide, so the tap at y = 680 falls inside the strip and the screen's listener
  // must still get it.
  harness.advance(0.5f);
  harness.tap(engine::Vec2(640, 680));  // on the banner
  EXPECT_EQ(reached, 1);
}

TEST_F(PushMessageLayerTest, TextThatIsNotJsonLogsOut) {
  // Plain words, a JSON array, an empty text and an object cut short. Each round starts a new
  // lobby because the one before ended at the login scene.
  for (const char* text : {"not json", "[1]", "", "{\"body\": \"cut"}) {
    SCOPED_TRACE(text);
    loginScenes.clear();
    GameBaseLayer* current = runScreen("lobby");
    bridge.clearCalls();
    PushMessageLayer::showFromGameEvent(current, text);
    EXPECT_EQ(findBanner(current), nullptr);
    EXPECT_EQ(popupMessage(), "Có lỗi xảy ra");
    tapPopupOk();
    EXPECT_EQ(bridge.countOf("disconnectGame"), 1u);
    harness.step();
    EXPECT_EQ(loginScenes, std::vector<bool>{false});
  }
}

}  // namespace
}  // namespace widgettest
