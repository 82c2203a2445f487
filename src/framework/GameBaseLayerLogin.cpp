// The log-in core: REST requests and their replies, the game-server log-in with failover,
// the log-in events, the keep-alive pings and the server's custom errors.
#include <json/json.h>

#include <string>

#include "core/CJsonSerializer.h"
#include "core/CommonFunction.h"
#include "core/GameUtils.h"
#include "core/IJsonSerializable.h"
#include "core/JsonRead.h"
#include "core/NativeHelper.h"
#include "core/SFSCustomError.h"
#include "core/StringUtils.h"
#include "engine/ActionsInstant.h"
#include "engine/Clock.h"
#include "engine/HttpClient.h"
#include "engine/Log.h"
#include "framework/GameBaseLayer.h"
#include "framework/RoomRegistry.h"
#include "framework/ScreenFactory.h"
#include "model/ApiRequest.h"
#include "model/AuthenRequest.h"
#include "model/AuthenResponse.h"
#include "model/BootStrapRequest.h"
#include "model/BootStrapResponse.h"
#include "model/BuildSettings.h"
#include "model/EventConfig.h"
#include "model/GameSetting.h"
#include "model/PrivateUserProfile.h"
#include "model/PublicUserProfile.h"
#include "model/ResponseData.h"
#include "model/SavedLogin.h"
#include "model/ServerInfo.h"

namespace {

// The first three constants go into the REST requests next to the application game id; the zone
// name is used only in startLoginToGameServer, for the socket log-in.
constexpr const char* kClientId = "1";
constexpr const char* kStoreName = "PlayStore";
constexpr const char* kGameVersion = "2.0";
constexpr const char* kZoneName = "Quendar";
constexpr const char* kResetPasswordPath = "/auth/resetPasswordUsingTel";
// In seconds. With both schedules running, a room ping goes out three times for each zone ping (15
// / 5).
constexpr float kZonePingInterval = 15.0f;
constexpr float kRoomPingInterval = 5.0f;
constexpr float kSceneFade = 0.5f;

// Base64 + zlib, then JSON. False for any of the three failing.
bool unpackJson(const char* text, Json::Value& root) {
  std::string json;
  return GameUtils::unpackPayload(text, json) && jsonread::parse(json, root);
}

// The body of the password reset: {"otp", "newPass", "gameId"}.
class ResetPasswordBody : public IJsonSerializable {
 public:
  // Null becomes an empty text here, because constructing a std::string from a null pointer is
  // undefined behaviour.
  ResetPasswordBody(const char* otp, const char* newPass)
      : otp_(otp ? otp : ""), newPass_(newPass ? newPass : "") {}
  void Serialize(Json::Value& out) override {
    out["otp"] = otp_;
    out["newPass"] = newPass_;
    out["gameId"] = buildsettings::applicationGameId();
  }
  // Empty because this body is only ever sent, never read back.
  void Deserialize(Json::Value&) override {}

 private:
  std::string otp_;
  std::string newPass_;
};

// Whole seconds as decimal text. The cast makes the argument match %ld whatever type the clock
// returns. onReceivedPing subtracts such a text from the clock again.
std::string currentTimeText() {
  return format("%ld", static_cast<long>(engine::WallClock::nowSeconds()));
}

}  // namespace

// ---- REST

void GameBaseLayer::sendGetBootStrapInfoRequest(bool showIndicator) {
  // showLoadingIndicator first closes whatever popup is open, so a caller that wants an open
  // message box to stay must pass false.
  if (showIndicator) showLoadingIndicator(false);
  BootStrapRequest request(buildsettings::applicationGameId(), kClientId, kStoreName, kGameVersion);
  request.sendBootStrapRequest(this, [this](engine::HttpClient* client, engine::HttpResponse* response) {
    onHttpRequestCompleted(client, response);
  });
}

