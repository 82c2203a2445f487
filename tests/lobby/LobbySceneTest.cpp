// The lobby: the games, tabs and tiles built from the game settings and the room states,
// the matching commands and money checks, the zone ping, the ticker and the events popup.
#include <gtest/gtest.h>
#include <json/json.h>

#include "core/GameEventId.h"
#include "core/GlobalConstant.h"
#include "engine/AudioEngine.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "framework/lobbykit/EventBoxLayer.h"
#include "lobby/LobbyFixture.h"
#include "lobby/LobbyScene.h"
#include "lobby/LoginScene.h"
#include "lobby/RoomSprite.h"
#include "model/PublicUserProfile.h"
#include "model/RoomConfig.h"

namespace lobbytest {
namespace {

// A parse error is recorded as a failure with the offending text, but the test continues with
// whatever value was read.
Json::Value parse(const std::string& text) {
  Json::Value v;
  Json::CharReaderBuilder b;
  std::string errors;
  std::unique_ptr<Json::CharReader> r(b.newCharReader());
  EXPECT_TRUE(r->parse(text.data(), text.data() + text.size(), &v, &errors)) << text;
  return v;
}

// State 1 is an open room, 0 a greyed one and -1 a hidden one. The basic tab therefore shows rooms
// 1, 2 and 4, and defaultRoomTab 1 selects that tab.
const char* const kTienLenStates =
    R"({"gameType":1,"defaultRoomTab":1,
        "vipRoomStates":[{"id":11,"state":1},{"id":12,"state":0}],
        "basicRoomStates":[{"id":1,"state":1},{"id":2,"state":0},{"id":3,"state":-1},{"id":4,"state":1}]})";

// Ids run from 0, and each name and link carries its id. eventList(1, 2) gives one event with id 0
// and eventType 2; a count of 0 gives an empty list.
std::string eventList(int count, int type = 1) {
  std::string list;
  for (int i = 0; i < count; ++i) {
    if (i) list += ",";
    list += R"({"id":)" + std::to_string(i) + R"(,"name":"Sự kiện )" + std::to_string(i) +
            R"(","eventType":)" + std::to_string(type) + R"(,"imageLink":"http://img/)" + std::to_string(i) +
            R"(.png","extraInfo":"http://event/)" + std::to_string(i) + R"("})";
  }
  return R"({"scheduleTime":1800,"listEvents":[)" + list + "]}";
}

// The files of the effects played since the audio record was last cleared.
std::vector<std::string> playedEffects() {
  std::vector<std::string> files;
  for (const auto& record : engine::AudioEngine::getInstance()->getRecord()) {
    if (record.kind == engine::AudioRecord::Kind::PlayEffect) files.push_back(record.file);
  }
  return files;
}

class LobbySceneTest : public LobbyTest {
 protected:
  // Logs in and lets the room-states event open the lobby.
  LobbyScene* openLobby(const std::string& states = kTienLenStates, uint64_t chips = 5000,
                        uint64_t zubo = 300, const std::string& settings = kGameSettings) {
    // The settings must be held before the room states arrive, because the lobby takes its tabs,
    // prices and minimums from them and only the states from the event.
    holdLoginState(settings, chips, zubo);
    send(GAME_EVENT_ROOM_STATES, pack(states));
    harness.step();
    // Runs past the transition to the lobby, so that later taps meet a screen that has finished
    // entering.
    harness.advance(0.6f);
    return screenAs<LobbyScene>();
  }
  // Null means that no tile was built for the room, as for hidden room 3. A greyed room still has
  // its tile.
  RoomSprite* tile(LobbyScene* lobby, bool vip, int id) {
    for (RoomSprite* t : vip ? lobby->getVipRoomTiles() : lobby->getBasicRoomTiles()) {
      if (t->getRoomId() == id) return t;
    }
    return nullptr;
  }
  EventBoxLayer* eventBox(LobbyScene* lobby) {
    return dynamic_cast<EventBoxLayer*>(lobby->getChildByTag(TAG_EVENT_BOX));
  }
  size_t eventBoxCount(LobbyScene* lobby) {
    size_t n = 0;
    for (engine::Node* child : lobby->getChildren()) n += child->getTag() == TAG_EVENT_BOX;
    return n;
  }
};

