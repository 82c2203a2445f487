// The Tài Xỉu overlay on the screens that host it, with the application's own wiring: the
// floating icon on the card lobby, the Bầu Cua lobby and the Tiến Lên room (none on a room
// whose entry shows no icon, none on other screens), its place and 0.1 s refresh, the tap
// that opens the table and registers for the bet events, the close that unregisters, the
// events 106 to 110 reaching the record, the open table and the icon, unreadable payloads,
// and the lobby's overlay closing in the background.
#include <gtest/gtest.h>
#include <json/json.h>

#include <string>
#include <vector>

#include "app/AppWiring.h"
#include "core/AppLifecycle.h"
#include "core/CommonFunction.h"
#include "core/GameEventId.h"
#include "core/GameTypes.h"
#include "core/GlobalConstant.h"
#include "core/JsonRead.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "framework/RoomRegistry.h"
#include "framework/ScreenFactory.h"
#include "framework/lobbykit/LobbySeams.h"
#include "games/baucua/BauCuaLobbyScene.h"
#include "games/taixiu/TaiXiuGameLayer.h"
#include "games/taixiu/TaiXiuGamePlay.h"
#include "games/taixiu/TaiXiuHosting.h"
#include "games/taixiu/TaiXiuIconSprite.h"
#include "games/taixiu/TaiXiuPlayerInfoSprite.h"
#include "games/taixiu/TaiXiuRecordEvents.h"
#include "games/tienlen/TLMNRoomScene.h"
#include "lobby/LobbyScene.h"
#include "model/PublicUserProfile.h"
#include "platform/RecordingJavaBridge.h"
#include "support/EngineHarness.h"
#include "support/PackedPayload.h"
#include "support/ScreenTestState.h"

namespace {

using testsupport::packPayload;

// SetUp() registers NoIconRoom under this number. It must differ from the application's own game
// types, or it would clash with a real room's entry.
constexpr int kMadeUpGameType = 42;

// Pictures whose sizes place the icon.
const char* const kCatalogue = R"({"frames": {"icon_chat.png": [80, 70], "lobby_banner.png": [1280, 90],
  "bar_notification.png": [900, 40], "taixiu_clock.png": [110, 110], "exit_btn.png": [80, 70]}})";

// The card rooms take their prices from the Tá Lả entry.
const char* const kSettings = R"({"listGames":[
  {"gameType":0,"status":1,"imageName":"game_tala.png","gameName":"TÁ LẢ",
   "vipTab":{"tabName":"VIP","status":1,"listRooms":[{"id":11,"displayName":"1K","price":100,"minRequire":1000,"moneyType":1}]},
   "basicTab":{"tabName":"Thường","status":1,"isDefault":true,"listRooms":[
     {"id":1,"displayName":"100","price":100,"minRequire":1000,"moneyType":0}]}},
  {"gameType":1,"status":1,"imageName":"game_tlmn.png","gameName":"TIẾN LÊN MIỀN NAM",
   "vipTab":{"tabName":"VIP","status":1,"listRooms":[{"id":11,"displayName":"1K","price":100,"minRequire":1000,"moneyType":1}]},
   "basicTab":{"tabName":"Thường","status":1,"isDefault":true,"listRooms":[
     {"id":1,"displayName":"100","price":100,"minRequire":1000,"moneyType":0}]}},
  {"gameType":8,"status":1,"imageName":"game_baucua.png","gameName":"BẦU CUA"}]})";

// Names room 1 of the basic tab in kSettings, which is played for moneyType 0.
const char* const kChipRoomJoin =
    R"({"roomName":"Bàn 1","isGame":true,"roomTypeId":1,"moneyType":0,"gameType":1})";