void GameBaseLayer::sendLoginRequest(const char* userId, const char* password, const char* fbToken) {
  // A fresh log-in starts the failover again at the first server; without this,
  // startLoginToGameServer would go on from wherever the previous attempt stopped.
  currentServerIndex = 0;
  showLoadingIndicator(false);
  AuthenRequest request(userId ? userId : "", password ? password : "", fbToken ? fbToken : "",
                        NativeHelper::getDeviceID(), "", kClientId, buildsettings::applicationGameId());
  request.sendLoginRequest(this, [this](engine::HttpClient* client, engine::HttpResponse* response) {
    onHttpRequestCompleted(client, response);
  });
}

// The reply runs through the same branch as a log-in: on success the credentials are saved and
// startLoginToGameServer follows at once, so the player does not log in a second time after
// registering.
void GameBaseLayer::sendRegisterRequest(const char* userId, const char* password, const char* fbToken) {
  showLoadingIndicator(false);
  AuthenRequest request(userId ? userId : "", password ? password : "", fbToken ? fbToken : "",
                        NativeHelper::getDeviceID(), "", kClientId, buildsettings::applicationGameId());
  request.sendRegisterRequest(this, [this](engine::HttpClient* client, engine::HttpResponse* response) {
    onHttpRequestCompleted(client, response);
  });
}

void GameBaseLayer::sendForgotPasswordRequest(const char* otp, const char* newPass) {
  ResetPasswordBody body(otp, newPass);
  // The path goes in twice: once to build the link, once as the tag by which
  // onHttpRequestCompleted recognises the reply.
  engine::HttpRequest* request =
      apirequest::create(engine::HttpRequest::Type::POST, GameUtils::getApiLink(kResetPasswordPath, nullptr),
                         kResetPasswordPath, &body);
  apirequest::send(request, this, [this](engine::HttpClient* client, engine::HttpResponse* response) {
    onHttpRequestCompleted(client, response);
  });
}

// True only for a delivered reply with status 200. In every other case the matching popup is
// already up when this returns false, so the caller just stops and must not show a second one,
// which would replace the first.
bool GameBaseLayer::validateHttpResponse(engine::HttpResponse* response) {
  if (!response) {
    engine::log("unknown error");
    showUnknonwError(-999, "Có lỗi xảy ra");
    return false;
  }
  const long code = response->getResponseCode();
  if (!response->isSucceed()) {
    // A failed transfer with code -1 means that no server answered, so the player is told to check
    // the network. A failed transfer with any other code gets the general message.
    if (code == -1) {
      engine::log("request timeout + turn off wi-fi + wrong server ip address, server turn off");
      showNetworkError(static_cast<int>(code), response->getErrorBuffer().c_str());
    } else {
      engine::log("unknown error");
      showUnknonwError(static_cast<int>(code), "Có lỗi xảy ra");
    }
    return false;
  }
  // Reached only when the transfer itself succeeded. For example 404 and 503 both end in
  // showSystemError with their own log line, while 204 or 302 falls to the last branch as unknown.
  if (code == 200) return true;
  if (code >= 400 && code <= 499) {
    engine::log("4xx: Client Error – yêu cầu sai cú pháp hoặc không thỏa đáng");
    showSystemError(static_cast<int>(code), "");
  } else if (code >= 500 && code <= 599) {
    engine::log("5xx: Server Error – máy chủ gặp lỗi");
    showSystemError(static_cast<int>(code), "");
  } else {
    engine::log("unknown error");
    showUnknonwError(static_cast<int>(code), "Có lỗi xảy ra");
  }
  return false;
}

