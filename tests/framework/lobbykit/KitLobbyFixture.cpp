/*
 * Joins the lobby kit's frame and room tabs into a small lobby layer, and gives tests a fixture
 * that opens it by sending events. KitLobby passes its lifecycle and data callbacks on to the
 * frame after the base class has handled them, except in onExit, where the frame goes first. The
 * settings must arrive before the lobby is created, because init reads them to build the tabs.
 * Tests then check the nodes, the recorded taps and account scenes, and the bridge's calls.
 */
#include "framework/lobbykit/KitLobbyFixture.h"

#include "core/CommonFunction.h"
#include "core/GameEventId.h"
#include "core/GlobalConstant.h"
#include "engine/AudioEngine.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "framework/ScreenFactory.h"
#include "framework/lobbykit/LobbyKitWiring.h"
#include "framework/lobbykit/LobbySeams.h"
#include "model/GameItem.h"
#include "model/GameSetting.h"
#include "platform/RecordingJavaBridge.h"

namespace kittest {

engine::Scene* KitLobby::createScene() {
  engine::Scene* scene = engine::Scene::create();
  if (KitLobby* layer = create()) scene->addChild(layer);
  return scene;
}

// The header has to exist before the tabs, which are placed from the ticker bar's lower edge and
// the frame's left limit. Without settings, or without a game of kGameType, the lobby still opens
// but has no tabs.
bool KitLobby::init() {
  if (!GameBaseLayer::init()) return false;
  frame.createBackground(-2);
  frame.createHeader();
  GameItem* game = nullptr;
  if (GameSetting* settings = getGameSetting()) {
    for (GameItem* item : settings->getListGameItems()) {
      // The first matching game wins; a later duplicate is ignored.
      if (item->getGameType() == kGameType && !game) game = item;
    }
  }
  if (game) {
    tabs.create(this, game, frame.ticker().getBar()->getBoundingBox().getMinY(), frame.taiXiuLeftEdge(),
                frame.touchList());
    // vip is used only when initialTab returns true; otherwise no tab is selected here.
    bool vip = false;
    if (tabs.initialTab(game, vip)) tabs.select(vip);
  }
  frame.createFooter(true);
  // Each node the frame reports is recorded by name before the tabs are checked, so ownTaps also
  // shows taps on nodes that are not tabs.
  frame.listen([this](engine::Node* node) {
    ownTaps.push_back(node->getName());
    if (node == tabs.getVipTab()) tabs.select(true);
    if (node == tabs.getBasicTab()) tabs.select(false);
  });
  return true;
}

void KitLobby::onEnter() {
  GameBaseLayer::onEnter();
  frame.onEnter();
}

// The reverse of onEnter: the frame stops while the base layer is still entered.
void KitLobby::onExit() {
  frame.onExit();
  GameBaseLayer::onExit();
}

void KitLobby::onEnterTransitionDidFinish() {
  GameBaseLayer::onEnterTransitionDidFinish();
  frame.onEntryFinished("KitLobby");
}

void KitLobby::onExitTransitionDidStart() {
  GameBaseLayer::onExitTransitionDidStart();
  frame.onExitStarted();
}

// The frame is not given the text, so the base class must take it in first for the refreshed
// balances to show the new values.
void KitLobby::onChangePublicProfileInfo(const char* text) {
  GameBaseLayer::onChangePublicProfileInfo(text);
  frame.refreshBalances();
}

void KitLobby::onReceivedEventInfo(const char* text) {
  GameBaseLayer::onReceivedEventInfo(text);
  frame.onReceivedEventInfo();
}

void KitLobby::onReceivedAnnoucement(const char* text) {
  GameBaseLayer::onReceivedAnnoucement(text);
  frame.ticker().show();
}

// The second game has one room in each tab, the VIP one priced 1000 and the basic one 100, with
// the basic tab marked as default.
const char* const kKitSettings = R"({"listGames":[
  {"gameType":1,"status":1,"imageName":"game_tlmn.png","gameName":"TIẾN LÊN MIỀN NAM"},
  {"gameType":8,"status":1,"imageName":"game_baucua.png","gameName":"BẦU CUA",
   "vipTab":{"tabName":"VIP","status":1,"isDefault":false,"listRooms":[
     {"id":11,"displayName":"1K","price":1000,"minRequire":10000,"moneyType":1}]},
   "basicTab":{"tabName":"Thường","status":1,"isDefault":true,"listRooms":[
     {"id":1,"displayName":"100","price":100,"minRequire":1000,"moneyType":0}]}}],
  "eventEnable":true,"cashOutEnable":false,"helpUrl":"http://help","sharePhotoUrl":"http://photo","appId":"app.id"})";

