/*
 * Checks reading the init info into a tree of games, tabs, rooms and prices, finding rooms in that
 * tree, and updating it later with room states. Several tests start from initInfo(), which reads
 * one shared text into a new record, so a test can change its own copy freely. Deserialize
 * replaces the lists, while loadRoomStates keeps the rooms and changes their states, the default
 * tab and the switches. In both, a wrong type stops the work there and what was assigned before it
 * stays.
 */
#include "model/GameSetting.h"

#include <gtest/gtest.h>

#include "ModelTestUtil.h"

namespace {

using modeltest::parseOrDie;

// Init info of two games: Tiến Lên (type 1) with chip rooms 1, 2, 3 and premium rooms 7, 8,
// and Tá Lả (type 0) with chip room 1.
const char* const kInitInfo = R"({
  "listGames": [
    {"gameType": 1, "status": 1, "imageName": "tlmn.png", "gameName": "Tiến Lên",
     "basicTab": {"tabName": "Chip", "status": 1, "isDefault": true, "listRooms": [
        {"id": 1, "displayName": "A", "price": 500, "minRequire": 5000, "moneyType": 0,
         "listPriceItems": [{"id": 1, "status": 1, "price": 500, "display": "500"}, {"id": 2, "price": 1000}]},
        {"id": 2, "price": 100}, {"id": 3, "price": 100}]},
     "vipTab": {"tabName": "Zubo", "status": 0, "listRooms": [{"id": 7, "price": 9, "moneyType": 1},
        {"id": 8, "price": 4, "moneyType": 1}]}},
    {"gameType": 0, "status": 0, "basicTab": {"listRooms": [{"id": 1, "price": 50}]}, "vipTab": null}
  ],
  "activeSMSsyntax": [{"number": "8085", "command": "ON", "providerImage": "vt.png"}],
  "deActiveSMSsyntax": [{"number": "8085", "command": "OFF"}, {}],
  "gameRuleUrl": "http://rules", "helpUrl": "http://help", "appId": "app", "fanPageId": "fan",
  "dailyShareFaceBonusChip": 300, "hintShareFace": true, "cashOutEnable": true,
  "maxInviteFBFriends": 40, "inviteFBTitle": "Mời"
})";

std::unique_ptr<GameSetting> initInfo() {
  bool ok = false;
  auto setting = modeltest::read<GameSetting>(kInitInfo, &ok);
  // EXPECT is used because ASSERT can only stand in a function returning void, and this one
  // returns the record.
  EXPECT_TRUE(ok);
  return setting;
}

TEST(GameSettingTest, ReadsInitInfo) {
  auto s = initInfo();
  ASSERT_EQ(s->getListGameItems().size(), 2u);
  // The record owns its games, tabs and rooms, so the raw pointers taken from here on are good
  // only while s lives.
  GameItem* tlmn = s->getListGameItems()[0];
  EXPECT_EQ(tlmn->getGameType(), 1);
  EXPECT_EQ(tlmn->getStatus(), 1);
  EXPECT_EQ(tlmn->getGameName(), "Tiến Lên");
  ASSERT_NE(tlmn->getBasicTab(), nullptr);
  EXPECT_EQ(tlmn->getBasicTab()->getTabName(), "Chip");
  EXPECT_TRUE(tlmn->getBasicTab()->isDefault());
  EXPECT_EQ(tlmn->getVipTab()->getStatus(), 0);
  EXPECT_EQ(s->getListGameItems()[1]->getVipTab(), nullptr);
  // The argument is the room's id, not its place in the list.
  RoomConfig* room = tlmn->getBasicTab()->getRoomConfig(1);
  ASSERT_NE(room, nullptr);
  EXPECT_EQ(room->getDisplayName(), "A");
  EXPECT_EQ(room->getMinRequire(), 5000);
  EXPECT_EQ(room->getRoomState(), ROOM_STATE_HIDDEN) << "hidden before any room states";
  EXPECT_FALSE(room->isRoomVisible());
  ASSERT_EQ(room->getListPrices().size(), 2u);
  // Price items are found by their price, not their id: 500 finds the item with id 1, and 7 finds
  // none.
  EXPECT_EQ(room->getPriceItem(500)->getDisplay(), "500");
  EXPECT_EQ(room->getPriceItem(1000)->getDisplay(), "-1") << "absent display shows the default -1";
  EXPECT_EQ(room->getPriceItem(1000)->getStatus(), -1);
  EXPECT_EQ(room->getPriceItem(7), nullptr);

  EXPECT_EQ(s->getListActiveSMSSyntaxs().size(), 1u);
  EXPECT_EQ(s->getListActiveSMSSyntaxs()[0]->getProviderImage(), "vt.png");
  // The empty object in the list still makes an entry, hence two.
  EXPECT_EQ(s->getListDeActiveSMSSyntaxs().size(), 2u);
  EXPECT_EQ(s->getGameRuleUrl(), "http://rules");
  EXPECT_EQ(s->getVipRuleUrl(), "");
  EXPECT_EQ(s->getDailyShareFaceBonusChip(), 300);
  EXPECT_TRUE(s->hintShareFace());
  EXPECT_TRUE(s->isCashOutEnabled());
  EXPECT_FALSE(s->isEventEnable());
  EXPECT_EQ(s->getMaxInviteFBFriends(), 40);
  EXPECT_EQ(s->getInviteFBFriendTitle(), "Mời");
  // The init info gives an invite title but no invite text, so the built-in text is used, the same
  // one an empty object gives.
  EXPECT_EQ(s->getInviteFBFriendMessage(), "Đăng cấp game bài.");
}