// The one handler for all REST replies of this screen. It runs in stages, each ending the method
// on failure: the HTTP status, then the envelope, then the envelope's own error code. Only after
// that does the request's tag choose who gets the data content. The indicator is closed first, so
// that it is gone on every path, including those that show no popup.
void GameBaseLayer::onHttpRequestCompleted(engine::HttpClient*, engine::HttpResponse* response) {
  closeLoadingIndicator(false);
  if (!validateHttpResponse(response)) return;
  // The body carries the token: it is not logged.
  std::string body = response->getResponseDataString();
  ResponseData envelope;
  if (!CJsonSerializer::Deserialize(&envelope, body)) {
    showErrorParseData(body.c_str());
    return;
  }
  const std::string tag = response->getHttpRequest() ? response->getHttpRequest()->getTag() : std::string();
  engine::log("GameBaseLayer::onHttpRequestCompleted %s - error code %i", tag.c_str(),
              envelope.getErrorCode());
  if (envelope.isSuccess()) {
    if (tag == BootStrapRequest::PATH) {
      onSuccessGetBootStrapInfo(envelope.getDataContent());
    } else if (tag == AuthenRequest::LOGIN_PATH || tag == AuthenRequest::REGISTER_PATH) {
      // The AuthenRequest was a local of the sending method, so the credentials are read back from
      // the body of the request that was sent. They are saved as soon as the REST log-in succeeds,
      // before any game server is contacted; a body that does not parse just saves nothing.
      AuthenRequest sent;
      std::string sentBody = response->getHttpRequest()->getRequestDataString();
      if (CJsonSerializer::Deserialize(&sent, sentBody)) sent.saveLoginInfo();
      onSuccessAuthentication(envelope.getDataContent());
    } else if (tag == kResetPasswordPath) {
      onSuccessResetPassword(envelope.getDisplayErrorMessage());
    }
    return;
  }
  // The order matters: a reply that reports both maintenance and a forced update shows the
  // maintenance message only.
  if (envelope.isMaintainance()) {
    showInfoMessage(envelope.getMaintainanceMessage().c_str());
  } else if (envelope.isNeedForceUpdate()) {
    showForceUpdateMessage(envelope.getDisplayErrorMessage().c_str(),
                           envelope.getForceUpdateAppLink().c_str());
  } else {
    showRealSystemError(envelope.getErrorCode(), envelope.getDisplayErrorMessage().c_str());
    // The error text decides which saved data is dropped: a wrong password clears every saved
    // log-in, a failed Facebook log-in only the Facebook part. Any other error leaves the saved
    // data alone.
    if (envelope.getErrorMessage() == "wrong_pass") {
      savedlogin::clearAllLoginData();
    } else if (envelope.getErrorMessage() == "error_login_fb") {
      savedlogin::clearFacebookLoginData();
    }
  }
}

void GameBaseLayer::onSuccessGetBootStrapInfo(std::string data) {
  // The old reply is deleted before the new one is read, so a failure leaves bootStrapInfo null
  // rather than the earlier value. startLoginToGameServer then finds no servers and shows the
  // maintenance message.
  delete bootStrapInfo;
  bootStrapInfo = new BootStrapResponse();
  if (!CJsonSerializer::Deserialize(bootStrapInfo, data)) {
    delete bootStrapInfo;
    bootStrapInfo = nullptr;
    // The dangling pointers into the old reply go with it.
    listAvailableServers.clear();
    showErrorParseData(data.c_str());
    return;
  }
  // The entries pointed into the reply deleted above. The list stays empty until
  // startLoginToGameServer copies it from the new reply.
  listAvailableServers.clear();
}

// Replaces the held log-in reply and returns true only if the new one parses and carries a token.
// An empty token is treated like unreadable data, since the game-server log-in has to send it. On
// false the error popup is already showing.
bool GameBaseLayer::readAuthenticationReply(std::string& data) {
  delete authenResponse;
  authenResponse = new AuthenResponse();
  if (!CJsonSerializer::Deserialize(authenResponse, data)) {
    delete authenResponse;
    authenResponse = nullptr;
    showErrorParseData(data.c_str());
    return false;
  }
  if (authenResponse->getAuthenToken().empty()) {
    showErrorParseData(data.c_str());
    return false;
  }
  return true;
}

void GameBaseLayer::onSuccessAuthentication(std::string data) {
  if (readAuthenticationReply(data)) startLoginToGameServer();
}

// ---- game server

