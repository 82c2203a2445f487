#pragma once
// The base of every screen, room and of three popups. It turns the game events of the bus
// into calls of its virtual handlers (each screen overrides the ones it cares about), shows
// the popups and toasts, runs the log-in flow with server failover and the keep-alive
// pings, and keeps the log-in state that all screens share in static members.
//
// Sources: GameBaseLayer.cpp (lifecycle, listeners), GameBaseLayerDispatch.cpp (the event
// table and the simple handlers), GameBaseLayerLogin.cpp (REST exchange, game-server log-in,
// log-in events, pings, custom errors), GameBaseLayerPopups.cpp (popups and toasts),
// GameBaseLayerState.cpp (the static log-in state).
#include <cstdint>
#include <string>
#include <vector>

#include "core/GameEventId.h"
#include "engine/Layer.h"
#include "engine/Types.h"
#include "framework/FrameworkDelegates.h"
#include "framework/GameMessage.h"

namespace engine {
class EventListenerCustom;
class FiniteTimeAction;
class HttpClient;
class HttpResponse;
class Node;
class Scene;
}  // namespace engine
class AuthenResponse;
class BootStrapResponse;
class EventConfig;
class GameSetting;
class IJsonSerializable;
class PrivateUserProfile;
class PublicUserProfile;
class ServerInfo;
class ShoppingConfig;
class DeviceInfo;

constexpr int TAG_LOADING_INDICATOR = 2000;
constexpr int TAG_POPUP_MESSAGE = 2001;
constexpr int TAG_EVENT_BOX = 3001;
constexpr int Z_ORDER_POPUP = 100;
constexpr int Z_ORDER_TOAST = 6;
constexpr int Z_ORDER_PLAYER_NAME_DIALOG = 1;

class GameBaseLayer : public engine::Layer, public RegisterNameDelegate, public TaiXiuGameDelegate {
 public:
  const char* typeName() const override { return "GameBaseLayer"; }

  // ---- virtual operations, in order
  virtual void onGameMessageEvent(GAME_MESSAGE_TYPE type, std::string text, bool flag);
  virtual void onHttpRequestCompleted(engine::HttpClient* client, engine::HttpResponse* response);
  void onSubmitPlayerNameClicked(const char* playerName) override;
  void onCloseTaiXiuGame() override;
  void onChangeMyOrderBet() override;
  virtual void showNotEnoughMoneyMessage();
  virtual void agreeToAddMoney();
  virtual void onOKLostConnectionClicked();
  virtual void onRectryReconnectClicked();
  virtual void onOKSystemErrorAndLogOutClicked();
  virtual void createGlobalCustomListener();
  virtual void showLoadingIndicator(bool hide);
  virtual void closeLoadingIndicator(bool show);
  virtual void closeShowingPopUp();
  virtual void closeShowingPopUp2(bool show);
  // okAction and cancelAction (each may be null) are run by this layer when their button is
  // lifted; okText and cancelText may be null ("OK" and "Không").
  virtual void showPopUpMessage(const std::string& title, const std::string& message, engine::Node* target,
                                engine::FiniteTimeAction* okAction, const char* okText,
                                engine::FiniteTimeAction* cancelAction, const char* cancelText);
  virtual void onSuccessGetBootStrapInfo(std::string data);
  virtual void onSuccessAuthentication(std::string data);
  virtual void onSuccessResetPassword(std::string message);
  virtual void onGameLoginError();
  virtual void onConnectionLost();
  virtual void onReceivedSFSCustomError(const char* text);
  virtual void onReceivedInitInfo(const char* text);
  virtual void onChangePrivateProfileInfo(const char* text);
  virtual void onChangePublicProfileInfo(const char* text);
  virtual void onReceivedRoomStates(const char* text);
  virtual void onGameRoomJoin(const char* text);
  virtual void onUpdateGameRoomVariableListPlayer(const char* text);
  virtual void onUpdateGameRoomVariableBoardData(const char* text);
  virtual void onReceivedPrivateCards(const char* text);
  virtual void onRestartNewGame();
  virtual void onReceivedShoppingInfo(const char* text);
  virtual void onSuccessShopping(const char* text);
  virtual void onFailShopping(const char* text);
  virtual void onSuccessGetInAppInfo(const char* text);
  virtual void onFailGetInAppInfo();
  virtual void onSuccessBuyInApp(const char* text);
  virtual void onFailBuyInApp(const char* text);
  virtual void onReceivedPublicMessage(const char* text);
  virtual void onReceivedLeaderBoardInfo(const char* text);
  virtual void onReceivedCashOutInfo(const char* text);
  virtual void onSuccessCashOut(const char* text);
  virtual void onReceivedExchangeInfo(const char* text);
  virtual void onSuccessExchangeInfo(const char* text);
  virtual void onSuccessLoadImage(const char* url);
  virtual void onFailLoadImage(const char* url);
  virtual void onReceivedMessageBoxInfo(const char* text);
  virtual bool onReceivedRegisterExit(const char* text);
  virtual void onReceivedRegisterExitZubo(const char* text);
  virtual void onLeaveLobbyRoom();
  virtual void onSuccessActivateTel(const char* text);
  virtual void onSuccessChangePassword(const char* text);
  virtual void onSuccessRemoveTel(const char* text);
  virtual void onReceivedAnnoucement(const char* text);
  virtual void onReceivedMissionInfo(const char* text);
  virtual int onCompleteMission(const char* text);
  virtual int onReceivedPing(const char* text);
  virtual void onReceivedAddMoneyInfo(const char* text);
  virtual void onReceivedPushEventInfo(const char* text);
  virtual void onReceivedEventInfo(const char* text);
  virtual void onChangeGameRoomInfo(const char* text);
  virtual void onReceivedBetInfo(const char* text);
  virtual void onReceivedBetRedoInfo(const char* text);
  virtual void onReceivedBetDoubleInfo(const char* text);
  virtual void onReceivedTaiXiuGameInfo(const char* text);
  virtual void onReceivedTaiXiuBetInfo(const char* text);
  virtual void onReceivedRefundTaiXiuBetInfo(const char* text);
  virtual void onReceivedTaiXiuResult(const char* text);
  virtual void onReceivedNewTaiXiuGame(const char* text);
  virtual void buttonTaiXiuClicked(engine::Node* sender);
  virtual void onReceivedFBInviteFriends(const char* text);
  virtual void onReceivedNextQueryFBInviteFriends(const char* text);
  virtual void onFailWhileGetIniviteFBFriends();
  virtual void onFinishGetInviteFBFriends();