TEST_F(LobbySceneTest, RoomStatesOpenTheGameLobbyWithItsTabsAndTiles) {
  LobbyScene* lobby = openLobby();
  ASSERT_NE(lobby, nullptr);
  EXPECT_EQ(lobby->getGameType(), GAME_TYPE_TIEN_LEN_MIEN_NAM);
  EXPECT_EQ(GlobalConstant::curGameLayer, lobby);
  EXPECT_NE(harness.findByText("TIẾN LÊN MIỀN NAM"), nullptr);
  ASSERT_NE(lobby->getVipTab(), nullptr);
  ASSERT_NE(lobby->getBasicTab(), nullptr);
  EXPECT_EQ(static_cast<engine::Label*>(lobby->getVipTab()->getChildByTag(1))->getString(), "VIP");
  EXPECT_EQ(static_cast<engine::Label*>(lobby->getBasicTab()->getChildByTag(1))->getString(), "Thường");
  // Both tabs use the same pictures, so the right-hand look of the basic tab comes from mirroring.
  EXPECT_TRUE(lobby->getBasicTab()->isFlippedX());
  // The room-states event named the basic tab the default one.
  EXPECT_FALSE(lobby->isVipTabSelected());
  EXPECT_EQ(lobby->getBasicTab()->getName(), "tab_room_selected.png");
  EXPECT_EQ(lobby->getVipTab()->getName(), "tab_room_hide.png");

  // Room 3 is hidden and takes no place; room 2 is greyed and takes no tap.
  ASSERT_EQ(lobby->getBasicRoomTiles().size(), 3u);
  ASSERT_EQ(lobby->getVipRoomTiles().size(), 2u);
  const engine::Size size = harness.director()->getVisibleSize();
  // The three tiles share one column and step down by 0.175 of the height. Room 4 takes the third
  // place, at 0.25, because hidden room 3 leaves no gap.
  const float xs[] = {0.18f, 0.18f, 0.18f};
  const float ys[] = {0.6f, 0.425f, 0.25f};
  for (size_t k = 0; k < 3; ++k) {
    RoomSprite* t = lobby->getBasicRoomTiles()[k];
    EXPECT_FLOAT_EQ(t->getPositionX(), xs[k] * size.width);
    EXPECT_FLOAT_EQ(t->getPositionY(), ys[k] * size.height);
    EXPECT_TRUE(t->isVisible());
  }
  // Both tabs' tiles exist from the start; selecting a tab only switches which of them are
  // visible.
  for (RoomSprite* t : lobby->getVipRoomTiles()) EXPECT_FALSE(t->isVisible());
  RoomSprite* greyed = tile(lobby, false, 2);
  ASSERT_NE(greyed, nullptr);
  EXPECT_FALSE(greyed->isCanTouch());
  EXPECT_EQ(greyed->getOpacity(), 100);
  EXPECT_EQ(greyed->getColor(), engine::Color3B(166, 166, 166));
  // A greyed tile is kept out of the touch list, which is why a tap on it gives neither sound nor
  // command.
  EXPECT_FALSE(lobby->getTouchList().contains(greyed));
  EXPECT_TRUE(lobby->getTouchList().contains(tile(lobby, false, 4)));
  EXPECT_EQ(tile(lobby, false, 3), nullptr);

  tapNode(lobby->getVipTab());
  EXPECT_TRUE(lobby->isVipTabSelected());
  EXPECT_EQ(lobby->getVipTab()->getColor(), engine::Color3B(255, 255, 255));
  for (RoomSprite* t : lobby->getVipRoomTiles()) EXPECT_TRUE(t->isVisible());
  for (RoomSprite* t : lobby->getBasicRoomTiles()) EXPECT_FALSE(t->isVisible());
}

