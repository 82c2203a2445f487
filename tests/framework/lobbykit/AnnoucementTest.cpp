// The announcement record of the lobbies' ticker.
#include <gtest/gtest.h>
#include <json/json.h>

#include "engine/Clock.h"
#include "framework/lobbykit/Annoucement.h"

namespace {

// Text that does not parse fails the test and is printed, but the function still returns v, so the
// caller carries on.
Json::Value parse(const std::string& text) {
  Json::Value v;
  Json::CharReaderBuilder b;
  std::string errors;
  std::unique_ptr<Json::CharReader> r(b.newCharReader());
  EXPECT_TRUE(r->parse(text.data(), text.data() + text.size(), &v, &errors)) << text;
  return v;
}

TEST(AnnoucementTest, ReadsItsItemsAndLifetime) {
  // The clock is pinned so that the age of a record depends on the test alone.
  engine::WallClock::setNowForTesting(1700000000);
  struct Case {
    const char* json;
    size_t items;
    uint64_t scheduleTime;
    bool outOfDate;
  } cases[] = {
      {R"({"listAnnoucements":[{"content":"A","priority":3},{"content":"B"}]})", 2, 300, false},
      {R"({"scheduleTime":0,"listAnnoucements":[{"content":"A"}]})", 1, 0, true},
      {R"({"scheduleTime":60,"listAnnoucements":"not a list"})", 0, 60, false},
      {R"({"listAnnoucements":null})", 0, 300, false},
  };
  // The table shows that a missing scheduleTime reads as 300, that 0 is out of date at once, and
  // that a list which is null or not an array gives no items.
  for (const Case& c : cases) {
    Annoucement record;
    Json::Value root = parse(c.json);
    record.Deserialize(root);
    EXPECT_EQ(record.getListItems().size(), c.items) << c.json;
    EXPECT_EQ(record.getScheduleTime(), c.scheduleTime) << c.json;
    EXPECT_EQ(record.isOutOfDate(), c.outOfDate) << c.json;
  }
  Annoucement record;
  Json::Value root = parse(R"({"listAnnoucements":[{"content":"Xin chào","priority":3}]})");
  record.Deserialize(root);
  EXPECT_EQ(record.getListItems()[0]->getContent(), "Xin chào");
  // Exactly 300 seconds after reading, the age equals the default lifetime, and that already
  // counts as out of date.
  engine::WallClock::setNowForTesting(1700000000 + 300);
  EXPECT_TRUE(record.isOutOfDate());
}

}  // namespace