  // ---- dispatch
  // Runs the row of the event table for this layer (the listener's call-back).
  void dispatchGameEvent(int eventId, const char* text);
  // Only the friend-invitation popup takes events 111 to 114.
  virtual bool receivesFriendInviteEvents() const { return false; }
  void onReceivedPushNotification(const char* text);

  // ---- popups and toasts
  void setVisibleForAllWebView(bool visible);
  // Web views (not owned) hidden while a popup or the indicator shows.
  void addWebView(engine::Node* webView) { listWebViews.push_back(webView); }
  void showInfoMessage(const char* text);
  void showNetworkError(int code, const char* text);
  void showSystemError(int code, const char* text);
  void showSystemError(int code, const char* text, engine::Node* target, engine::FiniteTimeAction* action);
  void showUnknonwError(int code, const char* text);
  void showRealSystemError(int code, const char* text);
  void showErrorParseData(const char* text);
  void showMaintainMessage(const char* text);
  void showForceUpdateMessage(const char* text, const char* link);
  void forceUpdateVersion();
  void showLostConnection() { onConnectionLost(); }
  // "tag" names the failing reader for the log; the player sees only "Có lỗi xảy ra".
  void showSystemErrorAndLogOut(int code, const char* tag);
  void showToasMessage(const char* text);
  void showToasMessage(const char* text, const engine::Vec2& position);

  // ---- REST and game-server requests
  void sendGetBootStrapInfoRequest(bool showIndicator);
  void sendLoginRequest(const char* userId, const char* password, const char* fbToken);
  void sendRegisterRequest(const char* userId, const char* password, const char* fbToken);
  void sendForgotPasswordRequest(const char* otp, const char* newPass);
  bool validateHttpResponse(engine::HttpResponse* response);
  void startLoginToGameServer();
  void sendRequestGetEvents();
  void scheduleSendPingPackageToZone();
  void scheduleSendPingPackageToRoom();
  void sendPingPackageToZone();
  void sendPingPackageToRoom();