TEST(GameSettingTest, EmptyInitInfoDefaults) {
  auto s = modeltest::read<GameSetting>("{}");
  EXPECT_TRUE(s->getListGameItems().empty());
  EXPECT_EQ(s->getMaxInviteFBFriends(), 25);
  EXPECT_EQ(s->getInviteFBFriendTitle(), "Game Bài Quendar");
  EXPECT_EQ(s->getInviteFBFriendMessage(), "Đăng cấp game bài.");
}

TEST(GameSettingTest, ReadTwiceHoldsOnlyTheSecondLists) {
  auto s = initInfo();
  // The second text has no deActiveSMSsyntax at all, yet that list must end up empty too: entries
  // of the first read may not survive because their key is missing.
  Json::Value second = parseOrDie(R"({"listGames": [{"gameType": 5}], "activeSMSsyntax": []})");
  s->Deserialize(second);
  ASSERT_EQ(s->getListGameItems().size(), 1u);
  EXPECT_EQ(s->getListGameItems()[0]->getGameType(), 5);
  EXPECT_TRUE(s->getListActiveSMSSyntaxs().empty());
  EXPECT_TRUE(s->getListDeActiveSMSSyntaxs().empty());
}

TEST(GameSettingTest, WrongTypeStopsTheReadAndKeepsWhatWasRead) {
  // Starts as true so that the check for false shows the read really reported the failure.
  bool ok = true;
  // What survives depends on the order in which Deserialize reads the keys: gameRuleUrl comes
  // before vipRuleUrl and helpUrl after it. Moving a read in there changes what these checks see.
  auto s = modeltest::read<GameSetting>(R"({"listGames": [{"gameType": 1}], "gameRuleUrl": "r",
      "vipRuleUrl": [1], "helpUrl": "h"})",
                                        &ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(s->getListGameItems().size(), 1u);
  EXPECT_EQ(s->getGameRuleUrl(), "r");
  EXPECT_EQ(s->getHelpUrl(), "") << "nothing after the fault is read";
  // a fault inside a room stops the whole read; the half-read game stays owned
  auto t = modeltest::read<GameSetting>(R"({"listGames": [{"gameType": 1, "basicTab": {"listRooms": [
      {"id": "x"}]}}, {"gameType": 2}], "appId": "a"})",
                                        &ok);
  EXPECT_FALSE(ok);
  // The one game is the half-read one, which was already in the list when its room failed; the
  // game with type 2 was never added.
  EXPECT_EQ(t->getListGameItems().size(), 1u);
  EXPECT_EQ(t->getAppId(), "");
}

