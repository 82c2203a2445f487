// The Bầu Cua lobby driven as the server and the player drive it: room-states events build
// the two rows of banker rooms, taps send the matching commands after the money checks,
// event 101 changes one room's button, and the frame's buttons lead to the screens of game
// type 8.
#include <gtest/gtest.h>

#include "core/AppLifecycle.h"
#include "core/GameEventId.h"
#include "core/GlobalConstant.h"
#include "core/JsonRead.h"
#include "engine/AudioEngine.h"
#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "framework/ScreenFactory.h"
#include "framework/lobbykit/EventBoxLayer.h"
#include "framework/widgets/LargeAvatarSprite.h"
#include "games/baucua/BauCuaRegistration.h"
#include "games/baucua/BauCuaRoomList.h"
#include "games/baucua/LobbyFixture.h"
#include "model/RoomConfig.h"
#include "support/PackedPayload.h"

namespace BauCua {
namespace lobbytest {
namespace {

// A text that does not parse fails the test with the text printed, but the helper still returns a
// value so the test runs on. Comparing two parsed values ignores spacing and key order, so a
// command's layout needs a check of its own.
Json::Value parsed(const std::string& text) {
  Json::Value value;
  EXPECT_TRUE(jsonread::parse(text, value)) << text;
  return value;
}

// An empty name takes the price as the room's name, so a price of 500 shows as "500". The fields
// not set here keep the struct's defaults: no banker, avatar -1 and 0 of 9 players.
TestRoom room(int id, int moneyType, int price, int minRequire, const std::string& name = "") {
  TestRoom spec;
  spec.id = id;
  spec.moneyType = moneyType;
  spec.price = price;
  spec.minRequire = minRequire;
  spec.displayName = name.empty() ? std::to_string(price) : name;
  return spec;
}

// The room is taken by value, so the caller's copy stays without a banker. The event 101 test
// relies on this: it later sends the untouched room again to make the banker leave.
TestRoom withBanker(TestRoom spec, const std::string& banker, uint64_t money, int avatar, int active) {
  spec.banker = banker;
  spec.bankerMoney = money;
  spec.avatarId = avatar;
  spec.activePlayer = active;
  return spec;
}

// Three VIP rooms and two chip rooms mixed in list order, a room of another currency and
// one without a room type.
std::vector<TestRoom> mixedRooms() {
  // Id 99 belongs to no other room in the list, so it would stand out in the id comparison if the
  // room got into a row.
  TestRoom noType = room(99, 0, 1, 1);
  noType.withRoomConfig = false;
  return {room(11, 1, 1000, 10000, "1K"),
          room(1, 0, 100, 1000),
          room(12, 1, 5000, 50000, "5K"),
          noType,
          room(2, 0, 500, 5000),
          room(13, 1, 10000, 100000, "10K"),
          room(21, 2, 50, 500)};
}

// Keeps the order of the row, so comparing the result checks the order of the buttons as well as
// which rooms are there.
std::vector<int> ids(const std::vector<BauCuaRoomButton*>& row) {
  std::vector<int> out;
  for (const BauCuaRoomButton* button : row) out.push_back(button->getRoomId());
  return out;
}

// Gives null when the child is missing or is no label, and most callers dereference the result at
// once. The tags in use are 1 for the banker's name, 2 for the banker's money, 3 for the question
// and 5 for the players. Tag 4 is the avatar picture, which needs its own cast.
engine::Label* label(const BauCuaRoomButton* button, int tag) {
  return dynamic_cast<engine::Label*>(button->getChildByTag(tag));
}

TEST_F(BauCuaLobbyTest, RoomStatesOpenTheLobbyWithAVipRowAndABasicRowInListOrder) {
  BauCuaLobbyScene* lobby = openLobby(mixedRooms());
  ASSERT_NE(lobby, nullptr);
  EXPECT_EQ(GlobalConstant::curGameLayer, lobby);
  ASSERT_NE(lobby->getTitle(), nullptr);
  EXPECT_EQ(lobby->getTitle()->getString(), "BẦU CUA");
  EXPECT_EQ(lobby->getTitle()->getFontSize(), 48);
  EXPECT_EQ(static_cast<engine::Label*>(lobby->getVipTab()->getChildByTag(1))->getString(), "VIP");
  EXPECT_EQ(static_cast<engine::Label*>(lobby->getBasicTab()->getChildByTag(1))->getString(), "Thường");

  EXPECT_EQ(ids(lobby->getVipRoomButtons()), (std::vector<int>{11, 12, 13}));
  // Money type 2 goes to the basic row; the room without a room type to neither.
  EXPECT_EQ(ids(lobby->getBasicRoomButtons()), (std::vector<int>{1, 2, 21}));
  // A button's tag is its index within its own row, counted from 0 in both rows, so tags repeat
  // between them: room 13 and room 21 both have tag 2. A tag alone therefore does not name a room.
  for (const auto* row : {&lobby->getVipRoomButtons(), &lobby->getBasicRoomButtons()}) {
    for (size_t i = 0; i < row->size(); ++i) {
      const BauCuaRoomButton* button = (*row)[i];
      EXPECT_EQ(button->getTag(), static_cast<int>(i));
      // The picture depends on money type 1 alone. Room 21 with money type 2 must show the basic
      // picture, in line with the row it is put in.
      EXPECT_EQ(button->getNormalPictureName(),
                button->getMoneyType() == 1 ? "vip_room.png" : "thuong_room.png");
      EXPECT_TRUE(button->isPressedActionEnabled());
    }
  }
  // The buttons have to be children of the inner container, the part that moves when a scroll view
  // scrolls.
  EXPECT_EQ(lobby->getVipRoomButtons()[0]->getParent(), lobby->getVipScrollView()->getInnerContainer());
  EXPECT_EQ(lobby->getBasicRoomButtons()[0]->getParent(), lobby->getBasicScrollView()->getInnerContainer());

  // The basic tab is the default one.
  EXPECT_FALSE(lobby->isVipTabSelected());
  EXPECT_TRUE(lobby->getBasicScrollView()->isVisible());
  EXPECT_FALSE(lobby->getVipScrollView()->isVisible());
  EXPECT_EQ(lobby->getBasicTab()->getName(), "tab_room_selected.png");
  // Empties the audio record so that the next check sees the sound of the tab tap and nothing
  // played while the lobby opened.
  engine::AudioEngine::getInstance()->clearRecord();
  tapNode(lobby->getVipTab());
  EXPECT_EQ(playedEffects(), std::vector<std::string>{"sfx_select.mp3"});
  EXPECT_TRUE(lobby->isVipTabSelected());
  EXPECT_TRUE(lobby->getVipScrollView()->isVisible());
  EXPECT_FALSE(lobby->getBasicScrollView()->isVisible());
  EXPECT_EQ(lobby->getVipTab()->getName(), "tab_room_selected.png");
  EXPECT_EQ(lobby->getBasicTab()->getName(), "tab_room_hide.png");
  tapNode(lobby->getBasicTab());
  EXPECT_FALSE(lobby->isVipTabSelected());
  EXPECT_TRUE(lobby->getBasicScrollView()->isVisible());
}

TEST_F(BauCuaLobbyTest, TheRoomStatesCanMakeTheVipTabTheOneShownFirst) {
  // openLobby has no parameter for the default tab. It is used here to get the log-in state held,
  // and the second event, sent by hand with a default tab of 0, then opens the lobby under test.
  openLobby({});
  send(GAME_EVENT_ROOM_STATES, testsupport::packPayload(roomStates(mixedRooms(), 0)));
  harness.step();
  harness.advance(0.6f);
  // The local pointer is already in scope within its own initializer and hides the fixture's
  // method of the same name, hence the "this->". It is fetched after the step and the advance
  // because the second event replaces the first lobby.
  BauCuaLobbyScene* lobby = this->lobby();
  ASSERT_NE(lobby, nullptr);
  EXPECT_TRUE(lobby->isVipTabSelected());
  EXPECT_TRUE(lobby->getVipScrollView()->isVisible());
  EXPECT_FALSE(lobby->getBasicScrollView()->isVisible());
  EXPECT_EQ(lobby->getVipTab()->getName(), "tab_room_selected.png");
}

TEST_F(BauCuaLobbyTest, TheRowsScrollBetweenPlayNowAndTheTitleBesideTheTaiXiuIconsMargin) {
  std::vector<TestRoom> rooms;
  for (int i = 0; i < 6; ++i) rooms.push_back(room(i + 1, 0, 100 * (i + 1), 1000));
  BauCuaLobbyScene* lobby = openLobby(rooms);
  engine::ui::ScrollView* view = lobby->getBasicScrollView();
  ASSERT_NE(view, nullptr);
  const engine::Size visible = harness.director()->getVisibleSize();
  // The expected edges are read from the button and the title themselves, so the test checks how
  // the view fits between them and not fixed coordinates.
  const float playNowTop = lobby->getButton("btn_play_now.png")->getBoundingBox().getMaxY();
  const float titleBottom = lobby->getTitle()->getBoundingBox().getMinY();
  EXPECT_EQ(view->getDirection(), engine::ui::ScrollView::Direction::HORIZONTAL);
  EXPECT_FLOAT_EQ(view->getBoundingBox().getMinX(), 0.f);
  EXPECT_FLOAT_EQ(view->getBoundingBox().getMinY(), playNowTop);
  EXPECT_FLOAT_EQ(view->getContentSize().height, titleBottom - 20 - playNowTop);
  // Without the Tài Xỉu icon its centre stands at 0.94 of the width.
  EXPECT_FLOAT_EQ(view->getContentSize().width, visible.width - 2 * (0.06f * visible.width));

  // One slot is the picture's width plus a gap of 20, so 270. Six rooms give an inner width of 6.5
  // * 270 = 1755, half a slot more than the buttons' own slots.
  const float step = kRoomWidth + 20;
  EXPECT_FLOAT_EQ(view->getInnerContainerSize().width, 6.5f * step);
  EXPECT_FLOAT_EQ(view->getInnerContainerSize().height, view->getContentSize().height);
  const std::vector<BauCuaRoomButton*>& row = lobby->getBasicRoomButtons();
  ASSERT_EQ(row.size(), 6u);
  for (size_t i = 0; i < row.size(); ++i) {
    // Each button is centred in its slot: 135 for the first, 405 for the second and 1485 for the
    // sixth. Vertically the centre lies half a picture below the view's top, so the buttons hang
    // from the top edge whatever the view's height.
    EXPECT_FLOAT_EQ(row[i]->getPositionX(), (i + 0.5f) * step) << i;
    EXPECT_FLOAT_EQ(row[i]->getPositionY(), view->getContentSize().height - kRoomHeight / 2) << i;
  }

  // A drag along the row scrolls it and matches nothing.
  const engine::Vec2 start = harness.worldCentre(row[2]);
  // The drag starts on the centre of the third button, so the touch goes down on a room and must
  // still count as a scroll. Moving left by 200 gives the inner container a negative x.
  harness.drag(start, start + engine::Vec2(-200, 0));
  harness.step();
  EXPECT_LT(view->getInnerContainerPosition().x, 0.f);
  EXPECT_TRUE(rawCommands("lobby.baucua.matchingGameRoom").empty());
  EXPECT_FALSE(loadingShown());
}

TEST_F(BauCuaLobbyTest, ARoomButtonShowsItsBankerOrAsksForOne) {
  // The name has 20 characters and is expected as its first ten followed by three dots. The money
  // of 1500000 is expected in millions with two decimals, "1.50 M".
  TestRoom long20 = withBanker(room(1, 0, 100, 1000, "Phòng 100"), "NguoiChoiBauCua12345", 1500000, 4, 3);
  BauCuaLobbyScene* lobby = openLobby({long20, room(2, 0, 500, 5000)});
  const BauCuaRoomButton* banked = lobby->getBasicRoomButtons()[0];
  const BauCuaRoomButton* empty = lobby->getBasicRoomButtons()[1];
  const float width = kRoomWidth;
  const float height = kRoomHeight;

  struct Child {
    int tag;
    std::string text;
    float size;
    engine::Color3B colour;
    float fraction;
    bool shown;
  };
  const Child bankedChildren[] = {
      {1, "NguoiChoiB...", 28, engine::Color3B(0, 0, 0), 0.91f, true},
      {2, "1.50 M", 24, engine::Color3B(0, 0, 0), 0.82f, true},
      {3, "Bạn muốn làm cái?", 24, engine::Color3B(0, 0, 0), 0.85f, false},
      {5, "3/9", 24, engine::Color3B(255, 255, 0), 0.35f, true},
  };
  // The hidden question is checked like the visible texts: it must exist, styled and placed, even
  // while a banker is there, because a banker's coming and going switches visibility on the same
  // button.
  for (const Child& c : bankedChildren) {
    engine::Label* l = label(banked, c.tag);
    ASSERT_NE(l, nullptr) << c.tag;
    EXPECT_EQ(l->getString(), c.text) << c.tag;
    EXPECT_EQ(l->getFontName(), "UTM FacebookR K&T.ttf") << c.tag;
    EXPECT_FLOAT_EQ(l->getFontSize(), c.size) << c.tag;
    EXPECT_EQ(l->getTextColor(), engine::Color4B(c.colour.r, c.colour.g, c.colour.b, 255)) << c.tag;
    EXPECT_FLOAT_EQ(l->getPositionX(), width / 2) << c.tag;
    EXPECT_FLOAT_EQ(l->getPositionY(), c.fraction * height) << c.tag;
    EXPECT_EQ(l->isVisible(), c.shown) << c.tag;
  }
  auto* avatar = dynamic_cast<LargeAvatarSprite*>(banked->getChildByTag(4));
  ASSERT_NE(avatar, nullptr);
  EXPECT_EQ(avatar->getAvatarId(), 4);
  EXPECT_FLOAT_EQ(avatar->getPositionY(), 0.57f * height);

  // The fixed part: the wing, the entry title and the room's name.
  const engine::Node* wing = banked->getChildByName("wing_small.png");
  ASSERT_NE(wing, nullptr);
  EXPECT_FLOAT_EQ(wing->getPositionY(), 0.37f * height);
  bool entryTitle = false, roomName = false;
  // These two texts are recognised by what they say, not by a tag. The flags are needed because
  // the size and position checks inside the loop would pass unnoticed if a text were never found.
  for (engine::Node* child : banked->getChildren()) {
    auto* l = dynamic_cast<engine::Label*>(child);
    if (!l) continue;
    if (l->getString() == "Tiền vào phòng") {
      entryTitle = true;
      EXPECT_FLOAT_EQ(l->getFontSize(), 20);
      EXPECT_FLOAT_EQ(l->getPositionY(), 0.2f * height);
    }
    if (l->getString() == "Phòng 100") {
      roomName = true;
      EXPECT_FLOAT_EQ(l->getFontSize(), 30);
      EXPECT_FLOAT_EQ(l->getPositionY(), 0.12f * height);
    }
  }
  EXPECT_TRUE(entryTitle);
  EXPECT_TRUE(roomName);

  // Nobody holds the banker role: the question only.
  EXPECT_FALSE(label(empty, 1)->isVisible());
  // The banker's labels stay on the button and are merely hidden, and the avatar child stays too,
  // with id -1. Code that looks them up by tag finds them with or without a banker.
  EXPECT_FALSE(label(empty, 2)->isVisible());
  EXPECT_TRUE(label(empty, 3)->isVisible());
  EXPECT_EQ(label(empty, 5)->getString(), "0/9");
  EXPECT_EQ(dynamic_cast<LargeAvatarSprite*>(empty->getChildByTag(4))->getAvatarId(), -1);
}

TEST_F(BauCuaLobbyTest, ARoomTapMatchesOnlyWithTheRoomsMinimumInItsCurrency) {
  // The minimum itself is enough and one less is not. The refused cases hold 1000000 of the other
  // currency, which shows that one balance never stands in for the other.
  struct Case {
    const char* what;
    int moneyType;
    uint64_t chips;
    uint64_t zubo;
    bool sent;
  } cases[] = {
      {"chips exactly the minimum", 0, 1000, 0, true},
      {"one chip short", 0, 999, 1000000, false},
      {"Zubo exactly the minimum", 1, 0, 10000, true},
      {"one Zubo short", 1, 1000000, 9999, false},
  };
  for (const Case& c : cases) {
    // The loop opens a lobby per case on the same bridge, so the calls of the previous case must
    // go first or they would be counted in this one.
    bridge.clearCalls();
    // Both rooms have id 7, so the id cannot tell them apart: the command must carry the money
    // type of the button that was tapped.
    BauCuaLobbyScene* lobby = openLobby({room(7, 0, 100, 1000), room(7, 1, 1000, 10000)}, c.chips, c.zubo);
    // The room's row has to be the shown one before its button is tapped; the default tab shows
    // the basic row. Switching by a direct call avoids a tap on the tab.
    lobby->doSelectRoomTab(c.moneyType == 1);
    engine::AudioEngine::getInstance()->clearRecord();
    tapNode((c.moneyType == 1 ? lobby->getVipRoomButtons() : lobby->getBasicRoomButtons())[0]);
    const std::vector<std::string> sent = rawCommands("lobby.baucua.matchingGameRoom");
    // This is an ASSERT because sent[0] is read below and must exist.
    ASSERT_EQ(sent.size(), c.sent ? 1u : 0u) << c.what;
    if (c.sent) {
      EXPECT_EQ(parsed(sent[0]),
                parsed(c.moneyType == 1 ? R"({"id": 7, "moneyType": 1})" : R"({"id": 7, "moneyType": 0})"))
          << c.what;
      EXPECT_NE(sent[0].find('\n'), std::string::npos) << c.what;  // the styled writer
      EXPECT_EQ(bridge.callsTo("sendRoomExtensionRequest").back().arg(0), "lobby.baucua.matchingGameRoom");
      EXPECT_EQ(playedEffects(), std::vector<std::string>{"sfx_select.mp3"}) << c.what;
      EXPECT_TRUE(loadingShown()) << c.what;  // until the room join
      EXPECT_FALSE(popupShown()) << c.what;
    } else {
      // A refused room tap plays the popup's sound without the select sound. The play-now button
      // differs: there the select sound comes first, even when the money is short.
      EXPECT_EQ(popupTitle(), "Không đủ tiền") << c.what;
      EXPECT_EQ(popupMessage(), "Bạn có muốn nạp thêm tiền vào tài khoản?") << c.what;
      EXPECT_EQ(playedEffects(), std::vector<std::string>{"sfx_popup_open.mp3"}) << c.what;
      EXPECT_FALSE(loadingShown()) << c.what;
    }
  }
}

TEST_F(BauCuaLobbyTest, ARoomOfAnotherCurrencyTakesNoTap) {
  // The minimum is 0 and both balances are a million, so lack of money cannot explain why nothing
  // happens. The money type 2 alone makes the button dead, without sound or popup.
  BauCuaLobbyScene* lobby = openLobby({room(21, 2, 50, 0)}, 1000000, 1000000);
  engine::AudioEngine::getInstance()->clearRecord();
  tapNode(lobby->getBasicRoomButtons()[0]);
  EXPECT_TRUE(rawCommands("lobby.baucua.matchingGameRoom").empty());
  EXPECT_TRUE(playedEffects().empty());
  EXPECT_FALSE(loadingShown());
  EXPECT_FALSE(popupShown());
}

TEST_F(BauCuaLobbyTest, NotEnoughMoneysYesOpensTheShopOfBauCua) {
  BauCuaLobbyScene* lobby = openLobby({room(1, 0, 100, 1000)}, 10);
  tapNode(lobby->getBasicRoomButtons()[0]);
  // The shop opens from the popup's OK action, not from the room tap itself, and the extra step
  // lets the change of screen run before the record is read.
  tapPopupOk();
  harness.step();
  EXPECT_EQ(shoppingScenes, std::vector<int>{8});
}

TEST_F(BauCuaLobbyTest, PlayNowMatchesByTheCheapestRoomOfTheSelectedTab) {
  // Rooms priced 500, 100 and 100: the first room of 100 decides the balance test.
  const std::vector<TestRoom> rooms = {room(1, 0, 500, 100), room(2, 0, 100, 3000), room(3, 0, 100, 100),
                                       room(11, 1, 2000, 100), room(12, 1, 1000, 500)};
  // Room 2 needs 3000, while rooms 1 and 3 need just 100. That 2999 chips are refused rules out
  // the first room listed, the lowest minimum and the last room of equal price as the deciding
  // one. On the VIP tab room 12 costs less than room 11, so 500 Zubo is the limit. The command
  // holds the money type and no room id.
  struct Case {
    bool vip;
    uint64_t chips;
    uint64_t zubo;
    const char* expected;  // null: the not-enough-money popup
  } cases[] = {
      {false, 3000, 0, R"({"moneyType": 0})"},
      {false, 2999, 1000000, nullptr},
      {true, 0, 500, R"({"moneyType": 1})"},
      {true, 1000000, 499, nullptr},
  };
  for (const Case& c : cases) {
    bridge.clearCalls();
    BauCuaLobbyScene* lobby = openLobby(rooms, c.chips, c.zubo);
    // A fresh lobby starts on the basic tab here. The tab is tapped before the audio record is
    // cleared, so its sound does not count among those of play now.
    if (c.vip) tapNode(lobby->getVipTab());
    engine::AudioEngine::getInstance()->clearRecord();
    tapNode(lobby->getButton("btn_play_now.png"));
    const std::vector<std::string> sent = rawCommands("lobby.baucua.autoMatching");
    ASSERT_EQ(sent.size(), c.expected ? 1u : 0u) << c.vip << " " << c.chips << " " << c.zubo;
    if (c.expected) {
      EXPECT_EQ(parsed(sent[0]), parsed(c.expected));
      EXPECT_NE(sent[0].find('\n'), std::string::npos);
      EXPECT_EQ(playedEffects(), std::vector<std::string>{"sfx_select.mp3"});
      EXPECT_TRUE(loadingShown());
    } else {
      EXPECT_EQ(popupTitle(), "Không đủ tiền");
      EXPECT_EQ(playedEffects(), (std::vector<std::string>{"sfx_select.mp3", "sfx_popup_open.mp3"}));
    }
  }
}

TEST_F(BauCuaLobbyTest, PlayNowOnATabWithoutRoomsAsksForNothing) {
  BauCuaLobbyScene* lobby = openLobby({room(11, 1, 1000, 0)});
  // The single room is a VIP room with a minimum of 0, so play now would succeed on the other tab.
  // The test therefore depends on the basic tab being the selected one: play now must not fall
  // back to the VIP rooms.
  ASSERT_FALSE(lobby->isVipTabSelected());
  tapNode(lobby->getButton("btn_play_now.png"));
  EXPECT_TRUE(rawCommands("lobby.baucua.autoMatching").empty());
  EXPECT_FALSE(loadingShown());
  EXPECT_FALSE(popupShown());
}

TEST_F(BauCuaLobbyTest, EventOneHundredOneChangesTheButtonOfThatRoomOnly) {
  TestRoom first = room(1, 0, 100, 1000);
  TestRoom second = room(2, 0, 500, 5000);
  // Two rooms share id 1 in different currencies. A held room is identified by money type and id
  // together, and the event must reach the chip room alone.
  BauCuaLobbyScene* lobby = openLobby({first, second, room(1, 1, 100, 1000)});
  TestRoom changed = withBanker(first, "Nhà cái", 250000, 6, 5);
  // Only the banker and the players change; the rest of the room stays as held.
  changed.maxPlayer = 4;
  changed.price = 99999;
  send(GAME_EVENT_CHANGE_GAME_ROOM_INFO, roomChange(changed));

  // The same button pointer is used again after the second event, because an event 101 updates the
  // existing button and does not rebuild the row.
  const BauCuaRoomButton* button = lobby->getBasicRoomButtons()[0];
  EXPECT_TRUE(label(button, 1)->isVisible());
  EXPECT_EQ(label(button, 1)->getString(), "Nhà cái");
  EXPECT_TRUE(label(button, 2)->isVisible());
  EXPECT_EQ(label(button, 2)->getString(), "250.00 K");
  EXPECT_FALSE(label(button, 3)->isVisible());
  EXPECT_EQ(dynamic_cast<LargeAvatarSprite*>(button->getChildByTag(4))->getAvatarId(), 6);
  // The 5 comes from the event and the 9 from the held room, although the event said 4.
  EXPECT_EQ(label(button, 5)->getString(), "5/9");
  // The money type comes first and the id second: this is chip room 1, and (1, 1) further down is
  // the VIP room with the same id.
  const BauCuaRoomInfo* held = getBauCuaRoomInfo(0, 1);
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(held->getZuboPlayerName(), "Nhà cái");
  EXPECT_EQ(held->getMaxPlayer(), 9);
  EXPECT_EQ(held->getRoomConfig()->getPrice(), 100);

  // The other chip room and the VIP room of the same id are untouched.
  for (const BauCuaRoomButton* other : {lobby->getBasicRoomButtons()[1], lobby->getVipRoomButtons()[0]}) {
    EXPECT_TRUE(label(other, 3)->isVisible());
    EXPECT_FALSE(label(other, 1)->isVisible());
    EXPECT_EQ(label(other, 5)->getString(), "0/9");
  }
  EXPECT_EQ(getBauCuaRoomInfo(1, 1)->getZuboPlayerName(), "");

  // The banker leaves: the question is back.
  send(GAME_EVENT_CHANGE_GAME_ROOM_INFO, roomChange(first));
  EXPECT_FALSE(label(button, 1)->isVisible());
  EXPECT_FALSE(label(button, 2)->isVisible());
  EXPECT_TRUE(label(button, 3)->isVisible());
  EXPECT_EQ(dynamic_cast<LargeAvatarSprite*>(button->getChildByTag(4))->getAvatarId(), -1);
  EXPECT_FALSE(popupShown());
}

TEST_F(BauCuaLobbyTest, EventOneHundredOneForARoomNotHeldChangesNothing) {
  BauCuaLobbyScene* lobby = openLobby({room(1, 0, 100, 1000)});
  TestRoom unknown = withBanker(room(5, 0, 100, 1000), "Ai đó", 1000, 2, 1);
  TestRoom noType = withBanker(room(1, 0, 100, 1000), "Ai đó", 1000, 2, 1);
  noType.withRoomConfig = false;
  TestRoom otherCurrency = withBanker(room(1, 1, 100, 1000), "Ai đó", 1000, 2, 1);
  // The three rooms miss for different reasons: id 5 is not in the list, the second has no room
  // type to look up, and the third has a known id in a currency without rooms. None of them counts
  // as an error, so no popup appears, unlike an event that cannot be read.
  for (const TestRoom& spec : {unknown, noType, otherCurrency}) {
    send(GAME_EVENT_CHANGE_GAME_ROOM_INFO, roomChange(spec));
    EXPECT_TRUE(label(lobby->getBasicRoomButtons()[0], 3)->isVisible()) << spec.id;
    EXPECT_EQ(getBauCuaRoomInfo(0, 1)->getZuboPlayerName(), "") << spec.id;
    EXPECT_FALSE(popupShown()) << spec.id;
  }
}

TEST_F(BauCuaLobbyTest, EventOneHundredOneThatDoesNotReadEndsInTheSystemError) {
  // The texts fail at different depths: broken JSON, valid JSON that is an array and not an
  // object, and an object whose money is a word where a number is needed.
  const char* const texts[] = {"{not json", "[1, 2]", R"({"zuboMoney": "much", "roomConfig": {"id": 1}})"};
  for (const char* text : texts) {
    BauCuaLobbyScene* lobby = openLobby({room(1, 0, 100, 1000)});
    send(GAME_EVENT_CHANGE_GAME_ROOM_INFO, text);
    EXPECT_EQ(popupTitle(), "Thông báo") << text;
    EXPECT_EQ(popupMessage(), "Có lỗi xảy ra") << text;
    EXPECT_TRUE(harness.logContains("Wrong BauCuaLobbyScene::onChangeGameRoomInfo")) << text;
    // A failed read must leave the button as it was, still asking for a banker.
    EXPECT_TRUE(label(lobby->getBasicRoomButtons()[0], 3)->isVisible()) << text;
  }
}

TEST_F(BauCuaLobbyTest, EntryAsksForAnnouncementsAndEventsTracksTheScreenAndPings) {
  openLobby({room(1, 0, 100, 1000)});
  EXPECT_EQ(rawCommands("zone.getAnnoucements").size(), 1u);
  EXPECT_EQ(rawCommands("zone.getEvents").size(), 1u);
  ASSERT_FALSE(bridge.callsTo("updateTrackingScreenViewName").empty());
  EXPECT_EQ(bridge.callsTo("updateTrackingScreenViewName").back().arg(0), "BauCuaLobbySceneUnknown");
  // Clearing the calls first leaves the pings of the next 15.1 seconds to be counted, and there
  // must be exactly one. Its parameter is the fixture's fixed clock as plain text.
  bridge.clearCalls();
  harness.advance(15.1f);
  ASSERT_EQ(rawCommands("zone.ping").size(), 1u);
  EXPECT_EQ(rawCommands("zone.ping")[0], std::to_string(now));
}

TEST_F(BauCuaLobbyTest, TheFramesButtonsAndEventsCarryGameTypeEight) {
  BauCuaLobbyScene* lobby = openLobby({room(1, 0, 100, 1000)});
  // The new balances arrive after the lobby is open, so the labels must follow the event and not
  // keep the 5000 and 300 it was opened with.
  send(GAME_EVENT_PUBLIC_PROFILE_CHANGED,
       R"({"playerId":7,"playerName":"Người chơi","totalChip":1234567,"totalZubo":89})");
  send(GAME_EVENT_ANNOUNCEMENT, R"({"scheduleTime":300,"listAnnoucements":[{"content":"Chào mừng"}]})");
  send(
      GAME_EVENT_EVENT_INFO,
      R"({"scheduleTime":1800,"listEvents":[{"id":1,"name":"Nạp thẻ","eventType":2,"imageLink":"http://img/1.png"}]})");
  harness.step();
  EXPECT_EQ(lobby->getChipLabel()->getString(), "1,234,567");
  EXPECT_EQ(lobby->getZuboLabel()->getString(), "89");
  // The ticker is expected to add five spaces after the announcement.
  EXPECT_EQ(lobby->getTickerLabel()->getString(), "Chào mừng     ");
  auto* box = dynamic_cast<EventBoxLayer*>(lobby->getChildByTag(TAG_EVENT_BOX));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->getLocalZOrder(), 5);
  // The event box is on the lobby without a tap on the events button. Its button leads to the shop
  // for this event, and the shop must be opened with game type 8.
  box->buttonExecuteClicked();
  harness.step();
  EXPECT_EQ(shoppingScenes, std::vector<int>{8});
  harness.advance(0.6f);

  // The first lobby has left for the shop, so the old pointer is replaced by a newly opened lobby
  // before the avatar is tapped.
  lobby = openLobby({room(1, 0, 100, 1000)});
  ASSERT_NE(lobby, nullptr);
  tapNode(lobby->getButton("avatar"));
  EXPECT_EQ(accountScenes, std::vector<std::string>{"0|8"});
  EXPECT_TRUE(lobby->isLeaving());
}

TEST_F(BauCuaLobbyTest, WithoutEventsTheEventsButtonToasts) {
  BauCuaLobbyScene* lobby = openLobby({room(1, 0, 100, 1000)});
  tapNode(lobby->getButton("btn_sukien.png"));
  EXPECT_NE(harness.findByText("Chưa có sự kiện mới."), nullptr);
  // With no event received, the button shows the toast in place of the box, so no child with the
  // box's tag may exist.
  EXPECT_EQ(lobby->getChildByTag(TAG_EVENT_BOX), nullptr);
}

TEST_F(BauCuaLobbyTest, BackLogsOutAndRoomTapsDuringTheFadeAskForNothing) {
  BauCuaLobbyScene* lobby = openLobby({room(1, 0, 100, 1000), room(2, 0, 100, 1000)});
  BauCuaRoomButton* button = lobby->getBasicRoomButtons()[0];
  // The extra reference keeps the lobby and its buttons alive after the screen changes. The test
  // still calls the lobby during the fade and compares its address afterwards; the release at the
  // end gives the reference back.
  lobby->retain();
  tapNode(lobby->getButton("btn_back.png"));
  EXPECT_EQ(bridge.countOf("sendLogoutGame"), 1u);
  // The held rooms are dropped as soon as back is tapped, before the fade is over, so whatever
  // looks up a room in the meantime must cope with an empty list.
  EXPECT_TRUE(getListBauCuaRoomInfo().empty());
  EXPECT_TRUE(lobby->isLeaving());
  harness.touchDown(harness.worldCentre(button));
  harness.touchUp(harness.worldCentre(button));
  // Calls the handler directly as well, so the check holds even if the touch above never reached
  // the button: a lobby that is leaving must itself ignore room clicks.
  lobby->buttonRoomClicked(button);
  // A room change for the old lobby finds no room any more.
  send(GAME_EVENT_CHANGE_GAME_ROOM_INFO, roomChange(withBanker(room(1, 0, 100, 1000), "Nhà cái", 1, 1, 1)));
  harness.advance(0.6f);
  EXPECT_TRUE(rawCommands("lobby.baucua.matchingGameRoom").empty());
  EXPECT_EQ(loginScenes, std::vector<bool>{false});
  EXPECT_NE(GlobalConstant::curGameLayer, lobby);
  lobby->release();
}

TEST_F(BauCuaLobbyTest, EveryRoomStatesEventOpensAFreshLobbyOnTheNewList) {
  BauCuaLobbyScene* first = openLobby({room(1, 0, 100, 1000)});
  send(GAME_EVENT_ROOM_STATES,
       testsupport::packPayload(roomStates({room(4, 0, 100, 1000), room(5, 1, 100, 10)})));
  harness.step();
  harness.advance(0.6f);
  BauCuaLobbyScene* second = lobby();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  // Room 1 of the first list must be gone: the new event replaces the held rooms and does not add
  // to them.
  EXPECT_EQ(ids(second->getBasicRoomButtons()), std::vector<int>{4});
  EXPECT_EQ(ids(second->getVipRoomButtons()), std::vector<int>{5});
}

TEST_F(BauCuaLobbyTest, ALobbyWithoutBauCuaInTheSettingsShowsOnlyTheFrame) {
  BauCuaLobbyScene* lobby =
      openLobby({room(1, 0, 100, 1000)}, 5000, 300, R"({"listGames":[{"gameType":1,"status":1}]})");
  ASSERT_NE(lobby, nullptr);
  // The settings list game type 1 alone, so the title, the scroll view and the rows are not built
  // and their getters give null or an empty row. The play-now button belongs to the frame and
  // still exists, and tapping it without rooms must do nothing.
  EXPECT_EQ(lobby->getTitle(), nullptr);
  EXPECT_EQ(lobby->getBasicScrollView(), nullptr);
  EXPECT_TRUE(lobby->getBasicRoomButtons().empty());
  tapNode(lobby->getButton("btn_play_now.png"));
  EXPECT_TRUE(rawCommands("lobby.baucua.autoMatching").empty());
  EXPECT_FALSE(loadingShown());
}

TEST_F(BauCuaLobbyTest, RegistrationAddsTheLobbyAndKeepsWhatTheWiringHeld) {
  BauCuaLobbyScene* lobby = openLobby({room(1, 0, 100, 1000)});
  // The predicate takes the base layer type, so the lobby is passed as such and has to be
  // recognised by what it really is.
  GameBaseLayer* otherLobby = lobby;
  ScreenFactory factory;
  AppLifecycleScreens screens;
  bool askedBefore = false;
  // This predicate is in place before the registration and stands for another game's wiring.
  // Registering must extend it and not overwrite it.
  screens.isLobby = [&](GameBaseLayer*) {
    askedBefore = true;
    return false;
  };
  registerBauCua(factory, screens);
  ASSERT_TRUE(static_cast<bool>(factory.createBauCuaLobbyScene));
  EXPECT_TRUE(static_cast<bool>(factory.reloadListBauCuaRoomInfo));
  // The lobby's Tài Xỉu table closes in the background like the card lobby's.
  EXPECT_TRUE(screens.isLobby(otherLobby));
  // A null layer is no lobby and must not be dereferenced. The flag then proves that the earlier
  // predicate is still consulted.
  EXPECT_FALSE(screens.isLobby(nullptr));
  EXPECT_TRUE(askedBefore);
}

}  // namespace
}  // namespace lobbytest
}  // namespace BauCua