TEST_F(LobbySceneTest, TabsRoomTilesAndGamePicturesPlayTheSelectSoundWhileSoundIsOn) {
  const std::vector<std::string> one = {"sfx_select.mp3"};
  for (bool soundOn : {true, false}) {
    GlobalConstant::isSoundOn = soundOn;
    const std::vector<std::string> expected = soundOn ? one : std::vector<std::string>();
    LobbyScene* lobby = openLobby();
    // The basic tab is tapped after the VIP tab so that room 1 is visible again when its turn
    // comes.
    const std::vector<const engine::Node*> taps = {lobby->getVipTab(), lobby->getBasicTab(),
                                                   tile(lobby, false, 1)};
    for (const engine::Node* node : taps) {
      // Cleared before each tap, so that only this tap's effects are compared and not the sounds
      // of opening the lobby.
      engine::AudioEngine::getInstance()->clearRecord();
      tapNode(node);
      EXPECT_EQ(playedEffects(), expected) << node->getName() << " sound " << soundOn;
      // Room 1 is affordable with 5000 chips, so its tap raises the loading indicator, which has
      // to go before the next tap.
      lobby->closeLoadingIndicator(false);
    }
    // A room the player cannot afford answers the tap with the sound, then the popup's.
    lobby->doSelectRoomTab(true);
    engine::AudioEngine::getInstance()->clearRecord();
    // VIP room 11 asks for 10000 and the player holds 300 Zubo, so the tap ends in a popup. The
    // order of the two effects is checked too.
    tapNode(tile(lobby, true, 11));
    const std::vector<std::string> withPopup = {"sfx_select.mp3", "sfx_popup_open.mp3"};
    EXPECT_EQ(playedEffects(), soundOn ? withPopup : std::vector<std::string>())
        << "VIP room, sound " << soundOn;
    lobby->closeShowingPopUp();

    // Game type -1 opens the lobby as the list of games, where node 1 is the second game of the
    // settings.
    lobby = openLobby(R"({"gameType":-1})");
    engine::AudioEngine::getInstance()->clearRecord();
    tapNode(lobby->getListGameNodes()[1]);
    EXPECT_EQ(playedEffects(), expected) << "game picture, sound " << soundOn;
  }
}

TEST_F(LobbySceneTest, TappingAGreyedRoomDoesNothing) {
  LobbyScene* lobby = openLobby();
  engine::AudioEngine::getInstance()->clearRecord();
  tapNode(tile(lobby, false, 2));
  EXPECT_TRUE(playedEffects().empty());
  EXPECT_TRUE(commands("lobby.matchingGameRoom").empty());
  EXPECT_EQ(lobby->getChildByTag(TAG_LOADING_INDICATOR), nullptr);
}

// Room 1 asks for 1000 chips: holding exactly 1000 is enough, while 999 brings a popup and sends
// nothing.
TEST_F(LobbySceneTest, MatchingNeedsTheRoomsMinimumExactly) {
  struct Case {
    uint64_t chips;
    bool sent;
  } cases[] = {{1000, true}, {999, false}, {5000, true}, {0, false}};
  for (const Case& c : cases) {
    // Each round opens a new lobby on the same bridge, so the earlier round's command must be
    // dropped before counting.
    bridge.clearCalls();
    LobbyScene* lobby = openLobby(kTienLenStates, c.chips);
    tapNode(tile(lobby, false, 1));
    std::vector<std::string> sent = commands("lobby.matchingGameRoom");
    ASSERT_EQ(sent.size(), c.sent ? 1u : 0u) << c.chips;
    if (c.sent) {
      Json::Value json = parse(sent[0]);
      EXPECT_EQ(json["id"].asInt(), 1);
      EXPECT_EQ(json["moneyType"].asInt(), 0);
      // The size check makes any field beyond id and moneyType fail the test.
      EXPECT_EQ(json.size(), 2u);
      EXPECT_EQ(bridge.callsTo("sendRoomExtensionRequest").back().arg(0), "lobby.matchingGameRoom");
      EXPECT_NE(lobby->getChildByTag(TAG_LOADING_INDICATOR), nullptr);
    } else {
      EXPECT_NE(lobby->getChildByTag(TAG_POPUP_MESSAGE), nullptr) << c.chips;
    }
  }
}

// With 0 chips and a minimum of -5 the room must be open. Compared as unsigned, -5 would become a
// huge number and the player would be turned away.
TEST_F(LobbySceneTest, ANegativeMinimumIsComparedAsASignedNumber) {
  std::string settings = kGameSettings;
  // 18 is the length of the text searched for, trailing comma included; the blanks in the
  // replacement are only JSON white space.
  settings.replace(settings.find(R"("minRequire":1000,)"), 18, R"("minRequire":-5,  )");
  LobbyScene* lobby = openLobby(kTienLenStates, 0, 0, settings);
  tapNode(tile(lobby, false, 1));
  EXPECT_EQ(commands("lobby.matchingGameRoom").size(), 1u);
}