TEST(GameSettingTest, RoomLookups) {
  auto s = initInfo();
  // The money type picks the tab: chip looks in the basic tab and ZUBO in the premium one. An
  // unknown money type, room id or game, or a game without that tab, gives nullptr.
  EXPECT_EQ(s->getRoomConfig(GAME_TYPE_TIEN_LEN_MIEN_NAM, MONEY_TYPE_CHIP, 2)->getPrice(), 100);
  EXPECT_EQ(s->getRoomConfig(GAME_TYPE_TIEN_LEN_MIEN_NAM, MONEY_TYPE_ZUBO, 7)->getPrice(), 9);
  EXPECT_EQ(s->getRoomConfig(GAME_TYPE_TIEN_LEN_MIEN_NAM, static_cast<MONEY_TYPE>(2), 1), nullptr);
  EXPECT_EQ(s->getRoomConfig(GAME_TYPE_TIEN_LEN_MIEN_NAM, MONEY_TYPE_CHIP, 9), nullptr);
  EXPECT_EQ(s->getRoomConfig(GAME_TYPE_SAM, MONEY_TYPE_CHIP, 1), nullptr);
  EXPECT_EQ(s->getRoomConfig(GAME_TYPE_TALA, MONEY_TYPE_ZUBO, 1), nullptr) << "missing tab";
  // Both games have a chip room with id 1, priced 500 and 50, so this price shows that the game
  // type is honoured.
  EXPECT_EQ(s->getRoomConfig(GAME_TYPE_TALA, MONEY_TYPE_CHIP, 1)->getPrice(), 50);
  // prices 500, 100, 100: the first 100
  RoomTabConfig* chips = s->getListGameItems()[0]->getBasicTab();
  EXPECT_EQ(chips->getMinRoomConfig()->getId(), 2);
  RoomTabConfig empty;
  EXPECT_EQ(empty.getMinRoomConfig(), nullptr);
}

TEST(RoomConfigTest, MinRoomOverPrices) {
  // Room 2 wins at 100; room 3 has the same price but comes later, so a tie goes to the earlier
  // room.
  auto tab = modeltest::read<RoomTabConfig>(
      R"({"listRooms": [{"id": 1, "price": 500}, {"id": 2, "price": 100}, {"id": 3, "price": 100}, {"id": 4, "price": 200}]})");
  EXPECT_EQ(tab->getMinRoomConfig()->getId(), 2);
}

TEST(RoomConfigTest, RequestJson) {
  auto room = modeltest::read<RoomConfig>(R"({"id": 12, "moneyType": 1, "price": 3})");
  // Comparing parsed values ignores layout and member order, but an extra member would still fail,
  // so the price must not be part of the request.
  const Json::Value sent = parseOrDie(room->getRequestRoomJson());
  Json::Value expected;
  expected["id"] = 12;
  expected["moneyType"] = 1;
  EXPECT_EQ(sent, expected);
}

// The lookup result is used without a null check, so callers must name a room that exists in the
// game of type 1.
int stateOf(GameSetting& s, MONEY_TYPE type, int id) {
  return s.getRoomConfig(GAME_TYPE_TIEN_LEN_MIEN_NAM, type, id)->getRoomState();
}

TEST(RoomStatesTest, RefreshesTheNamedTabAndDefaultsToPremium) {
  auto s = initInfo();
  Json::Value first =
      parseOrDie(R"({"gameType": 1, "vipRoomStates": [{"id": 7, "state": 1}, {"id": 8, "state": 0}],
      "basicRoomStates": [{"id": 1, "state": 1}, {"id": 2, "state": 1}, {"id": 3, "state": 0}], "defaultRoomTab": 1})");
  ASSERT_TRUE(s->loadRoomStates(first));
  EXPECT_EQ(stateOf(*s, MONEY_TYPE_CHIP, 1), 1);
  EXPECT_EQ(stateOf(*s, MONEY_TYPE_CHIP, 3), 0);
  EXPECT_EQ(stateOf(*s, MONEY_TYPE_ZUBO, 8), 0);
  GameItem* tlmn = s->getListGameItems()[0];
  EXPECT_TRUE(tlmn->getBasicTab()->isDefault());
  EXPECT_FALSE(tlmn->getVipTab()->isDefault());

  // A states list replaces the whole tab's states: rooms 1 and 2 are not named and drop to -1, the
  // hidden state, while 3 becomes 1. Id 99 matches no room and is passed over without failing the
  // update.
  Json::Value second =
      parseOrDie(R"({"gameType": 1, "basicRoomStates": [{"id": 3, "state": 1}, {"id": 99, "state": 1}]})");
  ASSERT_TRUE(s->loadRoomStates(second));
  EXPECT_EQ(stateOf(*s, MONEY_TYPE_CHIP, 1), -1);
  EXPECT_EQ(stateOf(*s, MONEY_TYPE_CHIP, 2), -1);
  EXPECT_EQ(stateOf(*s, MONEY_TYPE_CHIP, 3), 1);
  EXPECT_EQ(stateOf(*s, MONEY_TYPE_ZUBO, 7), 1) << "the premium tab keeps its states";
  EXPECT_EQ(stateOf(*s, MONEY_TYPE_ZUBO, 8), 0);
  EXPECT_TRUE(tlmn->getVipTab()->isDefault()) << "no defaultRoomTab: the premium tab";
  EXPECT_FALSE(tlmn->getBasicTab()->isDefault());

  // a non-array states value hides the whole tab
  Json::Value third = parseOrDie(R"({"gameType": 1, "vipRoomStates": 5})");
  ASSERT_TRUE(s->loadRoomStates(third));
  EXPECT_EQ(stateOf(*s, MONEY_TYPE_ZUBO, 7), -1);
  EXPECT_EQ(stateOf(*s, MONEY_TYPE_CHIP, 3), 1);
}