  // ---- the log-in state
  static BootStrapResponse* getBootStrapInfo() { return bootStrapInfo; }
  static AuthenResponse* getAuthenResponse() { return authenResponse; }
  static const std::vector<ServerInfo*>& getListAvailableServers() { return listAvailableServers; }
  static uint32_t getCurrentServerIndex() { return currentServerIndex; }
  static const std::string& getFacebookToken() { return strFacebookToken; }
  static GameSetting* getGameSetting() { return gameSetting; }
  static IJsonSerializable* getMission() { return mission; }
  static IJsonSerializable* getAnnoucement() { return annoucement; }
  static EventConfig* getEventConfig() { return eventConfig; }
  static ShoppingConfig* getShoppingConfig() { return shoppingConfig; }
  static PrivateUserProfile* getPrivateUserProfile() { return privateProfile; }
  static PublicUserProfile* getPublicUserProfile() { return publicProfile; }
  static IJsonSerializable* getTaiXiuGamePlay() { return taiXiuGamePlay; }
  static void setTaiXiuGamePlay(IJsonSerializable* record);
  static std::vector<IJsonSerializable*>* getListBauCuaRoomInfo() { return &listBauCuaRoomInfo; }
  static std::vector<IJsonSerializable*>* getListInviteFBUserInfos() { return &listInviteFBUserInfos; }
  static DeviceInfo* getDeviceInfo() { return deviceInfo; }
  static void setDeviceInfo(DeviceInfo* info);
  // Drops the per-log-in part of the state (log-out, lost connection).
  static void clearUserInfo();
  // Drops everything, the bootstrap reply and the server index included (tests).
  static void resetLoginStateForTesting();

  // Opens the log-in screen (with a fade through black when fadeSeconds > 0), leaving no
  // covered scene below it: the way out of every log-out path.
  static void openLoginScreen(bool autoLogin, float fadeSeconds = 0.f);

  // The Tài Xỉu icon and table of this screen (children; set by the Tài Xỉu hosting code).
  engine::Node* getTaiXiuIcon() const { return taiXiuIcon; }
  void setTaiXiuIcon(engine::Node* icon) { taiXiuIcon = icon; }
  engine::Node* getTaiXiuLayer() const { return taiXiuLayer; }
  void setTaiXiuLayer(engine::Node* table) { taiXiuLayer = table; }
  // The lobbies and the rooms whose registry entry shows the icon host the Tài Xỉu overlay.
  bool hostsTaiXiuGame();
  // Opens the Tài Xỉu table over this screen (card rooms pass their room price, others 0),
  // or shows the one already open, and refreshes its money: the table is made through the
  // screen factory's Tài Xỉu slots, nothing when they are empty. Opening a table registers
  // for the bet events, closing it (onCloseTaiXiuGame) unregisters.
  void showTaiXiuGameLayer(int roomPrice);
  void updateMyMoneyForTaiXiuGame();

  engine::Node* getRegisterPlayerNameLayer() const { return registerPlayerNameLayer; }
  const std::string& getForceUpdateUrl() const { return forceUpdateUrl; }

 protected:
  // Replaces the held log-in reply by the one in data; false, with the parse-error popup,
  // when it does not read or carries no token.
  bool readAuthenticationReply(std::string& data);
  GameBaseLayer() = default;
  ~GameBaseLayer() override;

  bool init() override;
  void onEnter() override;
  void onExit() override;
  void onEnterTransitionDidFinish() override;
  void onExitTransitionDidStart() override;

  // True when this layer is the screen of the running scene (not a covered screen, not a
  // popup layer): the handlers that change the scene or re-run the log-in act only there.
  bool isScreenOfRunningScene() const;
  // Replaces the running scene (with a fade through black when fadeSeconds > 0).
  static void replaceRunningScene(engine::Scene* scene, float fadeSeconds);
  // Writes "<class>::<step>" to the log.
  void logStep(const char* step) const;

  std::vector<engine::Node*> listWebViews;
  engine::EventListenerCustom* _gameEventListener = nullptr;
  engine::EventListenerCustom* gameMessageListener = nullptr;
  std::string forceUpdateUrl;
  engine::Node* taiXiuIcon = nullptr;
  engine::Node* taiXiuLayer = nullptr;
  engine::Node* registerPlayerNameLayer = nullptr;  // retained while set

  static BootStrapResponse* bootStrapInfo;
  static std::vector<ServerInfo*> listAvailableServers;
  static uint32_t currentServerIndex;
  static AuthenResponse* authenResponse;
  static std::string strFacebookToken;
  static PrivateUserProfile* privateProfile;
  static PublicUserProfile* publicProfile;
  static GameSetting* gameSetting;
  static IJsonSerializable* annoucement;
  static IJsonSerializable* mission;
  static IJsonSerializable* taiXiuGamePlay;
  static EventConfig* eventConfig;
  static std::vector<IJsonSerializable*> listBauCuaRoomInfo;
  static ShoppingConfig* shoppingConfig;
  static std::vector<IJsonSerializable*> listInviteFBUserInfos;
  static DeviceInfo* deviceInfo;

 private:
  void setRegisterPlayerNameLayer(engine::Node* dialog);
  // Replaces a held record of a later subsystem by one parsed from text (null on failure).
  static void replaceHeldRecord(IJsonSerializable*& holder, IJsonSerializable* fresh, const char* text);
};
