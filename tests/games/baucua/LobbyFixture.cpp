#include "games/baucua/LobbyFixture.h"

#include "core/AppLifecycle.h"
#include "core/CommonFunction.h"
#include "core/GameEventId.h"
#include "core/GlobalConstant.h"
#include "core/JsonRead.h"
#include "engine/AudioEngine.h"
#include "engine/Label.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Transition.h"
#include "framework/FrameworkStartup.h"
#include "framework/GameBaseLayer.h"
#include "framework/MessageBoxLayer.h"
#include "framework/ScreenFactory.h"
#include "framework/lobbykit/LobbyKitWiring.h"
#include "framework/lobbykit/LobbySeams.h"
#include "games/baucua/BauCuaRegistration.h"
#include "support/PackedPayload.h"
#include "support/ScreenTestState.h"

namespace BauCua {
namespace lobbytest {

namespace {

// A plain screen that takes the log-in events before the lobby exists.
class StandInScreen : public GameBaseLayer {
 public:
  static engine::Scene* createScene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(createNode<StandInScreen>());
    return scene;
  }
  const char* typeName() const override { return "StandInScreen"; }
};

Json::Value roomJson(const TestRoom& room) {
  Json::Value json(Json::objectValue);
  json["zuboPlayerName"] = room.banker;
  // The cast names the JSON library's own 64-bit type, since uint64_t may be a different type of
  // the same size and make the assignment ambiguous.
  json["zuboMoney"] = static_cast<Json::UInt64>(room.bankerMoney);
  json["zuboAvatarId"] = room.avatarId;
  json["maxPlayer"] = room.maxPlayer;
  json["activePlayer"] = room.activePlayer;
  json["minZuboRequire"] = 100000;
  json["minToContinueBeZubo"] = 50000;
  json["maxBetOnAnItem"] = 20000;
  // When the flag is off the key is missing altogether rather than null, so a test can send a room
  // without its configuration.
  if (room.withRoomConfig) {
    Json::Value config(Json::objectValue);
    config["id"] = room.id;
    config["moneyType"] = room.moneyType;
    config["price"] = room.price;
    config["minRequire"] = room.minRequire;
    config["displayName"] = room.displayName;
    json["roomConfig"] = config;
  }
  return json;
}

// Labels come in child order, on which popupTitle() and popupMessage() rely: the first is the
// title, the second the message. A null node or one of another type gives an empty list.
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

const char* const kSettings = R"({"listGames":[
  {"gameType":1,"status":1,"imageName":"game_tlmn.png","gameName":"TIẾN LÊN MIỀN NAM"},
  {"gameType":8,"status":1,"imageName":"game_baucua.png","gameName":"BẦU CUA",
   "vipTab":{"tabName":"VIP","status":1},"basicTab":{"tabName":"Thường","status":1}}],
  "eventEnable":true,"cashOutEnable":false,"helpUrl":"http://help","sharePhotoUrl":"http://photo","appId":"app.id"})";

std::string roomStates(const std::vector<TestRoom>& rooms, int defaultRoomTab) {
  Json::Value root(Json::objectValue);
  root["gameType"] = 8;
  root["defaultRoomTab"] = defaultRoomTab;
  Json::Value list(Json::arrayValue);
  for (const TestRoom& room : rooms) list.append(roomJson(room));
  root["listRoomInfos"] = list;
  return jsonread::writeStyled(root);
}

std::string roomChange(const TestRoom& room) {
  return jsonread::writeStyled(roomJson(room));
}

void BauCuaLobbyTest::SetUp() {
  testsupport::beginScreenTest(bridge, now, engine::Size(200, 100));
  const std::string room = "[" + std::to_string(static_cast<int>(kRoomWidth)) + ", " +
                           std::to_string(static_cast<int>(kRoomHeight)) + "]";
  // Registers the two room pictures with the fixture's known room size, so positions in the lobby
  // can be worked out from the same constants. The casts make the sizes whole numbers in the JSON
  // text.
  engine::SpriteFrameCache::getInstance()->loadCatalogue(R"({"frames": {"vip_room.png": )" + room +
                                                         R"(, "thuong_room.png": )" + room + "}}");
  GlobalConstant::isSoundOn = true;

  ScreenFactory factory;
  factory.createShoppingScene = [this](int gameType) {
    shoppingScenes.push_back(gameType);
    return engine::Scene::create();
  };
  factory.createLoginScene = [this](bool autoLogin) {
    loginScenes.push_back(autoLogin);
    return StandInScreen::createScene();
  };
  // Has to come before the kit and the game are installed, because they add their parts to the
  // factory returned by screenFactory(), not to the local one.
  setScreenFactory(factory);
  AppLifecycleScreens screens;
  lobbykit::installLobbyKit(screenFactory());
  // Also receives the life-cycle screens, which are handed to the framework hooks on the next
  // line, so these two calls keep their order.
  registerBauCua(screenFactory(), screens);
  installFrameworkHooks(screens);

  lobbykit::LobbySeams seams;
  seams.createAccountScene = [this](lobbykit::AccountScreen screen, int gameType) {
    // Written as "<screen>|<gameType>", so one string comparison checks both.
    accountScenes.push_back(std::to_string(static_cast<int>(screen)) + "|" + std::to_string(gameType));
    return engine::Scene::create();
  };
  lobbykit::setLobbySeams(seams);
}

