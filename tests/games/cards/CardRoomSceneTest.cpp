// Two rooms of a made-up card game built on the card-room base, one with each choice a room
// makes at its construction: the Tài Xỉu table at the room's price or as the base screen opens
// it, the entry step's own log line written or left to the base screen. What the base answers
// for every room: the screen name, the player list with the room's hook after it, the money of
// the local seat.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CommonFunction.h"
#include "core/GlobalConstant.h"
#include "engine/AudioEngine.h"
#include "framework/FrameworkDelegates.h"
#include "framework/GameBaseLayer.h"
#include "framework/RoomRegistry.h"
#include "games/cards/CardRoomFixture.h"
#include "games/cards/CardRoomScene.h"
#include "games/cards/SeatWidget.h"
#include "model/PlayerInfo.h"
#include "model/PlayerManager.h"
#include "model/PublicUserProfile.h"
#include "support/EngineHarness.h"
#include "support/PackedPayload.h"
#include "support/ScreenTestState.h"

namespace {

constexpr int kPricedGameType = 43;
constexpr int kPlainGameType = 44;

class MadeUpSeatWidget : public cards::SeatWidget {
 public:
  const char* typeName() const override { return "MadeUpSeatWidget"; }

 protected:
  bool showsPlayingTitle(int) const override { return false; }
  EFFECT_TYPE resultEffect(const cards::SeatRecord&) const override { return EFFECT_NHAT; }
};

// The made-up room: two seats, the header and nothing else of its own.
class MadeUpRoom : public cards::CardRoomScene {
 public:
  int listsTaken = 0;
  using CardRoomScene::playerManager;

 protected:
  MadeUpRoom(TaiXiuTable taiXiu, EntryStepLog entryLog) : CardRoomScene("made.", taiXiu, entryLog) {}

  using GameBaseLayer::init;
  bool init(const std::string& joinJson) {
    if (!GameBaseLayer::init()) return false;
    skeleton.enter(this, this, joinJson, Z_CHAT_PANEL);
    for (int i = 0; i < 2; ++i) {
      auto* widget = cards::SeatWidget::create<MadeUpSeatWidget>(skeleton.join.room, i);
      addChild(widget, 1);
      skeleton.seats.add(widget);
    }
    return true;
  }
  void playerListTaken() override { ++listsTaken; }
};

// The room's defaults: the table at the room's price, the entry step logged.
class PricedRoom : public MadeUpRoom {
 public:
  static engine::Scene* createScene(const std::string& joinJson) {
    return cards::RoomCreator<PricedRoom>::createScene(joinJson);
  }
  const char* typeName() const override { return "PricedRoom"; }

 protected:
  friend cards::RoomCreator<PricedRoom>;
  PricedRoom() : MadeUpRoom(TaiXiuTable::AtRoomPrice, EntryStepLog::Written) {}
};

// The other choices: the base screen's table, no entry line of the room's own.
class PlainRoom : public MadeUpRoom {
 public:
  static engine::Scene* createScene(const std::string& joinJson) {
    return cards::RoomCreator<PlainRoom>::createScene(joinJson);
  }
  const char* typeName() const override { return "PlainRoom"; }

 protected:
  friend cards::RoomCreator<PlainRoom>;
  PlainRoom() : MadeUpRoom(TaiXiuTable::BaseScreens, EntryStepLog::BaseScreensOnly) {}
};

using cardroomtest::LobbyStandIn;

const char* const kVipJoin = R"({"roomName":"Bàn VIP","roomTypeId":1,"moneyType":1})";
const char* const kMeAndAnother =
    R"({"listPlayers":[{"state":1,"userInfo":{"playerId":7,"playerName":"Tôi","totalChip":7000}},
    {"state":1,"userInfo":{"playerId":8,"playerName":"Bạn","totalChip":8000}}]})";

class CardRoomSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::beginScreenTest(bridge, 1700000000, engine::Size(60, 84));
    GlobalConstant::isSoundOn = true;
    roomRegistry().clear();
    roomRegistry().add(kPricedGameType, RoomEntry::of<PricedRoom>("made.ping", true, true));
    roomRegistry().add(kPlainGameType, RoomEntry::of<PlainRoom>("made.ping", true, false));
    engine::Scene* lobby = engine::Scene::create();
    lobby->addChild(engine::Node::createNode<LobbyStandIn>());
    harness.runScene(lobby);
    harness.step();
    send(57, testsupport::packPayload(R"({"listGames":[{"gameType":0,"status":1,
      "basicTab":{"tabName":"Cơ bản","status":1,"listRooms":[{"id":2,"displayName":"Bàn 500","price":500,"moneyType":0}]},
      "vipTab":{"tabName":"VIP","status":1,"listRooms":[{"id":1,"displayName":"VIP 5.000","price":5000,"moneyType":1}]}}]})"));
    send(59, R"({"playerId":7,"playerName":"Tôi","totalChip":7000})");
  }
  void TearDown() override {
    roomRegistry().clear();
    screenFactory().openTaiXiuTable = nullptr;
    testsupport::endScreenTest();
  }
  MadeUpRoom* open(int gameType, const char* join = kVipJoin) {
    engine::Scene* scene = roomRegistry().createScene(gameType, join);
    EXPECT_NE(scene, nullptr);
    if (!scene) return nullptr;
    harness.runScene(scene);
    harness.step();
    room = dynamic_cast<MadeUpRoom*>(scene->getChildren().front());
    return room;
  }
  void send(int id, const std::string& text) { CommonFunction::SendBroadCastGameEvent(id, text.c_str()); }
  // The chips the room's list holds for the local player (seat 0).
  uint64_t myListedChips() const {
    return room->playerManager->getListPlayers().at(0)->getUserProfile()->getTotalChip();
  }
  static size_t playedEffects(const std::string& file) {
    size_t count = 0;
    for (const engine::AudioRecord& record : engine::AudioEngine::getInstance()->getRecord())
      if (record.kind == engine::AudioRecord::Kind::PlayEffect && record.file == file) ++count;
    return count;
  }

  testsupport::EngineHarness harness;
  platform::RecordingJavaBridge bridge;
  MadeUpRoom* room = nullptr;
};

TEST_F(CardRoomSceneTest, TheEntryNamesTheScreenByItsClassAndLogsTheStepAsTheRoomChose) {
  struct Case {
    int gameType;
    const char* name;
    size_t stepLines;  // the base screen's line, and the room's own where it writes one
  };
  for (const Case& c : {Case{kPricedGameType, "PricedRoom", 2}, Case{kPlainGameType, "PlainRoom", 1}}) {
    SCOPED_TRACE(c.name);
    bridge.clearCalls();
    const size_t before = harness.logLines().size();
    ASSERT_NE(open(c.gameType), nullptr);
    EXPECT_EQ(GlobalConstant::curGameLayer, room);
    const auto screens = bridge.callsTo("updateTrackingScreenViewName");
    ASSERT_EQ(screens.size(), 1u);
    EXPECT_EQ(screens[0].arg(0), c.name);
    size_t stepLines = 0;
    for (size_t i = before; i < harness.logLines().size(); ++i)
      if (harness.logLines()[i].find(std::string(c.name) + "::onEnterTransitionDidFinish") !=
          std::string::npos)
        ++stepLines;
    EXPECT_EQ(stepLines, c.stepLines);
  }
}

TEST_F(CardRoomSceneTest, TheRoomsHookFollowsOnlyAListThatReads) {
  ASSERT_NE(open(kPricedGameType), nullptr);
  send(62, testsupport::packPayload(kMeAndAnother));
  EXPECT_EQ(room->listsTaken, 1);
  EXPECT_EQ(room->playerManager->getTotalUsers(), 2);
  send(62, testsupport::packPayload(R"({"listPlayers":[{"state":"one"}]})"));
  EXPECT_EQ(room->listsTaken, 1);
  EXPECT_NE(room->getChildByTag(TAG_POPUP_MESSAGE), nullptr);
}

TEST_F(CardRoomSceneTest, TheTaiXiuTableOpensAtTheRoomsPriceOnlyWhereTheRoomSaysSo) {
  struct Case {
    int gameType;
    int tablePrice;
    size_t selectSounds;  // the base screen's button sound
    uint64_t chipsAfterBet;
  };
  for (const Case& c : {Case{kPricedGameType, 5000, 0, 6500}, Case{kPlainGameType, 0, 1, 7000}}) {
    SCOPED_TRACE(c.gameType);
    std::vector<int> prices;
    screenFactory().openTaiXiuTable = [&](GameBaseLayer*, int price) { prices.push_back(price); };
    ASSERT_NE(open(c.gameType), nullptr);
    GameBaseLayer::getPublicUserProfile()->setCurrentMoney(MONEY_TYPE_CHIP, 7000);
    send(62, testsupport::packPayload(kMeAndAnother));
    ASSERT_EQ(myListedChips(), 7000u);
    engine::AudioEngine::getInstance()->clearRecord();
    room->buttonTaiXiuClicked(nullptr);
    EXPECT_EQ(prices, std::vector<int>{c.tablePrice});
    EXPECT_EQ(playedEffects("sfx_select.mp3"), c.selectSounds);
    // A bet on the table changes the stored profile; the room's list follows where the
    // table is the room's.
    GameBaseLayer::getPublicUserProfile()->setCurrentMoney(MONEY_TYPE_CHIP, 6500);
    room->onChangeMyOrderBet();
    EXPECT_EQ(myListedChips(), c.chipsAfterBet);
  }
}

}  // namespace