void GameBaseLayer::startLoginToGameServer() {
  // Rebuilt on each attempt, so the pointers always belong to the bootstrap reply held now. No
  // reply at all and a reply with an empty list are handled alike, as maintenance.
  listAvailableServers.clear();
  if (bootStrapInfo) listAvailableServers = bootStrapInfo->getListAvailableServer();
  if (listAvailableServers.empty()) {
    showMaintainMessage("Hệ thống đang bảo trì.\nBạn hãy quay lại sau ít phút!");
    return;
  }
  if (currentServerIndex >= listAvailableServers.size()) {
    currentServerIndex = 0;
    showNetworkError(-1, "");
    return;
  }
  // A next-server event without a log-in reply has nothing to log in with.
  if (!authenResponse) {
    showSystemErrorAndLogOut(-1, "startLoginToGameServer without a log-in reply");
    return;
  }
  showLoadingIndicator(false);
  ServerInfo* server = listAvailableServers[currentServerIndex];
  // Advanced before the attempt is made, so a failure needs no bookkeeping: the next call already
  // points at the following server.
  ++currentServerIndex;
  engine::log("GameBaseLayer::startLoginToGameServer %s:%s", server->getAddress().c_str(),
              server->getPort().c_str());
  const std::string password = authenResponse->getUserPassword();
  NativeHelper::sendGameLogin(server->getAddress().c_str(), server->getPort().c_str(),
                              authenResponse->getId().c_str(), password.c_str(),
                              authenResponse->getAuthenToken().c_str(), kZoneName);
}

void GameBaseLayer::sendRequestGetEvents() {
  // Events that are already held and still current are not asked for again.
  if (eventConfig && !eventConfig->isOutOfDate()) return;
  NativeHelper::sendZoneExtensionRequest("zone.getEvents");
}

void GameBaseLayer::scheduleSendPingPackageToZone() {
  schedule([this](float) { sendPingPackageToZone(); }, kZonePingInterval, "sendPingPackageToZone");
}

void GameBaseLayer::scheduleSendPingPackageToRoom() {
  schedule([this](float) { sendPingPackageToRoom(); }, kRoomPingInterval, "sendPingPackageToRoom");
}

void GameBaseLayer::sendPingPackageToZone() {
  NativeHelper::sendZoneExtensionRequest("zone.ping", currentTimeText().c_str());
}

void GameBaseLayer::sendPingPackageToRoom() {
  // The registry names the command for this screen; an empty one means there is nothing to ping,
  // so the timer may keep running on such a screen without sending anything.
  const std::string command = roomRegistry().pingCommand(this);
  if (command.empty()) return;
  NativeHelper::sendRoomExtensionRequest(command.c_str(), currentTimeText().c_str());
}

// Takes the time text of a ping and returns the seconds passed since then: with "1000" and a clock
// at 1002 the result is 2. Both times are from this device's clock if the text is the one
// currentTimeText made. A null text is read as an empty one.
int GameBaseLayer::onReceivedPing(const char* text) {
  const long elapsed =
      static_cast<long>(engine::WallClock::nowSeconds() - GameUtils::convertStringToLong(text ? text : ""));
  engine::log("ping time : %ld", elapsed);
  return static_cast<int>(elapsed);
}

// ---- log-in events

void GameBaseLayer::onChangePrivateProfileInfo(const char* text) {
  // A value of the wrong type counts as text that does not parse; the scratch read keeps a
  // half-read profile from ever being held.
  Json::Value root;
  PrivateUserProfile scratch;
  if (!jsonread::parse(text, root) || !CJsonSerializer::DeserializeValue(&scratch, root)) {
    showSystemErrorAndLogOut(-1, "onChangePrivateProfileInfo");
    return;
  }
  // The held object is created once and then refilled, so pointers to it stay valid across
  // updates. The same root has just been read into the scratch, which is why this second read is
  // not checked.
  if (!privateProfile) privateProfile = new PrivateUserProfile();
  privateProfile->Deserialize(root);
}