// The cheapest basic room asks for 1000, which 5000 chips cover, so the command goes out. It names
// only the money type and leaves the room open.
TEST_F(LobbySceneTest, PlayNowMatchesTheCheapestRoomOfTheSelectedTab) {
  LobbyScene* lobby = openLobby();
  tapNode(lobby->getButton("btn_play_now.png"));
  std::vector<std::string> sent = commands("lobby.autoMatching");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(parse(sent[0]), parse(R"({"moneyType":0})"));
  EXPECT_NE(sent[0].find('\n'), std::string::npos);  // the styled writer
  // 300 Zubo is below the VIP tab's cheapest room.
  lobby->closeLoadingIndicator(false);
  lobby->doSelectRoomTab(true);
  tapNode(lobby->getButton("btn_play_now.png"));
  // The count is still 1 from the first tap, as the calls were not cleared: the VIP attempt sent
  // nothing and raised a popup instead.
  EXPECT_EQ(commands("lobby.autoMatching").size(), 1u);
  EXPECT_NE(lobby->getChildByTag(TAG_POPUP_MESSAGE), nullptr);
}

TEST_F(LobbySceneTest, ListOfGamesPlacesEachGameByItsIndex) {
  LobbyScene* lobby = openLobby(R"({"gameType":-1})");
  ASSERT_NE(lobby, nullptr);
  EXPECT_EQ(lobby->getGameType(), GAME_TYPE_NONE);
  EXPECT_EQ(lobby->getVipTab(), nullptr);
  const engine::Size size = harness.director()->getVisibleSize();
  // Tá Lả, Tiến Lên and Bầu Cua react; Sâm (status 0) is only shown; Mậu Binh (-1) is not.
  ASSERT_EQ(lobby->getListGameNodes().size(), 3u);
  // Bầu Cua is the third node that reacts but keeps tag 4, its index in the settings. Games that
  // are greyed or hidden still use up their index, so the others do not move up.
  engine::Node* bauCua = lobby->getListGameNodes()[2];
  EXPECT_EQ(bauCua->getTag(), 4);
  EXPECT_FLOAT_EQ(bauCua->getPositionX(), 0.2f * size.width);
  EXPECT_FLOAT_EQ(bauCua->getPositionY(), 0.3f * size.height);
  EXPECT_EQ(harness.findByName("game_maubinh.png"), nullptr);
  // There is no tab to match in here, so the list of games has no play-now button.
  EXPECT_EQ(lobby->getButton("btn_play_now.png"), nullptr);
  EXPECT_NE(harness.findByName("small_game_logo.png"), nullptr);
  tapNode(lobby->getListGameNodes()[1]);
  std::vector<std::string> sent = commands("zone.joinLobbyRoom");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(parse(sent[0]), parse(R"({"gameType":1})"));
}

TEST_F(LobbySceneTest, EntryAsksForAnnouncementsAndEventsAndPingsEveryFifteenSeconds) {
  openLobby();
  EXPECT_EQ(commands("zone.getAnnoucements").size(), 1u);
  EXPECT_EQ(commands("zone.getEvents").size(), 1u);
  EXPECT_EQ(bridge.callsTo("updateTrackingScreenViewName").back().arg(0), "LobbySceneTIEN_LEN_MIEN_NAM");
  bridge.clearCalls();
  // The lobby's entry finished within the last 0.1 s.
  harness.advance(14.5f);
  EXPECT_TRUE(commands("zone.ping").empty());
  harness.advance(0.6f);
  ASSERT_EQ(commands("zone.ping").size(), 1u);
  // The ping carries the wall-clock time, which the fixture holds fixed, so an exact comparison
  // works.
  EXPECT_EQ(commands("zone.ping")[0], std::to_string(now));
  harness.advance(15.f);
  EXPECT_EQ(commands("zone.ping").size(), 2u);
}

TEST_F(LobbySceneTest, TheHeaderFooterTickerAndEventsPopupAreTheFramesWithTheLobbysGameType) {
  LobbyScene* lobby = openLobby();
  send(GAME_EVENT_PUBLIC_PROFILE_CHANGED,
       R"({"playerId":7,"playerName":"Người chơi","totalChip":1234567,"totalZubo":89})");
  send(GAME_EVENT_ANNOUNCEMENT, R"({"scheduleTime":300,"listAnnoucements":[{"content":"Chào mừng"}]})");
  // Event type 2 is the one whose button leads to the shopping scene in this test.
  send(GAME_EVENT_EVENT_INFO, eventList(1, 2));
  harness.step();
  EXPECT_EQ(lobby->getChipLabel()->getString(), GameBaseLayer::getPublicUserProfile()->getStringTotalChip());
  EXPECT_EQ(lobby->getZuboLabel()->getString(), GameBaseLayer::getPublicUserProfile()->getStringTotalZubo());
  EXPECT_EQ(lobby->getTickerLabel()->getString(), "Chào mừng     ");
  EventBoxLayer* box = eventBox(lobby);
  ASSERT_NE(box, nullptr);
  box->buttonExecuteClicked();
  harness.step();
  // The recorded 1 is the lobby's game type, handed on from the popup to the shopping scene.
  EXPECT_EQ(shoppingScenes, std::vector<int>{1});
  // Lets the change to the shopping scene finish before another lobby is opened over it.
  harness.advance(0.6f);

  lobby = openLobby();
  tapNode(lobby->getButton("avatar"));
  EXPECT_EQ(accountScenes, std::vector<std::string>{"0|1"});
  EXPECT_TRUE(lobby->isLeaving());
}