TEST(RoomStatesTest, OtherGamesAreLeftAlone) {
  auto s = initInfo();
  // Room id 1 exists in both games, so a state applied by room id alone would also change the Tien
  // Len room. Without defaultRoomTab the premium tab becomes the default, and that too must stay
  // within the named game.
  Json::Value update = parseOrDie(R"({"gameType": 0, "basicRoomStates": [{"id": 1, "state": 1}]})");
  ASSERT_TRUE(s->loadRoomStates(update));
  EXPECT_EQ(s->getRoomConfig(GAME_TYPE_TALA, MONEY_TYPE_CHIP, 1)->getRoomState(), 1);
  EXPECT_EQ(stateOf(*s, MONEY_TYPE_CHIP, 1), -1);
  EXPECT_TRUE(s->getListGameItems()[0]->getBasicTab()->isDefault()) << "init value of the other game";
}

TEST(RoomStatesTest, SwitchesOnlyWhenPresent) {
  auto s = initInfo();
  // No gameType is given here, so the update is only about switches and texts. Those it leaves out
  // keep their init values, such as the title and the limit of 40.
  Json::Value update = parseOrDie(R"({"newMessage": true, "eventEnable": true, "cashOutEnable": null,
      "inviteFBContent": "Chơi"})");
  ASSERT_TRUE(s->loadRoomStates(update));
  EXPECT_TRUE(s->isNewMessage());
  EXPECT_FALSE(s->isNewMission());
  EXPECT_TRUE(s->isEventEnable());
  EXPECT_TRUE(s->isCashOutEnabled()) << "null keeps the init-info value";
  EXPECT_TRUE(s->hintShareFace());
  EXPECT_EQ(s->getMaxInviteFBFriends(), 40);
  EXPECT_EQ(s->getInviteFBFriendTitle(), "Mời");
  EXPECT_EQ(s->getInviteFBFriendMessage(), "Chơi");
  // Unlike the other switches, newMessage falls back to false when an update lacks it, so it lasts
  // only until the next update.
  Json::Value later = parseOrDie("{}");
  ASSERT_TRUE(s->loadRoomStates(later));
  EXPECT_FALSE(s->isNewMessage()) << "always assigned";
}

TEST(RoomStatesTest, WrongTypeStopsTheUpdate) {
  auto s = initInfo();
  // The switches are read before the room states, so the text in eventEnable keeps room 1 from
  // being updated.
  Json::Value update = parseOrDie(R"({"gameType": 1, "newMessage": true, "eventEnable": "yes",
      "basicRoomStates": [{"id": 1, "state": 1}]})");
  EXPECT_FALSE(s->loadRoomStates(update));
  EXPECT_TRUE(s->isNewMessage()) << "assigned before the fault";
  EXPECT_EQ(stateOf(*s, MONEY_TYPE_CHIP, 1), -1) << "not reached";
  // States are applied one by one and not undone: room 2 has its new state by the time the text id
  // of the next entry fails.
  Json::Value badState =
      parseOrDie(R"({"gameType": 1, "basicRoomStates": [{"id": 2, "state": 1}, {"id": "3"}]})");
  EXPECT_FALSE(s->loadRoomStates(badState));
  EXPECT_EQ(stateOf(*s, MONEY_TYPE_CHIP, 2), 1);
  Json::Value notObject = parseOrDie("[1]");
  EXPECT_FALSE(s->loadRoomStates(notObject));
}

}  // namespace
