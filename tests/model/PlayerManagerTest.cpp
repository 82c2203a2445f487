/*
 * Checks how the seats of a table are read from JSON and arranged for the local player.
 * reSynchronize takes the text and the local player's id, replaces the seats and rotates them so
 * that the local seat comes first; when it fails it returns false and the earlier seats stay. The
 * tests build their texts with seatsJson and compare the order through seatIds, and both write an
 * empty seat as 0.
 */
#include "model/PlayerManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ModelTestUtil.h"

namespace {

// "listPlayers" text of seats given as player ids; 0 is an empty seat without a profile.
std::string seatsJson(const std::vector<int>& ids, int ownerId = -100) {
  // The default owner id of -100 matches no id in these tests, so no seat is marked as owner
  // unless the caller names one.
  std::string text = R"({"listPlayers": [)";
  for (size_t i = 0; i < ids.size(); ++i) {
    if (i) text += ",";
    if (ids[i] == 0) {
      text += R"({"state": -1})";
    } else {
      text += R"({"state": 1, "isRoomOwner": )" + std::string(ids[i] == ownerId ? "true" : "false") +
              R"(, "userInfo": {"playerId": )" + std::to_string(ids[i]) + "}}";
    }
  }
  return text + "]}";
}

std::vector<int> seatIds(PlayerManager& manager) {
  std::vector<int> ids;
  for (PlayerInfo* seat : manager.getListPlayers()) {
    // An empty seat has no profile to ask, so it is reported as 0; test players therefore need ids
    // other than 0.
    ids.push_back(seat->getUserProfile() ? seat->getUserProfile()->getPlayerId() : 0);
  }
  return ids;
}

struct RotationCase {
  std::vector<int> server;
  int me;
  std::vector<int> shown;
};

void PrintTo(const RotationCase& c, std::ostream* os) {
  *os << modeltest::label(c.server) << "_me_" << c.me;
}

class RotationTest : public ::testing::TestWithParam<RotationCase> {};

TEST_P(RotationTest, LocalSeatFirstOthersInCyclicOrder) {
  const RotationCase& c = GetParam();
  PlayerManager manager;
  ASSERT_TRUE(manager.reSynchronize(seatsJson(c.server).c_str(), c.me));
  EXPECT_EQ(seatIds(manager), c.shown);
}

// With {11, 12, 7, 13} and me = 7, the seats from index 2 on come first, 7 and 13, followed by 11
// and 12. Empty seats move along and keep their place between their neighbours. If the local
// player is not seated, the server's order stays.
INSTANTIATE_TEST_SUITE_P(Seats, RotationTest,
                         ::testing::Values(RotationCase{{11, 12, 7, 13}, 7, {7, 13, 11, 12}},
                                           RotationCase{{11, 12, 13}, 7, {11, 12, 13}},
                                           RotationCase{{7, 11, 12}, 7, {7, 11, 12}},
                                           RotationCase{{11, 0, 12, 7}, 7, {7, 11, 0, 12}},
                                           RotationCase{{0, 0, 7, 0}, 7, {7, 0, 0, 0}},
                                           RotationCase{{}, 7, {}}));

TEST(PlayerManagerTest, MissingListGivesNoSeats) {
  PlayerManager manager;
  // Seats are filled first, so that the empty result shows the old ones were dropped. A missing
  // list is a successful update to no seats, not a failure.
  ASSERT_TRUE(manager.reSynchronize(seatsJson({1, 2}).c_str(), 1));
  ASSERT_TRUE(manager.reSynchronize("{}", 1));
  EXPECT_TRUE(manager.getListPlayers().empty());
}

TEST(PlayerManagerTest, BadTextKeepsTheSeats) {
  // The later texts fail only while the seats are being read, so the old seats may be given up
  // only after the new list has been read in full.
  const char* bad[] = {
      nullptr,
      "",
      "not json",
      "{\"listPlayers\": [",
      // valid JSON of the wrong shape
      R"({"listPlayers": [{"state": "one"}]})",
      R"({"listPlayers": [5]})",
      R"({"listPlayers": [{"state": 1, "userInfo": {"playerId": -3}}]})",
      "[1, 2]",
      R"({"listPlayers": [{"state": 1, "userInfo": [1]}]})",
  };
  for (const char* text : bad) {
    PlayerManager manager;
    ASSERT_TRUE(manager.reSynchronize(seatsJson({1, 2, 3}).c_str(), 2));
    EXPECT_FALSE(manager.reSynchronize(text, 2)) << (text ? text : "(null)");
    // {1, 2, 3} seen by player 2 is 2, 3, 1, so the order from the earlier rotation has to survive
    // as well.
    EXPECT_EQ(seatIds(manager), (std::vector<int>{2, 3, 1})) << (text ? text : "(null)");
  }
}

TEST(PlayerManagerTest, ANonArrayListGivesNoSeats) {
  PlayerManager manager;
  ASSERT_TRUE(manager.reSynchronize(seatsJson({1, 2}).c_str(), 1));
  // An object in place of the list counts as an empty list and succeeds, while a seat that is not
  // an object makes the update fail.
  EXPECT_TRUE(manager.reSynchronize(R"({"listPlayers": {"a": 1}})", 1));
  EXPECT_TRUE(manager.getListPlayers().empty());
}

TEST(PlayerManagerTest, Lookups) {
  PlayerManager manager;
  ASSERT_TRUE(manager.reSynchronize(seatsJson({11, 0, 12, 7}, 12).c_str(), 7));
  // shown: 7, 11, empty, 12
  EXPECT_EQ(manager.getMaxUser(), 4);
  // The empty seat counts towards getMaxUser but not here, which gives 3 of 4.
  EXPECT_EQ(manager.getTotalUsers(), 3);
  EXPECT_EQ(manager.getTotalJoinUsers(), 3);
  // Indexes follow the shown order, not the server's: player 12 was sent at index 2 and is found
  // at 3 after the rotation.
  EXPECT_EQ(manager.getPlayerIndexByPlayerId(12), 3);
  EXPECT_EQ(manager.getPlayerIndexByPlayerId(99), -1);
  EXPECT_EQ(manager.getPlayerInfo(11), manager.getListPlayers()[1]);
  EXPECT_EQ(manager.getPlayerInfo(99), nullptr);
  EXPECT_EQ(manager.getPlayerInfo(-1), nullptr) << "empty seats have no profile";
  EXPECT_TRUE(manager.checkRoomIsHaveRoomOwner());
  EXPECT_EQ(manager.getRoomOwnerInfo(), manager.getListPlayers()[3]);
  EXPECT_TRUE(manager.checkPlayerIsRoomOwner(12));
  EXPECT_FALSE(manager.checkPlayerIsRoomOwner(7));
  // Players 7 and 11 are excluded and the empty seat is passed over, which leaves 12 at index 3.
  // With all three excluded the result is nullptr, not the empty seat.
  EXPECT_EQ(manager.getExcludePlayerInfo({7, 11}), manager.getListPlayers()[3]);
  EXPECT_EQ(manager.getExcludePlayerInfo({7, 11, 12}), nullptr);
  manager.clearListPlayers();
  EXPECT_EQ(manager.getMaxUser(), 0);
  EXPECT_FALSE(manager.checkRoomIsHaveRoomOwner());
  EXPECT_FALSE(manager.checkPlayerIsRoomOwner(12));
}

TEST(PlayerInfoTest, ReadsSeatAndSynchronizesMoney) {
  auto seat = modeltest::read<PlayerInfo>(
      R"({"state": 1, "isRoomOwner": true, "goAction": 2, "userInfo": {"playerId": 3, "totalChip": 1}})");
  EXPECT_EQ(seat->getPlayerState(), 1);
  EXPECT_TRUE(seat->isRoomOwner());
  ASSERT_NE(seat->getUserProfile(), nullptr);
  auto mine = modeltest::read<PublicUserProfile>(R"({"playerId": 3, "totalChip": 900, "totalZubo": 40})");
  // Copies the amounts into the seat's own profile, so the chips go from 1 to 900; mine still
  // belongs to the test.
  seat->synchronizeMyMoney(mine.get());
  EXPECT_EQ(seat->getUserProfile()->getTotalChip(), 900u);
  EXPECT_EQ(seat->getUserProfile()->getTotalZubo(), 40u);
  seat->synchronizeMyMoney(nullptr);  // nothing happens

  // An absent profile and a null one both leave the seat without a profile, and synchronizing
  // money then has to do nothing.
  for (const char* json : {"{}", R"({"userInfo": null})"}) {
    auto empty = modeltest::read<PlayerInfo>(json);
    EXPECT_EQ(empty->getPlayerState(), -1);
    EXPECT_FALSE(empty->isRoomOwner());
    EXPECT_EQ(empty->getUserProfile(), nullptr);
    empty->synchronizeMyMoney(mine.get());
  }
}

}  // namespace
