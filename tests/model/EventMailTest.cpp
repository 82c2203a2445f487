/*
 * Checks that event lists and inbox messages are read from JSON with the right defaults, and that
 * an event list goes out of date after its lifetime. The event test runs on a wall clock pinned by
 * its fixture, so time moves only when the test advances it. The message test needs no clock and
 * walks through a table of texts.
 */
#include <gtest/gtest.h>

#include "ModelTestUtil.h"
#include "engine/Clock.h"
#include "model/EventConfig.h"
#include "model/Message.h"

namespace {

// The clock is set through static calls and so is shared by the whole process; without the reset
// in TearDown, later tests would still see the pinned time.
class EventConfigTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::WallClock::setNowForTesting(5000); }
  void TearDown() override { engine::WallClock::reset(); }
};

TEST_F(EventConfigTest, ReadsEventsAndLifetime) {
  auto events = modeltest::read<EventConfig>(R"({"listEvents": [
      {"id": 4, "name": "Nạp thẻ", "eventType": 2, "imageLink": "http://e/1.png", "extraInfo": "http://go"},
      {"name": "no type"}]})");
  ASSERT_EQ(events->getListEvents().size(), 2u);
  EventItem* first = events->getListEvents()[0];
  EXPECT_EQ(first->getId(), 4);
  EXPECT_EQ(first->getName(), "Nạp thẻ");
  EXPECT_EQ(first->getEventType(), 2);
  EXPECT_EQ(first->getImageLink(), "http://e/1.png");
  EXPECT_EQ(first->getExtraInfo(), "http://go");
  EventItem* second = events->getListEvents()[1];
  EXPECT_EQ(second->getId(), 0) << "id defaults to 0 here";
  EXPECT_EQ(second->getEventType(), 0);
  // The list was read at 5000. After 1799 s it is still valid, and one second more reaches 1800,
  // so the limit itself already counts as out of date.
  engine::WallClock::advanceForTesting(1799);
  EXPECT_FALSE(events->isOutOfDate());
  engine::WallClock::advanceForTesting(1);
  EXPECT_TRUE(events->isOutOfDate()) << "1800 s by default";

  // The clock stands at 6800 when this list is read. Its 10 s count from the read; counted from
  // 5000 it would be out of date at once.
  auto shortLived = modeltest::read<EventConfig>(R"({"scheduleTime": 10})");
  EXPECT_FALSE(shortLived->isOutOfDate());
  engine::WallClock::advanceForTesting(10);
  EXPECT_TRUE(shortLived->isOutOfDate());
}

TEST(MessageTest, ReadsInboxMessages) {
  struct Case {
    const char* json;
    const char* id;
    int type, contentType;
    bool read;
    uint64_t createTime;
  };
  // An absent contentType gives -1 but a null one gives 0, and a null _id becomes empty text. The
  // createTime of 1500000000000 does not fit in 32 bits, so it also checks that the field is read
  // at full width.
  const Case cases[] = {
      {R"({"_id": "m1", "title": "Chào", "msgType": 2, "typeName": "Hệ thống", "contentType": 1,
          "content": "<b>x</b>", "isRead": true, "availableTime": 1, "expireTime": 2, "createTime": 1500000000000})",
       "m1", 2, 1, true, 1500000000000u},
      {"{}", "", -1, -1, false, 0},
      {R"({"_id": null, "contentType": null})", "", -1, 0, false, 0},
  };
  for (const Case& c : cases) {
    auto m = modeltest::read<Message>(c.json);
    EXPECT_EQ(m->getId(), c.id) << c.json;
    EXPECT_EQ(m->getType(), c.type) << c.json;
    EXPECT_EQ(m->getContentType(), c.contentType) << c.json;
    EXPECT_EQ(m->isRead(), c.read) << c.json;
    EXPECT_EQ(m->getCreateTime(), c.createTime) << c.json;
  }
  auto m = modeltest::read<Message>(R"({"title": "t"})");
  m->setIsRead(true);
  EXPECT_TRUE(m->isRead());
}

}  // namespace