void GameBaseLayer::onChangePublicProfileInfo(const char* text) {
  // Read into a scratch record first: a text that does not read leaves no half-filled
  // profile behind, and a good one fills the held profile in place.
  PublicUserProfile scratch;
  if (!CJsonSerializer::Deserialize(&scratch, text)) {
    showSystemErrorAndLogOut(-1, "onChangePublicProfileInfo");
    return;
  }
  if (!publicProfile) publicProfile = new PublicUserProfile();
  CJsonSerializer::Deserialize(publicProfile, text);
  // The dialog is retained by setRegisterPlayerNameLayer, so the pointer stays usable after the
  // dialog has left the screen. Having a parent is therefore what tells an open dialog from a
  // closed one.
  const bool dialogOpen = registerPlayerNameLayer && registerPlayerNameLayer->getParent();
  // An empty name means the player has yet to choose one. The dialog is opened only by the running
  // screen, only once at a time, and only if the factory has a maker for it.
  if (publicProfile->getPlayerName().empty() && !dialogOpen && isScreenOfRunningScene() &&
      screenFactory().createRegisterPlayerNameLayer) {
    closeLoadingIndicator(false);
    engine::Node* dialog = screenFactory().createRegisterPlayerNameLayer(this);
    if (dialog) {
      // Retained before it is added, so that the next profile event sees the open dialog and does
      // not stack another. The zone pings then start while the player is still typing.
      setRegisterPlayerNameLayer(dialog);
      addChild(dialog, Z_ORDER_PLAYER_NAME_DIALOG);
      scheduleSendPingPackageToZone();
    }
  }
}

// The new dialog is retained before the old one is released; if both are the same node, the
// reverse order could destroy it in between. Passing null drops the held dialog.
void GameBaseLayer::setRegisterPlayerNameLayer(engine::Node* dialog) {
  if (dialog) dialog->retain();
  if (registerPlayerNameLayer) registerPlayerNameLayer->release();
  registerPlayerNameLayer = dialog;
}

void GameBaseLayer::onReceivedInitInfo(const char* text) {
  Json::Value root;
  GameSetting scratch;  // as for the profiles: a value of the wrong type is unreadable
  if (!unpackJson(text, root) || !root.isObject() || !CJsonSerializer::DeserializeValue(&scratch, root)) {
    showSystemErrorAndLogOut(-1, "onReceivedInitInfo");
    return;
  }
  // Created on the first init message and refilled afterwards. Until it exists,
  // onReceivedRoomStates ignores its messages, so the init info has to arrive before the room
  // states.
  if (!gameSetting) gameSetting = new GameSetting();
  gameSetting->Deserialize(root);
  GameUtils::checkMissionComplete();
}

void GameBaseLayer::onReceivedRoomStates(const char* text) {
  if (!gameSetting) return;
  if (!isScreenOfRunningScene()) return;
  Json::Value root;
  if (!unpackJson(text, root) || !root.isObject()) {
    showSystemErrorAndLogOut(-1, "onReceivedRoomStates");
    return;
  }
  int gameType = GAME_TYPE_NONE;
  // The room states are loaded into gameSetting before the lobby is built, so the new scene can
  // already read them. A failure in either read logs the player out instead of opening a lobby.
  if (!gameSetting->loadRoomStates(root) || !jsonread::readKey(root, "gameType", gameType, GAME_TYPE_NONE)) {
    showSystemErrorAndLogOut(-1, "onReceivedRoomStates");
    return;
  }
  engine::Scene* lobby = nullptr;
  if (gameType == GAME_TYPE_BAU_CUA) {
    // This game's room list is handed over separately, and must be reloaded before its lobby scene
    // is created.
    if (screenFactory().reloadListBauCuaRoomInfo) screenFactory().reloadListBauCuaRoomInfo(root);
    if (screenFactory().createBauCuaLobbyScene) lobby = screenFactory().createBauCuaLobbyScene();
  } else if (screenFactory().createLobbyScene) {
    lobby = screenFactory().createLobbyScene(gameType);
  }
  replaceRunningScene(lobby, kSceneFade);
}

