// The mission records: the reading rule with its defaults, the split into premium and
// chip missions, the lifetime on the wall clock, and a completed mission marking its rows.
#include <gtest/gtest.h>

#include "account/Mission.h"
#include "account/MissionComplete.h"
#include "core/CJsonSerializer.h"
#include "engine/Clock.h"

namespace {

// Fixes the wall clock for each test, as a mission list measures its lifetime from that clock.
class MissionRecordsTest : public ::testing::Test {
 protected:
  // With a fixed start, the age of a list depends only on the steps a test makes itself.
  void SetUp() override { engine::WallClock::setNowForTesting(1700000000); }
  // The clock is global, so it is reset here to keep the fixed time from reaching tests outside
  // this fixture.
  void TearDown() override { engine::WallClock::reset(); }
};

TEST_F(MissionRecordsTest, AnEmptyItemTakesTheDefaults) {
  MissionItem item;
  // An empty object is a successful read: every key is optional and falls back to a default.
  ASSERT_TRUE(CJsonSerializer::Deserialize(&item, "{}"));
  EXPECT_EQ(item.getId(), 0);
  EXPECT_EQ(item.getStatus(), 0);
  EXPECT_EQ(item.getName(), "");
  // The default type is 1, not 0. That is why the button check below is true: type 1 has an
  // execute button, while type 0 has none.
  EXPECT_EQ(item.getMissionType(), 1);
  EXPECT_EQ(item.getAwardPrice(), 0);
  EXPECT_EQ(item.getMoneyType(), 0);
  EXPECT_FALSE(item.isDone());
  EXPECT_EQ(item.getCompleteTime(), 0u);
  EXPECT_FALSE(item.isVipMission());
  EXPECT_TRUE(item.isShowExecuteButton());
}

TEST_F(MissionRecordsTest, EveryKeyIsRead) {
  MissionItem item;
  ASSERT_TRUE(CJsonSerializer::Deserialize(&item, R"({"id":12,"status":2,"name":"Nạp thẻ","type":2,
      "awardPrice":5000,"moneyType":1,"isDone":true,"completeTime":1699999999000})"));
  EXPECT_EQ(item.getId(), 12);
  EXPECT_EQ(item.getStatus(), 2);
  EXPECT_EQ(item.getName(), "Nạp thẻ");
  EXPECT_EQ(item.getMissionType(), 2);
  EXPECT_EQ(item.getAwardPrice(), 5000);
  // Premium follows from "moneyType" being 1; no separate key says so.
  EXPECT_TRUE(item.isVipMission());
  EXPECT_TRUE(item.isDone());
  // The value is far above the 32-bit limit of 4294967295, so this fails if the field or the
  // parser narrows it.
  EXPECT_EQ(item.getCompleteTime(), 1699999999000u);
}

TEST_F(MissionRecordsTest, OnlySomeTypesHaveAnExecuteButton) {
  // Types 1 to 3 and 8 to 10 have a button. The others cover the gap 4 to 7 and the values just
  // outside the range: -1, 0 and 11.
  const struct {
    int type;
    bool button;
  } cases[] = {{1, true},  {2, true},  {3, true},  {8, true},  {9, true},   {10, true}, {0, false},
               {4, false}, {5, false}, {6, false}, {7, false}, {11, false}, {-1, false}};
  for (const auto& c : cases) {
    MissionItem item;
    const std::string text = R"({"type":)" + std::to_string(c.type) + "}";
    ASSERT_TRUE(CJsonSerializer::Deserialize(&item, text.c_str()));
    EXPECT_EQ(item.isShowExecuteButton(), c.button) << c.type;
  }
}

TEST_F(MissionRecordsTest, TheListSplitsIntoPremiumAndChipMissionsInArrivalOrder) {
  Mission mission;
  // Money type 1 goes to the premium list. Type 0, a missing type (id 3) and the other value 2 (id
  // 5) go to the chip list, so a row with an odd type is still kept.
  ASSERT_TRUE(CJsonSerializer::Deserialize(&mission, R"({"listMission":[
      {"id":1,"moneyType":0},{"id":2,"moneyType":1},{"id":3},{"id":4,"moneyType":1},{"id":5,"moneyType":2}]})"));
  ASSERT_EQ(mission.getListVipMission().size(), 2u);
  // The checks go by index, as each list must keep the order in which its rows arrived: 2, 4 and
  // 1, 3, 5.
  EXPECT_EQ(mission.getListVipMission()[0]->getId(), 2);
  EXPECT_EQ(mission.getListVipMission()[1]->getId(), 4);
  ASSERT_EQ(mission.getListMission().size(), 3u);
  EXPECT_EQ(mission.getListMission()[0]->getId(), 1);
  EXPECT_EQ(mission.getListMission()[1]->getId(), 3);
  EXPECT_EQ(mission.getListMission()[2]->getId(), 5);
}