// extra goes after the fixed members and must begin with a comma. It may repeat a key: the parser
// keeps the later value, so a second listBettingInfos of [7000,8000] replaces [1000,25000]. In
// both betting arrays index 0 is Xỉu and index 1 is Tài, the same numbers that bettingPort uses.
std::string record(int state, int countDown, const std::string& extra = "") {
  return R"({"state":)" + std::to_string(state) + R"(,"countDownTime":)" + std::to_string(countDown) +
         R"(,"maxTime":45,"gameId":5,"listBettingPlayers":[3,5],"listBettingInfos":[1000,25000],
    "gameHistory":[1,0,1],"listPriceItems":[{"id":1,"status":1,"price":100,"display":"100"},
    {"id":2,"status":1,"price":500,"display":"500"}])" +
         extra + "}";
}

// A screen that is neither a lobby nor a room: no overlay.
class PlainScreen : public GameBaseLayer {
 public:
  static engine::Scene* createScene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(createNode<PlainScreen>());
    return scene;
  }
  const char* typeName() const override { return "PlainScreen"; }
};

// A room whose registry entry shows no icon, as the Mậu Binh room's does.
class NoIconRoom : public GameBaseLayer {
 public:
  // Takes the join text because the registry opens rooms with one, and ignores it.
  static engine::Scene* createScene(const std::string&) {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(createNode<NoIconRoom>());
    return scene;
  }
  const char* typeName() const override { return "NoIconRoom"; }
};

class TaiXiuHostingTest : public ::testing::Test {
 protected:
  // The order matters. The picture sizes must be loaded before a screen places its icon by them,
  // the wiring must come before the extra room, and a screen must be running before the profile
  // and settings events are sent. The calls made on the way are cleared last, so a test starts
  // with an empty record.
  void SetUp() override {
    testsupport::beginScreenTest(bridge, 1700000000, engine::Size(60, 60));
    ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->loadCatalogue(kCatalogue));
    GlobalConstant::isSoundOn = true;
    app::wireApplication();
    roomRegistry().add(kMadeUpGameType, RoomEntry::of<NoIconRoom>("mb.ping", false, false));
    // The log-in state on a plain screen, as the log-in road leaves it.
    run(PlainScreen::createScene());
    send(GAME_EVENT_PRIVATE_PROFILE_CHANGED, R"({"userName":"player1","type":1})");
    // The totalZubo of 100000 is the balance the bet test starts from.
    send(GAME_EVENT_PUBLIC_PROFILE_CHANGED,
         R"({"playerId":11,"playerName":"Tôi","avatarId":3,"totalChip":5000,"totalZubo":100000})");
    // The settings travel packed, while the two profile events above are plain JSON text.
    send(GAME_EVENT_INIT_INFO, packPayload(kSettings));
    bridge.clearCalls();
  }
  // Empties what the tests share through globals: the lifecycle object, the current layer, the
  // rooms, the seams and the picture frames. A curGameLayer left set would point to a layer of a
  // scene that is gone.
  void TearDown() override {
    AppLifecycle::destroyForTesting();
    GlobalConstant::curGameLayer = nullptr;
    roomRegistry().clear();
    lobbykit::setLobbySeams(lobbykit::LobbySeams());
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    testsupport::endScreenTest();
  }

  // A failed ASSERT here returns only from this helper, and the calling test goes on. Tests that
  // need the screen therefore check screen() themselves.
  void run(engine::Scene* scene) {
    ASSERT_NE(scene, nullptr);
    harness.runScene(scene);
    harness.step();
  }
  // Finds the first game layer of the running scene on each call, so the result follows every
  // change of scene. It is null when the scene has no such layer.
  GameBaseLayer* screen() const {
    for (engine::Node* child : harness.runningScene()->getChildren())
      if (auto* layer = dynamic_cast<GameBaseLayer*>(child)) return layer;
    return nullptr;
  }
  // The calls made while the lobby opens are cleared, so a test counts only the requests it causes
  // itself. The result is null if another kind of screen came up.
  LobbyScene* openLobby() {
    run(screenFactory().createLobbyScene(GAME_TYPE_TIEN_LEN_MIEN_NAM));
    bridge.clearCalls();
    return dynamic_cast<LobbyScene*>(screen());
  }
  void send(int eventId, const std::string& text) {
    CommonFunction::SendBroadCastGameEvent(eventId, text.c_str());
  }
  // icon() and table() search the current screen each time and keep no pointer, so they give null
  // once the overlay is gone.
  TaiXiuIconSprite* icon() const { return taixiu::floatingIconOf(screen()); }
  TaiXiuGameLayer* table() const { return taixiu::openTableOf(screen()); }
  // Every zone request with that command: its arguments after the command.
  std::vector<std::vector<std::string>> zoneCommands(const std::string& command) const {
    // Argument 0 is the command, so the parameters start at 1. One inner list stands for one call:
    // {{}} means a single call without parameters, and an empty outer list means no call.
    std::vector<std::vector<std::string>> out;
    for (const auto& call : bridge.callsTo("sendZoneExtensionRequest"))
      if (call.arg(0) == command) {
        std::vector<std::string> params;
        for (size_t i = 1; i < call.args.size(); ++i) params.push_back(call.arg(i));
        out.push_back(params);
      }
    return out;
  }
  // Judges by the message popup on the current screen. A popup on an earlier screen does not
  // count, because screen() no longer finds it.
  bool loggedOut() const { return screen()->getChildByTag(TAG_POPUP_MESSAGE) != nullptr; }
  // The visible area need not begin at 0,0, so the origin is added to the size.
  static engine::Vec2 visibleTopRight() {
    engine::Director* director = engine::Director::getInstance();
    return engine::Vec2(director->getVisibleOrigin().x + director->getVisibleSize().width,
                        director->getVisibleOrigin().y + director->getVisibleSize().height);
  }

  testsupport::EngineHarness harness;
  platform::RecordingJavaBridge bridge;
};

