#include "lobby/LobbyFixture.h"

#include <zlib.h>

#include "core/AppLifecycle.h"
#include "core/CommonFunction.h"
#include "core/GameEventId.h"
#include "core/GlobalConstant.h"
#include "core/NativeHelper.h"
#include "engine/AudioEngine.h"
#include "engine/Base64.h"
#include "engine/Clock.h"
#include "engine/Label.h"
#include "engine/SettingsStore.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Transition.h"
#include "framework/FrameworkStartup.h"
#include "framework/MessageBoxLayer.h"
#include "framework/ScreenFactory.h"
#include "framework/lobbykit/LobbySeams.h"
#include "lobby/LobbyWiring.h"
#include "platform/JavaBridge.h"
#include "support/PackedPayload.h"
#include "support/ScreenTestState.h"

namespace lobbytest {

StandInScreen* StandInScreen::create() {
  return createNode<StandInScreen>();
}

engine::Scene* StandInScreen::createScene() {
  engine::Scene* scene = engine::Scene::create();
  scene->addChild(create());
  return scene;
}

const char* const kBootstrap =
    R"({"error":0,"message":"","data":{"servers":[{"ip":"10.0.0.1","port":9933,"status":"Good"}],)"
    R"("scheduleTime":300,"hotline":"1900.56-78 9","runningStatus":"Live",)"
    R"("listOTPSyntaxs":[{"syntax":"OTP","number":"8085"}]}})";

// Tests lean on the order and the exact text here. A game's index in listGames decides its place
// in the list of games, and rooms 1 to 4, 11 and 12 are the ids kTienLenStates refers to. Some
// tests patch the first "minRequire":1000, by text search; that finds basic room 1, because the
// VIP room's 10000 has another zero before its comma.
const char* const kGameSettings = R"({"listGames":[
  {"gameType":0,"status":1,"imageName":"game_tala.png","gameName":"TÁ LẢ"},
  {"gameType":1,"status":1,"imageName":"game_tlmn.png","gameName":"TIẾN LÊN MIỀN NAM",
   "vipTab":{"tabName":"VIP","status":1,"isDefault":false,"listRooms":[
     {"id":11,"displayName":"1K","price":1000,"minRequire":10000,"moneyType":1},
     {"id":12,"displayName":"5K","price":5000,"minRequire":50000,"moneyType":1}]},
   "basicTab":{"tabName":"Thường","status":1,"isDefault":true,"listRooms":[
     {"id":1,"displayName":"100","price":100,"minRequire":1000,"moneyType":0},
     {"id":2,"displayName":"500","price":500,"minRequire":5000,"moneyType":0},
     {"id":3,"displayName":"1K","price":1000,"minRequire":10000,"moneyType":0},
     {"id":4,"displayName":"2K","price":2000,"minRequire":20000,"moneyType":0}]}},
  {"gameType":5,"status":0,"imageName":"game_sam.png","gameName":"SÂM"},
  {"gameType":3,"status":-1,"imageName":"game_maubinh.png","gameName":"MẬU BINH"},
  {"gameType":8,"status":1,"imageName":"game_baucua.png","gameName":"BẦU CUA"}],
  "eventEnable":true,"cashOutEnable":false,"helpUrl":"http://help","sharePhotoUrl":"http://photo","appId":"app.id"})";

std::string pack(const std::string& text) {
  return testsupport::packPayload(text);
}

// dataJson is spliced in unquoted, so it must be a complete JSON value.
std::string envelope(const std::string& dataJson) {
  return R"({"error":0,"message":"","data":)" + dataJson + "}";
}

void LobbyTest::SetUp() {
  testsupport::beginScreenTest(bridge, now, engine::Size(200, 100));
  bridge.setStringAnswer("getDeviceID", std::string("device-1"));
  // The buttons whose places depend on each other's widths.
  engine::SpriteFrameCache::getInstance()->loadCatalogue(
      R"({"frames": {"btn_facebook.png": [474, 90], "btn_login_close.png": [226, 90], "btn_register.png": [226, 90],
                     "bg_text.png": [474, 68], "btn_table_normal.png": [260, 110], "btn_table_vip.png": [260, 110]}})");
  // This flag is global and a sound test switches it off, so each test has to start by setting it
  // again.
  GlobalConstant::isSoundOn = true;

  ScreenFactory factory;
  factory.createShoppingScene = [this](int gameType) {
    shoppingScenes.push_back(gameType);
    return engine::Scene::create();
  };
  setScreenFactory(factory);
  AppLifecycleScreens screens;
  lobby::installLobbyScreens(screenFactory(), screens);
  installFrameworkHooks(screens);

  lobbykit::LobbySeams seams;
  // Records the enum's number and the game type, so screen 0 opened from game 1 reads "0|1".
  seams.createAccountScene = [this](lobbykit::AccountScreen screen, int gameType) {
    accountScenes.push_back(std::to_string(static_cast<int>(screen)) + "|" + std::to_string(gameType));
    return engine::Scene::create();
  };
  lobbykit::setLobbySeams(seams);
}

// The seams, sprite frames and current layer are global. Resetting them keeps the next test from
// calling a lambda that captured this fixture or reading a layer that is gone.
void LobbyTest::TearDown() {
  testsupport::endScreenTest();
  lobbykit::setLobbySeams(lobbykit::LobbySeams());
  engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
  GlobalConstant::curGameLayer = nullptr;
}