void LobbyKitTest::SetUp() {
  FrameworkTest::SetUp();
  lobbykit::installLobbyKit(screenFactory());
  GlobalConstant::isSoundOn = true;
  lobbykit::LobbySeams seams;
  // Records the request as screen number and game type, so screen 0 for game 8 becomes "0|8", and
  // returns an empty scene to move to. The lambda captures the fixture, which is why TearDown puts
  // default seams back.
  seams.createAccountScene = [this](lobbykit::AccountScreen screen, int gameType) {
    accountScenes.push_back(std::to_string(static_cast<int>(screen)) + "|" + std::to_string(gameType));
    return engine::Scene::create();
  };
  lobbykit::setLobbySeams(seams);
}

void LobbyKitTest::TearDown() {
  FrameworkTest::TearDown();
  lobbykit::setLobbySeams(lobbykit::LobbySeams());
  // The lobby layer is gone by now, so the global pointer must not carry over into the next test.
  GlobalConstant::curGameLayer = nullptr;
}

// A plain screen runs first so that there is something to receive the profile and settings events
// before the lobby exists.
KitLobby* LobbyKitTest::openLobby(const std::string& settings, uint64_t chips, uint64_t zubo) {
  runScreen("before the lobby");
  send(GAME_EVENT_PRIVATE_PROFILE_CHANGED, R"({"userName":"player1","type":1})");
  send(GAME_EVENT_PUBLIC_PROFILE_CHANGED, R"({"playerId":7,"playerName":"Người chơi","totalChip":)" +
                                              std::to_string(chips) + R"(,"totalZubo":)" +
                                              std::to_string(zubo) + "}");
  send(GAME_EVENT_INIT_INFO, frameworktest::pack(settings));
  harness.step();
  return reopenLobby();
}

// Builds a new KitLobby from the state already received, without sending the events again.
// Pointers taken from the previous lobby must not be used afterwards.
KitLobby* LobbyKitTest::reopenLobby() {
  harness.runScene(KitLobby::createScene());
  harness.step();
  return lobby();
}

void LobbyKitTest::tapNode(const engine::Node* node) {
  // A null node fails the test but returns only from this helper, so the calling test goes on.
  ASSERT_NE(node, nullptr);
  harness.tapNode(node);
  harness.step();
}

// Matches zone and room requests alike by their first argument, the command name, and returns the
// second argument of each match in call order.
std::vector<std::string> LobbyKitTest::commands(const std::string& name) const {
  std::vector<std::string> out;
  for (const platform::JavaCall& call : bridge.calls()) {
    if ((call.methodName == "sendZoneExtensionRequest" || call.methodName == "sendRoomExtensionRequest") &&
        call.arg(0) == name) {
      out.push_back(call.arg(1));
    }
  }
  return out;
}

std::vector<std::string> LobbyKitTest::playedEffects() const {
  std::vector<std::string> files;
  for (const auto& record : engine::AudioEngine::getInstance()->getRecord()) {
    if (record.kind == engine::AudioRecord::Kind::PlayEffect) files.push_back(record.file);
  }
  return files;
}

}  // namespace kittest
