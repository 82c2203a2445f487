/*
 * Checks the event bus between the native side and the screens, along with the picture and
 * device-info entry points. Broadcasts go out as a custom event of the director's dispatcher;
 * while the bus is held they are queued, and releasing it replays the queue in arrival order. Most
 * tests register a recording listener and compare the exact sequence seen, some with a handler
 * that holds, releases or broadcasts in the middle of a replay. The bus state is static, so the
 * fixture resets it on both sides of every test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CommonFunction.h"
#include "core/DeviceInfo.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "support/PictureFixtures.h"

namespace {

// What a listener saw: the id and the text ("<null>" for none).
struct Seen {
  int id;
  std::string text;
  bool operator==(const Seen& o) const { return id == o.id && text == o.text; }
};

class CommonFunctionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Director::getInstance()->reset();
    CommonFunction::resetForTesting();
  }
  void TearDown() override {
    engine::Director::getInstance()->reset();
    CommonFunction::resetForTesting();
    engine::TextureCache::getInstance()->removeAllTextures();
    engine::AutoreleasePool::drain();
  }

  // Adds a listener of the bus; `react` runs after the event is recorded.
  void listen(std::function<void(const GameEventData&)> react = nullptr) {
    engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        CommonFunction::GLOBAL_GAME_EVENT, [this, react](engine::EventCustom* event) {
          auto* data = static_cast<GameEventData*>(event->getUserData());
          seen.push_back({data->eventId, data->text ? data->text : "<null>"});
          if (react) react(*data);
        });
  }

  std::vector<Seen> seen;
};

TEST_F(CommonFunctionTest, EventsAreHeldFromLoadAndReleasedInArrivalOrder) {
  listen();
  // After a reset the bus starts out held, so anything sent before the first release is queued
  // rather than lost.
  EXPECT_TRUE(CommonFunction::isPending());
  CommonFunction::SendBroadCastGameEvent(60, "{\"a\":1}");
  CommonFunction::SendBroadCastGameEvent(-1, "{\"error\":\"x\"}");
  // A null text is legal and must survive the queue as null.
  CommonFunction::SendBroadCastGameEvent(5, nullptr);
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(CommonFunction::pendingEventCount(), 3u);

  CommonFunction::SetEventReceiveState(false);
  EXPECT_EQ(seen, (std::vector<Seen>{{60, "{\"a\":1}"}, {-1, "{\"error\":\"x\"}"}, {5, "<null>"}}));
  EXPECT_EQ(CommonFunction::pendingEventCount(), 0u);
}

TEST_F(CommonFunctionTest, WhileReleasedEventsAreDispatchedAtOnceWithACopyOfTheText) {
  listen();
  CommonFunction::SetEventReceiveState(false);
  std::string text = "hello";
  CommonFunction::SendBroadCastGameEvent(17, text.c_str());
  text = "changed";
  EXPECT_EQ(seen, (std::vector<Seen>{{17, "hello"}}));
}

// The second release finds the bus already released and the queue empty, and must do nothing.
TEST_F(CommonFunctionTest, ReleaseWithEmptyQueueDispatchesNothing) {
  listen();
  CommonFunction::SetEventReceiveState(false);
  CommonFunction::SetEventReceiveState(false);
  EXPECT_TRUE(seen.empty());
}

// A release takes the events queued so far as a batch and finishes it, even if a handler holds the
// bus halfway. Events 3 and 4 are therefore still delivered after the hold set by event 2, while
// 10 and 11 form a new queue for the next release.
TEST_F(CommonFunctionTest, HoldDuringReplayKeepsLaterEventsForTheNextRelease) {
  // The second taken event starts a scene change (holds events) and raises two more.
  listen([](const GameEventData& e) {
    if (e.eventId == 2) {
      CommonFunction::SetEventReceiveState(true);
      CommonFunction::SendBroadCastGameEvent(10, "late-1");
      CommonFunction::SendBroadCastGameEvent(11, "late-2");
    }
  });
  for (int id = 1; id <= 4; ++id) CommonFunction::SendBroadCastGameEvent(id, nullptr);
  CommonFunction::SetEventReceiveState(false);
  // Every taken event is delivered; the late ones wait.
  EXPECT_EQ(seen, (std::vector<Seen>{{1, "<null>"}, {2, "<null>"}, {3, "<null>"}, {4, "<null>"}}));
  EXPECT_TRUE(CommonFunction::isPending());
  EXPECT_EQ(CommonFunction::pendingEventCount(), 2u);

  seen.clear();
  CommonFunction::SetEventReceiveState(false);
  EXPECT_EQ(seen, (std::vector<Seen>{{10, "late-1"}, {11, "late-2"}}));
}

// The nested release must not overtake the batch being replayed: 2 arrived before 9, so it is
// delivered before 9 although 9 was released from inside the handler of 1. Nothing may be
// delivered twice either.
TEST_F(CommonFunctionTest, ReleaseInsideAReplayKeepsArrivalOrderAndDeliversOnce) {
  // A handler holds, raises an event, and releases again (a popup screen added and
  // entered while the queue is replayed).
  listen([](const GameEventData& e) {
    if (e.eventId == 1) {
      CommonFunction::SetEventReceiveState(true);
      CommonFunction::SendBroadCastGameEvent(9, nullptr);
      CommonFunction::SetEventReceiveState(false);
    }
  });
  CommonFunction::SendBroadCastGameEvent(1, nullptr);
  CommonFunction::SendBroadCastGameEvent(2, nullptr);
  CommonFunction::SetEventReceiveState(false);
  EXPECT_EQ(seen, (std::vector<Seen>{{1, "<null>"}, {2, "<null>"}, {9, "<null>"}}));
  EXPECT_EQ(CommonFunction::pendingEventCount(), 0u);
}

// A broadcast made from a handler is dispatched inside the outer one. The reaction answers only to
// -1, so the nested 56 does not set off another round.
TEST_F(CommonFunctionTest, BroadcastFromAHandlerIsReentrant) {
  listen([](const GameEventData& e) {
    if (e.eventId == -1) CommonFunction::SendBroadCastGameEvent(56, "nested");
  });
  CommonFunction::SetEventReceiveState(false);
  CommonFunction::SendBroadCastGameEvent(-1, "outer");
  EXPECT_EQ(seen, (std::vector<Seen>{{-1, "outer"}, {56, "nested"}}));
}

TEST_F(CommonFunctionTest, PushedImageReplacesTheCachedPictureAndAnnouncesEachTime) {
  listen();
  CommonFunction::SetEventReceiveState(false);
  // The cache key is the last path segment without the query, "banner.png", while the announcement
  // carries the full link.
  const char* url = "http://img.example/events/banner.png?v=2";
  // Two widths under one link show that the second push replaces the cached texture, and that each
  // push is announced with event 80.
  for (int width : {4, 6}) {
    engine::RefPtr<engine::Image> image(new engine::Image());
    // The RefPtr holds its own reference, so the one from creation is given up here and the
    // picture is freed when the pointer goes out of scope.
    image->release();
    ASSERT_TRUE(image->initWithImageData(testing_support::makeRgbaPng(width, 2)));
    CommonFunction::PushImageData(image.get(), url);
    engine::Texture2D* cached = engine::TextureCache::getInstance()->getTextureForKey("banner.png");
    ASSERT_NE(cached, nullptr);
    EXPECT_EQ(cached->getPixelsWide(), width);
  }
  EXPECT_EQ(seen, (std::vector<Seen>{{80, url}, {80, url}}));
}

// A picture that failed to decode, a null picture and a null link each raise event 81 instead of
// 80. None of them may touch the 4-pixel-wide texture cached by the good push.
TEST_F(CommonFunctionTest, UndecodedImageOrMissingLinkIsAFailureThatKeepsTheCachedPicture) {
  listen();
  CommonFunction::SetEventReceiveState(false);
  const char* url = "http://img.example/banner.png";
  engine::RefPtr<engine::Image> good(new engine::Image());
  good->release();
  ASSERT_TRUE(good->initWithImageData(testing_support::makeRgbaPng(4, 2)));
  CommonFunction::PushImageData(good.get(), url);

  engine::RefPtr<engine::Image> broken(new engine::Image());
  broken->release();
  const uint8_t garbage[] = {1, 2, 3, 4};
  EXPECT_FALSE(broken->initWithImageData(garbage, sizeof garbage));
  CommonFunction::PushImageData(broken.get(), url);
  CommonFunction::PushImageData(nullptr, url);
  CommonFunction::PushImageData(good.get(), nullptr);

  EXPECT_EQ(seen, (std::vector<Seen>{{80, url}, {81, url}, {81, url}, {81, "<null>"}}));
  engine::Texture2D* cached = engine::TextureCache::getInstance()->getTextureForKey("banner.png");
  ASSERT_NE(cached, nullptr);
  EXPECT_EQ(cached->getPixelsWide(), 4);
}

TEST_F(CommonFunctionTest, DeviceInfoThatParsesReachesTheReceiverAndGarbageIsDropped) {
  std::vector<std::string> received;
  // The receiver takes ownership of the record and has to delete it.
  CommonFunction::setDeviceInfoReceiver([&](DeviceInfo* info) {
    received.push_back(info->deviceName);
    delete info;
  });
  CommonFunction::updateDeviceInfo("{\"deviceName\":\"Pixel\"}");
  // Text that does not parse and a null pointer are both dropped without calling the receiver.
  CommonFunction::updateDeviceInfo("not json");
  CommonFunction::updateDeviceInfo(nullptr);
  EXPECT_EQ(received, (std::vector<std::string>{"Pixel"}));
}

}  // namespace