// With several requests of one tag the first in the list wins, so repeated replies answer them one
// by one.
engine::HttpRequest* LobbyTest::awaiting(const std::string& tag) const {
  for (engine::HttpRequest* r : http()->getRequestsAwaitingReplyForTesting()) {
    if (r->getTag() == tag) return r;
  }
  return nullptr;
}

size_t LobbyTest::countAwaiting(const std::string& tag) const {
  size_t n = 0;
  for (engine::HttpRequest* r : http()->getRequestsAwaitingReplyForTesting()) n += r->getTag() == tag;
  return n;
}

// A failed ASSERT leaves only this helper; the calling test runs on with the failure recorded.
void LobbyTest::reply(const std::string& tag, long code, const std::string& body) {
  engine::HttpRequest* request = awaiting(tag);
  ASSERT_NE(request, nullptr) << tag;
  ASSERT_TRUE(http()->replyForTesting(request, code, body));
  harness.step();
}

void LobbyTest::failTransport(const std::string& tag) {
  engine::HttpRequest* request = awaiting(tag);
  ASSERT_NE(request, nullptr) << tag;
  ASSERT_TRUE(http()->failForTesting(request, "Couldn't connect to server"));
  harness.step();
}

void LobbyTest::run(engine::Scene* scene) {
  harness.runScene(scene);
  harness.step();
}

GameBaseLayer* LobbyTest::currentScreen() const {
  engine::Scene* scene = harness.runningScene();
  // During a transition the running scene is the transition itself, so the screen has to be taken
  // from the scene it shows.
  if (auto* t = dynamic_cast<engine::TransitionScene*>(scene)) scene = t->getShownScene();
  if (!scene) return nullptr;
  for (engine::Node* child : scene->getChildren()) {
    if (auto* layer = dynamic_cast<GameBaseLayer*>(child)) return layer;
  }
  return nullptr;
}

void LobbyTest::holdBootstrap(const char* body) {
  // A stand-in screen asks for it, as the loading screen does.
  StandInScreen* layer = StandInScreen::create();
  // The layer is in no scene, so this reference keeps it alive until poll() has delivered the
  // reply to it.
  layer->retain();
  layer->sendGetBootStrapInfoRequest(false);
  engine::HttpRequest* request = awaiting("/game/bootstrap");
  ASSERT_NE(request, nullptr);
  ASSERT_TRUE(http()->replyForTesting(request, 200, body));
  http()->poll();
  layer->release();
}

void LobbyTest::holdLoginState(const std::string& settingsJson, uint64_t chips, uint64_t zubo) {
  run(StandInScreen::createScene());
  send(GAME_EVENT_PRIVATE_PROFILE_CHANGED, R"({"userName":"player1","type":1})");
  send(GAME_EVENT_PUBLIC_PROFILE_CHANGED, R"({"playerId":7,"playerName":"Người chơi","totalChip":)" +
                                              std::to_string(chips) + R"(,"totalZubo":)" +
                                              std::to_string(zubo) + "}");
  send(GAME_EVENT_INIT_INFO, pack(settingsJson));
  harness.step();
}

void LobbyTest::send(int eventId, const std::string& text) {
  CommonFunction::SendBroadCastGameEvent(eventId, text.c_str());
}

namespace {
// Labels come back in child order, which is how the callers tell the title (first) from the
// message (second). A null node or one that is no message box fails the cast and gives an empty
// list.
std::vector<engine::Label*> boxLabels(engine::Node* popupNode) {
  std::vector<engine::Label*> labels;
  auto* box = dynamic_cast<MessageBoxLayer*>(popupNode);
  if (!box) return labels;
  for (engine::Node* child : box->getBox()->getChildren()) {
    if (auto* label = dynamic_cast<engine::Label*>(child)) labels.push_back(label);
  }
  return labels;
}
}  // namespace

// An empty result can mean no screen, no popup or a popup without labels, so it does not by itself
// prove that a popup is there with an empty title.
std::string LobbyTest::popupTitle() const {
  GameBaseLayer* screen = currentScreen();
  auto labels = boxLabels(screen ? screen->getChildByTag(TAG_POPUP_MESSAGE) : nullptr);
  return labels.size() > 0 ? labels[0]->getString() : "";
}

std::string LobbyTest::popupMessage() const {
  GameBaseLayer* screen = currentScreen();
  auto labels = boxLabels(screen ? screen->getChildByTag(TAG_POPUP_MESSAGE) : nullptr);
  return labels.size() > 1 ? labels[1]->getString() : "";
}

// Argument 0 of the call is the command name and argument 1 its parameters. Calls pile up over the
// whole test until bridge.clearCalls(), so a count includes earlier steps.
std::vector<std::string> LobbyTest::commands(const std::string& name) const {
  std::vector<std::string> out;
  for (const platform::JavaCall& call : bridge.calls()) {
    if ((call.methodName == "sendZoneExtensionRequest" || call.methodName == "sendRoomExtensionRequest") &&
        call.arg(0) == name) {
      out.push_back(call.arg(1));
    }
  }
  return out;
}

void LobbyTest::tapNode(const engine::Node* node) {
  ASSERT_NE(node, nullptr);
  harness.tapNode(node);
  harness.step();
}

}  // namespace lobbytest