// The player holds 1500 chips, enough for room 1 at 1000 but not at 2000. The same tile must
// follow the new settings, which shows that it finds its room by id instead of keeping a pointer
// to a replaced record.
TEST_F(LobbySceneTest, TilesLookTheirRoomUpAgainAfterTheSettingsAreReplaced) {
  LobbyScene* lobby = openLobby(kTienLenStates, 1500);
  RoomSprite* first = tile(lobby, false, 1);
  // A new init-info replaces every room record; room 1 now asks for 2000.
  std::string settings = kGameSettings;
  settings.replace(settings.find(R"("minRequire":1000,)"), 18, R"("minRequire":2000,)");
  send(GAME_EVENT_INIT_INFO, pack(settings));
  harness.step();
  ASSERT_NE(first->getRoomConfig(), nullptr);
  EXPECT_EQ(first->getRoomConfig()->getMinRequire(), 2000);
  tapNode(first);
  EXPECT_TRUE(commands("lobby.matchingGameRoom").empty());
  EXPECT_NE(lobby->getChildByTag(TAG_POPUP_MESSAGE), nullptr);
  // After a log-out nothing is left to match with.
  GameBaseLayer::clearUserInfo();
  lobby->closeShowingPopUp();
  EXPECT_EQ(first->getRoomConfig(), nullptr);
  tapNode(first);
  lobby->buttonPlayNowClicked();
  EXPECT_TRUE(commands("lobby.matchingGameRoom").empty());
  EXPECT_TRUE(commands("lobby.autoMatching").empty());
}

TEST_F(LobbySceneTest, BackLogsOutAndTapsDuringTheFadeDoNothing) {
  LobbyScene* lobby = openLobby();
  RoomSprite* first = tile(lobby, false, 1);
  tapNode(lobby->getButton("btn_back.png"));
  EXPECT_EQ(bridge.countOf("sendLogoutGame"), 1u);
  EXPECT_EQ(GameBaseLayer::getGameSetting(), nullptr);
  EXPECT_TRUE(lobby->isLeaving());
  // The fade's end drops the lobby's scene. The extra reference keeps the object alive, so the
  // pointer comparison further down still refers to this lobby.
  lobby->retain();
  // The touch goes in while the fade is still running, when the tile is on screen but the lobby is
  // already leaving.
  harness.touchDown(LobbyTest::harness.worldCentre(first));
  harness.touchUp(LobbyTest::harness.worldCentre(first));
  harness.advance(0.6f);
  EXPECT_TRUE(commands("lobby.matchingGameRoom").empty());
  LoginScene* login = screenAs<LoginScene>();
  ASSERT_NE(login, nullptr);
  // Leaving by the back button must not log the player straight in again.
  EXPECT_FALSE(login->isAutoLogin());
  // The departed lobby may not remain the current layer, since others would reach a dead screen
  // through that global.
  EXPECT_NE(GlobalConstant::curGameLayer, lobby);
  lobby->release();
}

// Game type 7 is not in the settings. The lobby still opens, but without tabs or tiles, and
// play-now has to return without a command or a loading indicator.
TEST_F(LobbySceneTest, LobbyWithoutItsGameShowsOnlyHeaderAndFooter) {
  LobbyScene* lobby = openLobby(R"({"gameType":7})");
  ASSERT_NE(lobby, nullptr);
  EXPECT_EQ(lobby->getVipTab(), nullptr);
  EXPECT_TRUE(lobby->getBasicRoomTiles().empty());
  lobby->buttonPlayNowClicked();
  EXPECT_TRUE(commands("lobby.autoMatching").empty());
  EXPECT_EQ(lobby->getChildByTag(TAG_LOADING_INDICATOR), nullptr);
}

}  // namespace
}  // namespace lobbytest