void GameBaseLayer::onGameRoomJoin(const char* text) {
  engine::log("GameBaseLayer::onGameRoomJoin");
  if (!isScreenOfRunningScene()) return;
  Json::Value root;
  if (!jsonread::parse(text, root) || !root.isObject()) {
    showSystemErrorAndLogOut(-1, "onGameRoomJoin");
    return;
  }
  // A room message without a usable game type counts as this default game, as far as readKey
  // accepts it; a false from readKey ends in the log-out popup.
  int gameType = GAME_TYPE_TALA;
  if (!jsonread::readKey(root, "gameType", gameType, GAME_TYPE_TALA)) {
    showSystemErrorAndLogOut(-1, "onGameRoomJoin");
    return;
  }
  switch (gameType) {
    case GAME_TYPE_TALA:
    case GAME_TYPE_TIEN_LEN_MIEN_NAM:
    case GAME_TYPE_MAU_BINH:
    case GAME_TYPE_SAM:
    case GAME_TYPE_BAU_CUA:
      // Two conditions must hold: the type is listed above and a room is registered for it.
      // Otherwise the message is dropped and the current screen stays. The scene gets the original
      // text, not the parsed root.
      if (roomRegistry().find(gameType))
        replaceRunningScene(roomRegistry().createScene(gameType, text), kSceneFade);
      break;
    default:
      break;  // a game without a room
  }
}

// ---- custom errors

void GameBaseLayer::onReceivedSFSCustomError(const char* text) {
  // Asked before anything is parsed: when the hook says that a pushed screen handles custom
  // errors, this one does nothing at all, not even report an unreadable text.
  if (screenFactory().leavesCustomErrorsToPushedScreen &&
      screenFactory().leavesCustomErrorsToPushedScreen(this))
    return;
  // Covered screens and popup layers hear the event too; the running screen answers it.
  if (!isScreenOfRunningScene()) return;
  SFSCustomError error;
  if (!CJsonSerializer::Deserialize(&error, text)) {
    showSystemErrorAndLogOut(-1, "onReceivedSFSCustomError");
    return;
  }
  const std::string message = error.getMessage();
  // Checked before the action, so a rejected player name never opens a popup here, whatever action
  // the server sent. It goes out as a game event for whoever listens.
  if (error.getCommand() == "registerPlayerName") {
    CommonFunction::SendBroadCastGameEvent(GAME_EVENT_REGISTER_PLAYER_NAME_ERROR, message.c_str());
    return;
  }
  switch (error.action) {
    case ERROR_ACTION_TOAST:
      showToasMessage(message.c_str());
      break;
    case ERROR_ACTION_INFO:
      showInfoMessage(message.c_str());
      break;
    // The connection is closed and the saved log-in erased at once, not when the player presses
    // OK. The button only finishes the job through onOKLostConnectionClicked: it clears the user
    // info and opens the log-in screen.
    case ERROR_ACTION_LOGOUT:
      NativeHelper::disconnectGame();
      savedlogin::clearAllLoginData();
      showSystemError(-1, message.c_str(), this,
                      engine::CallFunc::create([this] { onOKLostConnectionClicked(); }));
      break;
    default:
      break;
  }
}

// ---- follow-ups of the popups

void GameBaseLayer::onOKLostConnectionClicked() {
  clearUserInfo();
  openLoginScreen(false);
}

// The retry button of the lost-connection popup. It differs from onOKLostConnectionClicked only in
// the flag given to openLoginScreen.
void GameBaseLayer::onRectryReconnectClicked() {
  clearUserInfo();
  openLoginScreen(true);
}

void GameBaseLayer::onOKSystemErrorAndLogOutClicked() {
  // Needed here, unlike after a lost connection: this popup follows messages that could not be
  // used, so the connection may still be up.
  NativeHelper::disconnectGame();
  clearUserInfo();
  openLoginScreen(false);
}

void GameBaseLayer::agreeToAddMoney() {
  if (screenFactory().createShoppingScene)
    replaceRunningScene(screenFactory().createShoppingScene(1), kSceneFade);
}

// Every live screen may hear the event; only the running one changes the scene, otherwise several
// would open the log-in screen at once.
void GameBaseLayer::onLeaveLobbyRoom() {
  if (!isScreenOfRunningScene()) return;
  openLoginScreen(false, kSceneFade);
}