void BauCuaLobbyTest::TearDown() {
  testsupport::endScreenTest();
  // The seams set in SetUp capture this fixture, so they are replaced with empty ones before it is
  // destroyed.
  lobbykit::setLobbySeams(lobbykit::LobbySeams());
  engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
  // Leaves no pointer to this test's layer for the next test to find.
  GlobalConstant::curGameLayer = nullptr;
}

BauCuaLobbyScene* BauCuaLobbyTest::openLobby(const std::vector<TestRoom>& rooms, uint64_t chips,
                                             uint64_t zubo, const std::string& settings) {
  // The events need a running screen to receive them, and the lobby does not exist yet.
  harness.runScene(StandInScreen::createScene());
  harness.step();
  send(GAME_EVENT_PRIVATE_PROFILE_CHANGED, R"({"userName":"player1","type":1})");
  send(GAME_EVENT_PUBLIC_PROFILE_CHANGED, R"({"playerId":7,"playerName":"Người chơi","totalChip":)" +
                                              std::to_string(chips) + R"(,"totalZubo":)" +
                                              std::to_string(zubo) + "}");
  // Settings and room states travel packed, unlike the two profiles above, which are sent as plain
  // JSON. The room states go last, when the profiles and settings are already held.
  send(GAME_EVENT_INIT_INFO, testsupport::packPayload(settings));
  send(GAME_EVENT_ROOM_STATES, testsupport::packPayload(roomStates(rooms)));
  harness.step();
  harness.advance(0.6f);  // the fade into the lobby
  return lobby();
}

BauCuaLobbyScene* BauCuaLobbyTest::lobby() const {
  engine::Scene* scene = harness.runningScene();
  // During a fade the running scene is the transition itself, so the search moves on to the scene
  // it shows. If another screen is up, the result is null.
  if (auto* t = dynamic_cast<engine::TransitionScene*>(scene)) scene = t->getShownScene();
  if (!scene) return nullptr;
  for (engine::Node* child : scene->getChildren()) {
    if (auto* layer = dynamic_cast<BauCuaLobbyScene*>(child)) return layer;
  }
  return nullptr;
}

void BauCuaLobbyTest::send(int eventId, const std::string& text) {
  CommonFunction::SendBroadCastGameEvent(eventId, text.c_str());
}

void BauCuaLobbyTest::tapNode(const engine::Node* node) {
  // A failed assertion only returns from this helper. The calling test is marked as failed but
  // goes on with its next line.
  ASSERT_NE(node, nullptr);
  harness.tapNode(node);
  harness.step();
}

std::vector<std::string> BauCuaLobbyTest::rawCommands(const std::string& name) const {
  std::vector<std::string> out;
  for (const platform::JavaCall& call : bridge.calls()) {
    // Zone and room requests are both searched. The first argument is the command's name and the
    // second its body, and a call without a body gives an empty string.
    if ((call.methodName == "sendZoneExtensionRequest" || call.methodName == "sendRoomExtensionRequest") &&
        call.arg(0) == name) {
      out.push_back(call.args.size() > 1 ? call.arg(1) : "");
    }
  }
  return out;
}

std::vector<Json::Value> BauCuaLobbyTest::commands(const std::string& name) const {
  std::vector<Json::Value> out;
  for (const std::string& text : rawCommands(name)) {
    Json::Value value;
    // A body that cannot be parsed fails the test but still adds an entry, so the number of
    // results equals the number of commands sent.
    EXPECT_TRUE(jsonread::parse(text, value)) << text;
    out.push_back(value);
  }
  return out;
}

std::vector<std::string> BauCuaLobbyTest::playedEffects() const {
  std::vector<std::string> files;
  for (const auto& record : engine::AudioEngine::getInstance()->getRecord()) {
    if (record.kind == engine::AudioRecord::Kind::PlayEffect) files.push_back(record.file);
  }
  return files;
}

std::string BauCuaLobbyTest::popupTitle() const {
  BauCuaLobbyScene* screen = lobby();
  auto labels = boxLabels(screen ? screen->getChildByTag(TAG_POPUP_MESSAGE) : nullptr);
  // Without a lobby or a popup the result is empty, so a test that must tell this from a blank
  // title asks popupShown() as well.
  return labels.size() > 0 ? labels[0]->getString() : "";
}

std::string BauCuaLobbyTest::popupMessage() const {
  BauCuaLobbyScene* screen = lobby();
  auto labels = boxLabels(screen ? screen->getChildByTag(TAG_POPUP_MESSAGE) : nullptr);
  return labels.size() > 1 ? labels[1]->getString() : "";
}

bool BauCuaLobbyTest::popupShown() const {
  BauCuaLobbyScene* screen = lobby();
  return screen && screen->getChildByTag(TAG_POPUP_MESSAGE) != nullptr;
}

bool BauCuaLobbyTest::loadingShown() const {
  BauCuaLobbyScene* screen = lobby();
  return screen && screen->getChildByTag(TAG_LOADING_INDICATOR) != nullptr;
}

void BauCuaLobbyTest::tapPopupOk() {
  BauCuaLobbyScene* screen = lobby();
  ASSERT_NE(screen, nullptr);
  auto* box = dynamic_cast<MessageBoxLayer*>(screen->getChildByTag(TAG_POPUP_MESSAGE));
  ASSERT_NE(box, nullptr);
  // The box is looked up before this wait and its button after it, so the popup has to stay up for
  // 0.6 s.
  harness.advance(0.6f);
  harness.tapNode(box->getOkButton());
  harness.step();
}

}  // namespace lobbytest
}  // namespace BauCua