TEST_F(MissionRecordsTest, AListThatIsNoArrayReadsAsNoMissions) {
  // A missing key, a null and an object in place of the array are all tolerated as an empty list,
  // unlike a wrong type inside a row, which fails the read.
  for (const char* text : {"{}", R"({"listMission":null})", R"({"listMission":{"id":1}})"}) {
    Mission mission;
    ASSERT_TRUE(CJsonSerializer::Deserialize(&mission, text)) << text;
    EXPECT_TRUE(mission.getListVipMission().empty()) << text;
    EXPECT_TRUE(mission.getListMission().empty()) << text;
  }
}

TEST_F(MissionRecordsTest, AWrongTypeFailsTheRead) {
  Mission mission;
  // One bad row fails the whole read, even though the row before it is good, so callers must check
  // the result before using the list.
  EXPECT_FALSE(CJsonSerializer::Deserialize(&mission, R"({"listMission":[{"id":1},{"id":"two"}]})"));
  MissionComplete notice;
  EXPECT_FALSE(CJsonSerializer::Deserialize(&notice, R"({"missionId":[3]})"));
  EXPECT_FALSE(CJsonSerializer::Deserialize(&notice, "not json"));
}

TEST_F(MissionRecordsTest, TheListGoesOutOfDateAfterItsScheduleTime) {
  // Without "scheduleTime" the lifetime is 300 s. Both lists are read at the same clock time, so
  // the steps below age them together.
  Mission byDefault;
  ASSERT_TRUE(CJsonSerializer::Deserialize(&byDefault, "{}"));
  Mission shortLived;
  ASSERT_TRUE(CJsonSerializer::Deserialize(&shortLived, R"({"scheduleTime":60})"));
  // At 59 s the short list is still fresh; one more second reaches 60 and it is out of date, so
  // the comparison includes the limit.
  engine::WallClock::advanceForTesting(59);
  EXPECT_FALSE(shortLived.isOutOfDate());
  engine::WallClock::advanceForTesting(1);
  EXPECT_TRUE(shortLived.isOutOfDate());
  // 59 + 1 + 239 makes 299 s in all, the last second in which the default lifetime still holds.
  engine::WallClock::advanceForTesting(239);
  EXPECT_FALSE(byDefault.isOutOfDate());  // 299 s
  engine::WallClock::advanceForTesting(1);
  EXPECT_TRUE(byDefault.isOutOfDate());  // 300 s
}

TEST_F(MissionRecordsTest, AForcedListIsOutOfDateAtOnce) {
  Mission mission;
  // An hour's lifetime on a clock that does not move leaves forceOutOfDate() as the only possible
  // cause of the change.
  ASSERT_TRUE(CJsonSerializer::Deserialize(&mission, R"({"scheduleTime":3600})"));
  EXPECT_FALSE(mission.isOutOfDate());
  mission.forceOutOfDate();
  EXPECT_TRUE(mission.isOutOfDate());
}

TEST_F(MissionRecordsTest, ACompletedMissionMarksEveryRowWithItsId) {
  Mission mission;
  // Id 7 appears once in each list, after the split as premium index 0 and chip index 1, with id 8
  // between them as the row that must stay undone.
  ASSERT_TRUE(CJsonSerializer::Deserialize(&mission, R"({"listMission":[
      {"id":7,"moneyType":1},{"id":8},{"id":7}]})"));
  MissionComplete notice;
  ASSERT_TRUE(CJsonSerializer::Deserialize(&notice, R"({"missionId":7})"));
  // Marking does not stop at the first match and covers both lists.
  mission.updateCompleteMission(&notice);
  EXPECT_TRUE(mission.getListVipMission()[0]->isDone());
  EXPECT_FALSE(mission.getListMission()[0]->isDone());
  EXPECT_TRUE(mission.getListMission()[1]->isDone());
}

TEST_F(MissionRecordsTest, ANoticeTakesItsDefaults) {
  MissionComplete notice;
  ASSERT_TRUE(CJsonSerializer::Deserialize(&notice, "{}"));
  // The missing id is -1, while a mission row without an id reads as 0, so a notice without an id
  // does not match such a row by accident.
  EXPECT_EQ(notice.getMissionId(), -1);
  EXPECT_EQ(notice.getTitle(), "");
  EXPECT_EQ(notice.getMessage(), "");
  EXPECT_EQ(notice.getMissionType(), 1);
  EXPECT_EQ(notice.getAwardPrice(), 0);
  EXPECT_EQ(notice.getMoneyType(), 0);
  // The same object is read a second time, so the values from the text must replace the defaults
  // set by the first read.
  ASSERT_TRUE(
      CJsonSerializer::Deserialize(&notice, R"({"missionId":4,"title":"Chúc mừng","msg":"Bạn nhận được",
      "missionType":2,"awardPrice":1500,"moneyType":1})"));
  EXPECT_EQ(notice.getMissionId(), 4);
  EXPECT_EQ(notice.getTitle(), "Chúc mừng");
  EXPECT_EQ(notice.getMessage(), "Bạn nhận được");
  EXPECT_EQ(notice.getMissionType(), 2);
  EXPECT_EQ(notice.getAwardPrice(), 1500);
  EXPECT_EQ(notice.getMoneyType(), 1);
}

}  // namespace