TEST_F(TaiXiuHostingTest, TheLobbiesAndTheTienLenRoomHostTheIconOtherScreensAndANoIconRoomDoNot) {
  // make is a plain function pointer, so the lambdas may capture nothing. Each scene is built only
  // when its turn comes in the loop, after the one before has been run.
  struct Case {
    const char* screen;
    engine::Scene* (*make)();
    bool hosts;
  };
  const Case cases[] = {
      {"card lobby", [] { return screenFactory().createLobbyScene(GAME_TYPE_TIEN_LEN_MIEN_NAM); }, true},
      {"list of games", [] { return screenFactory().createLobbyScene(-1); }, true},
      {"Bầu Cua lobby", [] { return screenFactory().createBauCuaLobbyScene(); }, true},
      {"Tiến Lên room", [] { return roomRegistry().createScene(GAME_TYPE_TIEN_LEN_MIEN_NAM, kChipRoomJoin); },
       true},
      {"room without the icon", [] { return roomRegistry().createScene(kMadeUpGameType, "{}"); }, false},
      {"plain screen", [] { return PlainScreen::createScene(); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    run(c.make());
    ASSERT_NE(screen(), nullptr);
    EXPECT_EQ(screen()->hostsTaiXiuGame(), c.hosts);
    EXPECT_EQ(icon() != nullptr, c.hosts);
    // The refresh goes with the icon: a screen without the overlay must not keep an idle timer
    // running.
    EXPECT_EQ(screen()->isScheduled("scheduleUpdateTaiXiu"), c.hosts);
    if (c.hosts) {
      EXPECT_EQ(icon()->getLocalZOrder(), taixiu::Z_FLOATING_ICON);
    }
  }
}

TEST_F(TaiXiuHostingTest, TheIconStandsUnderTheHeaderInALobbyAndUnderTheChatButtonInARoom) {
  const engine::Vec2 corner = visibleTopRight();
  const float scale = GlobalConstant::ABSOLUTE_CONTENT_SCALE;
  openLobby();
  ASSERT_NE(icon(), nullptr);
  EXPECT_FLOAT_EQ(icon()->getScale(), 0.7f);
  // The icon's position is its centre. 0.7 * 110 / 2 = 38.5 is half its drawn width, 110 being the
  // size of taixiu_clock.png in kCatalogue, and the margin of 20 is scaled with the content.
  EXPECT_FLOAT_EQ(icon()->getPositionX(), corner.x - 20 * scale - 0.7f * 110 / 2);
  // From the top come the heights of lobby_banner.png (90) and bar_notification.png (40), both
  // scaled, then an unscaled gap of 40 and half the icon.
  EXPECT_FLOAT_EQ(icon()->getPositionY(), corner.y - (90 + 40) * scale - 40 - 0.7f * 110 / 2);

  run(roomRegistry().createScene(GAME_TYPE_TIEN_LEN_MIEN_NAM, kChipRoomJoin));
  ASSERT_NE(icon(), nullptr);
  EXPECT_FLOAT_EQ(icon()->getScale(), 0.6f);
  // The x is that of the chat button's centre: a margin of 10 and half of its width of 80 put both
  // 50 left of the corner.
  EXPECT_FLOAT_EQ(icon()->getPositionX(), corner.x - 10 - 80 / 2);
  // 5 and 35 lead down to the chat button's centre, 35 more to its lower edge, then a gap of 40
  // and half the icon, 0.6 * 110 / 2 = 33. Together that is 148 below the corner.
  EXPECT_FLOAT_EQ(icon()->getPositionY(), corner.y - 5 - 70 / 2 - 70 / 2 - 40 - 0.6f * 110 / 2);
}

TEST_F(TaiXiuHostingTest, TheIconFollowsTheHeldRecordEveryTenthOfASecond) {
  openLobby();
  // Long enough for refreshes to run while no record is held; the label has to stay empty through
  // them.
  harness.advance(0.3f);
  EXPECT_EQ(icon()->getStatusLabel()->getString(), "");  // no record yet
  send(GAME_EVENT_TAIXIU_GAME_INFO, packPayload(record(1, 30)));
  // 0.15 s is longer than the 0.1 s interval, so at least one refresh falls within it.
  harness.advance(0.15f);
  EXPECT_EQ(icon()->getStatusLabel()->getString(), TaiXiuIconSprite::kBettingText);
  EXPECT_EQ(icon()->getCountDownLabel()->getString(), "30");
  // The test's clock starts at 1700000000, so this is one second past the countdown of 30. No
  // event is sent: the change of text comes from the held record and the clock alone.
  engine::WallClock::setNowForTesting(1700000000 + 31);
  harness.advance(0.15f);
  EXPECT_EQ(icon()->getStatusLabel()->getString(), TaiXiuIconSprite::kBalancingText);
}

TEST_F(TaiXiuHostingTest, TappingTheLobbyIconOpensTheTableAndRegistersClosingUnregisters) {
  LobbyScene* lobby = openLobby();
  send(GAME_EVENT_TAIXIU_GAME_INFO, packPayload(record(1, 30)));
  // Calls and sounds so far are dropped, so what follows belongs to the tap.
  bridge.clearCalls();
  engine::AudioEngine::getInstance()->clearRecord();
  harness.tapNode(icon());
  harness.step();
  ASSERT_NE(table(), nullptr);
  std::vector<std::string> sounds;
  // The audio record holds other kinds of entries too; only played effects are compared.
  for (const auto& played : engine::AudioEngine::getInstance()->getRecord())
    if (played.kind == engine::AudioRecord::Kind::PlayEffect) sounds.push_back(played.file);
  EXPECT_EQ(sounds, std::vector<std::string>{"sfx_select.mp3"});
  EXPECT_EQ(table()->getParent(), lobby);
  EXPECT_EQ(table()->getLocalZOrder(), taixiu::Z_TABLE);
  // A lobby has no room price, so the table gets 0. In the Tiến Lên room below it gets 100.
  EXPECT_EQ(table()->getRoomPrice(), 0);
  // The pointers are compared: the table works on the held record itself, not on a copy.
  EXPECT_EQ(table()->getGamePlay(), taixiu::getHeldGamePlay());
  // Sent with no parameters at all.
  EXPECT_EQ(zoneCommands("zone.taixiu.registerGetBetInfo"), (std::vector<std::vector<std::string>>{{}}));

  // A second opening only shows the table it has.
  TaiXiuGameLayer* opened = table();
  // Hidden by hand, so that being visible afterwards proves the second click has shown the table
  // again. The pointer and the count of one registration prove that no new table was made.
  opened->setVisible(false);
  lobby->buttonTaiXiuClicked(icon());
  EXPECT_EQ(table(), opened);
  EXPECT_TRUE(opened->isVisible());
  EXPECT_EQ(zoneCommands("zone.taixiu.registerGetBetInfo").size(), 1u);

  harness.tapNode(opened->getCloseButton());
  harness.step();
  EXPECT_EQ(table(), nullptr);
  EXPECT_EQ(zoneCommands("zone.taixiu.removeGetBetInfo"), (std::vector<std::vector<std::string>>{{}}));
  // Closing again sends nothing more.
  lobby->onCloseTaiXiuGame();
  // The bridge was not cleared after the first close, so a total of 1 means the second close sent
  // nothing.
  EXPECT_EQ(zoneCommands("zone.taixiu.removeGetBetInfo").size(), 1u);
}

TEST_F(TaiXiuHostingTest, ABetFromTheLobbysTableLowersTheHeaderBalanceAtOnce) {
  LobbyScene* lobby = openLobby();
  send(GAME_EVENT_TAIXIU_GAME_INFO, packPayload(record(1, 30)));
  lobby->buttonTaiXiuClicked(icon());
  harness.step();
  bridge.clearCalls();
  harness.tapNode(table()->getSideWord(TAI_XIU_PORT_TAI));
  harness.step();
  const auto bets = zoneCommands("zone.taixiu.bet");
  ASSERT_EQ(bets.size(), 1u);
  // The payload is parsed before it is compared, so the order of its keys does not matter.
  Json::Value sent;
  ASSERT_TRUE(jsonread::parse(bets[0].at(0), sent));
  Json::Value expected(Json::objectValue);
  expected["i"] = 1;
  expected["m"] = 100;
  expected["p"] = 1;
  EXPECT_EQ(sent, expected);
  EXPECT_EQ(lobby->getZuboLabel()->getString(), GameBaseLayer::getPublicUserProfile()->getStringTotalZubo());
  // 100000 less the bet of 100 is 99900. No profile event has been sent in between, so the
  // lowering is done on the client's side.
  EXPECT_EQ(GameBaseLayer::getPublicUserProfile()->getCurrentMoney(MONEY_TYPE_ZUBO), 99900u);
}

TEST_F(TaiXiuHostingTest, EventsReachTheRecordTheOpenTableAndTheIcon) {
  LobbyScene* lobby = openLobby();
  send(GAME_EVENT_TAIXIU_GAME_INFO, packPayload(record(1, 30, R"(,"bettingPort":1,"bettingValue":600)")));
  lobby->buttonTaiXiuClicked(icon());
  harness.step();
  TaiXiuGameLayer* open = table();
  ASSERT_NE(open, nullptr);
  // bettingPort 1 is Tài, so the 600 stands on that side.
  EXPECT_EQ(open->getMyBetLabel(TAI_XIU_PORT_TAI)->getString(), "600");

  // 106: the table shows the new record.
  send(GAME_EVENT_TAIXIU_GAME_INFO, packPayload(record(1, 20, R"(,"listBettingInfos":[7000,8000])")));
  // The repeated listBettingInfos replaces the fixed one in record(); its index 1 is 8000, the
  // total for Tài.
  EXPECT_EQ(open->getSideTotal(TAI_XIU_PORT_TAI)->getString(), "8,000");
  // 107: the totals.
  send(GAME_EVENT_TAIXIU_BET_INFO,
       packPayload(R"({"state":1,"listBettingInfos":[9000,12000],"listBettingPlayers":[4,6]})"));
  // Xỉu is index 0 of the totals, 9000, and Tài is index 1 of the player counts, 6.
  EXPECT_EQ(open->getSideTotal(TAI_XIU_PORT_XIU)->getString(), "9,000");
  EXPECT_EQ(open->getPlayerCount(TAI_XIU_PORT_TAI)->getString(), "6");
  // 108: my bet lowered on the record and the table; the icon and the table say so.
  send(GAME_EVENT_TAIXIU_REFUND_BET, R"({"refundBet":200,"totalBet":600})");
  // 600 less the refund of 200 leaves 400. totalBet in the payload is the bet before the refund,
  // not what remains.
  EXPECT_EQ(taixiu::getHeldGamePlay()->getMyBettingValue(), 400u);
  EXPECT_EQ(open->getMyBetLabel(TAI_XIU_PORT_TAI)->getString(), "400");
  harness.step();
  EXPECT_NE(harness.findByText("Cái trả:"), nullptr);
  EXPECT_NE(harness.findByText("+200"), nullptr);
  harness.advance(4.f);  // the alerts go
  // 109: the icon's alert comes after the payout, the widget's banner too.
  send(GAME_EVENT_TAIXIU_RESULT, R"({"isWin":true,"amount":800,"exp":3})");
  harness.advance(5.3f);
  EXPECT_NE(harness.findByText("Thắng:"), nullptr);
  EXPECT_NE(harness.findByText("+3 exp"), nullptr);
  // 110: a new game; my bets of the last one go, with my chips.
  ASSERT_GT(open->getMyChipCount(), 0u);
  // The chips were counted just before, so the zero below shows that they were removed and not
  // that there never were any.
  send(GAME_EVENT_TAIXIU_NEW_GAME, packPayload(record(1, 45)));
  EXPECT_EQ(taixiu::getHeldGamePlay()->getMyBettingValue(), 0u);
  EXPECT_EQ(taixiu::getHeldGamePlay()->getMyBettingPort(), TAI_XIU_PORT_NONE);
  EXPECT_EQ(open->getMyChipCount(), 0u);
  EXPECT_FALSE(loggedOut());
}

TEST_F(TaiXiuHostingTest, EventsWithoutAnOpenTableChangeTheRecordAndTheIconOnly) {
  openLobby();
  // bettingPort 0 is a real side, Xỉu, and differs from TAI_XIU_PORT_NONE.
  send(GAME_EVENT_TAIXIU_GAME_INFO, packPayload(record(1, 30, R"(,"bettingPort":0,"bettingValue":500)")));
  send(GAME_EVENT_TAIXIU_REFUND_BET, R"({"refundBet":500,"totalBet":500})");
  // The refund takes back the whole 500, so the side is cleared together with the amount. In the
  // test above 400 remained.
  EXPECT_EQ(taixiu::getHeldGamePlay()->getMyBettingPort(), TAI_XIU_PORT_NONE);
  harness.step();
  EXPECT_NE(harness.findByText("Cái trả:"), nullptr);
  EXPECT_EQ(table(), nullptr);
  EXPECT_FALSE(loggedOut());
}

TEST_F(TaiXiuHostingTest, AnUnreadablePayloadLogsOutAndChangesNeitherRecordNorTable) {
  struct Case {
    int eventId;
    std::string text;
  };
  // Each event gets another kind of bad text: no base64, a state of the wrong type, JSON cut
  // short, an array in place of an object, and a packed text cut short. Events 108 and 109 take
  // plain JSON, the other three a packed payload.
  const Case cases[] = {
      {GAME_EVENT_TAIXIU_GAME_INFO, "not base64!"},
      {GAME_EVENT_TAIXIU_BET_INFO, packPayload(R"({"state":"betting"})")},
      {GAME_EVENT_TAIXIU_REFUND_BET, R"({"refundBet":)"},
      {GAME_EVENT_TAIXIU_RESULT, R"([true])"},
      {GAME_EVENT_TAIXIU_NEW_GAME, packPayload("{")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.eventId);
    // A new lobby, record and table for each case, so neither the popup nor the values of the case
    // before can decide this one.
    LobbyScene* lobby = openLobby();
    send(GAME_EVENT_TAIXIU_GAME_INFO, packPayload(record(1, 30, R"(,"bettingPort":1,"bettingValue":600)")));
    lobby->buttonTaiXiuClicked(icon());
    harness.step();
    // Kept from before the bad event, to show that the open table still has its old total.
    const std::string before = table()->getSideTotal(TAI_XIU_PORT_TAI)->getString();
    send(c.eventId, c.text);
    EXPECT_TRUE(loggedOut());
    EXPECT_TRUE(harness.logContains("showSystemErrorAndLogOut -1 Wrong initiative gaming configuration"));
    // The record keeps the bet of 600 and its betting state. A payload must be read in full before
    // anything of it is taken over, or a bad one would leave the record half changed.
    EXPECT_EQ(taixiu::getHeldGamePlay()->getMyBettingValue(), 600u);
    EXPECT_EQ(taixiu::getHeldGamePlay()->getState(), TAI_XIU_STATE_BETTING);
    EXPECT_EQ(table()->getSideTotal(TAI_XIU_PORT_TAI)->getString(), before);
    EXPECT_EQ(table()->getMyBetLabel(TAI_XIU_PORT_TAI)->getString(), "600");
  }
}

TEST_F(TaiXiuHostingTest, TheTienLenRoomsIconOpensTheTableWithItsZuboRoomPrice) {
  // roomTypeId 11 with moneyType 1 is the room of the VIP tab in kSettings.
  run(roomRegistry().createScene(
      GAME_TYPE_TIEN_LEN_MIEN_NAM,
      R"({"roomName":"Bàn 7","isGame":true,"roomTypeId":11,"moneyType":1,"gameType":1})"));
  auto* room = dynamic_cast<TienLenMienNam::TLMNRoomScene*>(screen());
  ASSERT_NE(room, nullptr);
  ASSERT_FALSE(loggedOut());
  send(GAME_EVENT_TAIXIU_GAME_INFO, packPayload(record(1, 30)));
  bridge.clearCalls();
  harness.tapNode(icon());
  harness.step();
  ASSERT_NE(table(), nullptr);
  EXPECT_EQ(table()->getParent(), room);
  // The price of room 11 in kSettings. The table receives it from the room that opened it.
  EXPECT_EQ(table()->getRoomPrice(), 100);
  EXPECT_EQ(zoneCommands("zone.taixiu.registerGetBetInfo").size(), 1u);
  // A money change of the room reaches the table's avatar widget.
  send(GAME_EVENT_PUBLIC_PROFILE_CHANGED,
       R"({"playerId":11,"playerName":"Tôi","avatarId":3,"totalZubo":4321})");
  // The new totalZubo of 4321 is shown with a thousands separator. The table is open at this
  // point, so its widget has to follow the profile event.
  EXPECT_NE(harness.findByText("4,321"), nullptr);
}

TEST_F(TaiXiuHostingTest, GoingToTheBackgroundInALobbyClosesItsTable) {
  AppLifecycle::startHook();
  LobbyScene* lobby = openLobby();
  ASSERT_EQ(GlobalConstant::curGameLayer, lobby);
  lobby->buttonTaiXiuClicked(icon());
  ASSERT_NE(table(), nullptr);
  bridge.clearCalls();
  AppLifecycle::getInstance()->applicationDidEnterBackground();
  // No frame is stepped between the call and this check: the table must be gone by the time the
  // background call returns.
  EXPECT_EQ(table(), nullptr);
  EXPECT_EQ(zoneCommands("zone.taixiu.removeGetBetInfo").size(), 1u);
  AppLifecycle::getInstance()->applicationWillEnterForeground();
  harness.step();
  // Coming back leaves the same lobby on screen. Only its overlay was closed.
  EXPECT_EQ(screen(), lobby);
}

}  // namespace
