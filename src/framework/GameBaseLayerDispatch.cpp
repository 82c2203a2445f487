// The game-event table and the handlers whose base behaviour is a log line, a cache
// update or a popup.
#include <json/json.h>

#include <string>

#include "core/CJsonSerializer.h"
#include "core/GameEventId.h"
#include "core/GameUtils.h"
#include "core/JsonRead.h"
#include "core/NativeHelper.h"
#include "engine/Log.h"
#include "framework/GameBaseLayer.h"
#include "framework/ScreenFactory.h"
#include "framework/widgets/AddMoneyBoxLayer.h"
#include "framework/widgets/PushMessageLayer.h"
#include "model/EventConfig.h"
#include "model/PrivateUserProfile.h"
#include "model/ShoppingConfig.h"

namespace {

// Room-type handlers log their name and, on a new line, the text.
void logWithText(const char* name, const char* text) {
  // A null pointer must not reach %s, which has no defined result for it.
  engine::log("%s\n%s", name, text ? text : "");
}

}  // namespace

// Turns one event id into one handler call. Each initialised layer has its own listener, so a
// single event runs this once per live layer, covered screens and popups included. Rows that start
// a log-in or report a Facebook failure therefore ask isScreenOfRunningScene first; a new row with
// a one-time effect needs the same thought. Most handlers are virtual, so the override of the
// concrete screen is what runs.
void GameBaseLayer::dispatchGameEvent(int eventId, const char* rawText) {
  engine::log("GameBaseLayer::_gameEventListener %i", eventId);
  // An event without text reaches the handlers as an empty text: JSON handlers then see a
  // payload that does not parse, the others an empty string.
  const char* text = rawText ? rawText : "";
  switch (eventId) {
    case GAME_EVENT_SFS_CUSTOM_ERROR:
      onReceivedSFSCustomError(text);
      break;
    case GAME_EVENT_LOGIN_NEXT_SERVER:
      // Without the check, every live layer would start its own log-in for the same event.
      if (isScreenOfRunningScene()) startLoginToGameServer();
      break;
    case GAME_EVENT_CONNECTION_LOST:
      onConnectionLost();
      break;
    case GAME_EVENT_GAME_LOGIN_ERROR:
      onGameLoginError();
      break;
    case GAME_EVENT_ROOM_JOIN:
      onGameRoomJoin(text);
      break;
    case GAME_EVENT_FACEBOOK_LOGIN_CANCEL:
      if (isScreenOfRunningScene()) showInfoMessage("Không thể đăng nhập Facebook");
      break;
    case GAME_EVENT_FACEBOOK_LOGIN_ERROR:
      if (isScreenOfRunningScene()) showInfoMessage("Có lỗi xảy ra khi đăng nhập Facebook");
      break;
    case GAME_EVENT_FACEBOOK_LOGIN_SUCCESS:
      // The text is the social token: it is never logged.
      if (!isScreenOfRunningScene()) break;
      // An event with a null text also lands here, since it was turned into an empty one above.
      // The held token is cleared so that an earlier one is not left behind.
      if (text[0] == '\0') {
        strFacebookToken.clear();
        showInfoMessage("Có lỗi xảy ra khi đăng nhập Facebook");
      } else {
        // Stored first, so the request gets a pointer into the static string and not into the
        // event's text, and getFacebookToken returns the same token from here on.
        strFacebookToken = text;
        sendLoginRequest("", "", strFacebookToken.c_str());
      }
      break;
    // The dialog is retained while the pointer is set, so the pointer stays valid after the dialog
    // was taken off the screen; a null parent is what tells that it was closed.
    case GAME_EVENT_REGISTER_PLAYER_NAME_ERROR:
      // Only a dialog still open takes the error.
      if (registerPlayerNameLayer && registerPlayerNameLayer->getParent() &&
          screenFactory().onErrorWhileRegisterPlayerName) {
        screenFactory().onErrorWhileRegisterPlayerName(registerPlayerNameLayer, text);
      }
      break;
    case GAME_EVENT_INIT_INFO:
      onReceivedInitInfo(text);
      break;
    case GAME_EVENT_PRIVATE_PROFILE_CHANGED:
      onChangePrivateProfileInfo(text);
      break;
    case GAME_EVENT_PUBLIC_PROFILE_CHANGED:
      onChangePublicProfileInfo(text);
      break;
    case GAME_EVENT_ROOM_STATES:
      onReceivedRoomStates(text);
      break;
    // Shares its handler with GAME_EVENT_ROOM_JOIN, and an override cannot tell which of the two
    // ids arrived. The second board-data id below works the same way.
    case GAME_EVENT_ROOM_JOIN_2:
      onGameRoomJoin(text);
      break;
    case GAME_EVENT_ROOM_VARIABLE_LIST_PLAYER:
      onUpdateGameRoomVariableListPlayer(text);
      break;
    case GAME_EVENT_ROOM_VARIABLE_BOARD_DATA:
      onUpdateGameRoomVariableBoardData(text);
      break;
    case GAME_EVENT_PRIVATE_CARDS:
      onReceivedPrivateCards(text);
      break;
    case GAME_EVENT_ROOM_VARIABLE_BOARD_DATA_2:
      onUpdateGameRoomVariableBoardData(text);
      break;
    case GAME_EVENT_RESTART_NEW_GAME:
      onRestartNewGame();
      break;
    case GAME_EVENT_SHOPPING_INFO:
      onReceivedShoppingInfo(text);
      break;
    case GAME_EVENT_SHOPPING_SUCCESS:
      onSuccessShopping(text);
      break;
    case GAME_EVENT_SHOPPING_FAIL:
      onFailShopping(text);
      break;
    case GAME_EVENT_INAPP_INFO_SUCCESS:
      onSuccessGetInAppInfo(text);
      break;
    case GAME_EVENT_INAPP_INFO_FAIL:
      onFailGetInAppInfo();
      break;
    case GAME_EVENT_BUY_INAPP_SUCCESS:
      onSuccessBuyInApp(text);
      break;
    case GAME_EVENT_BUY_INAPP_FAIL:
      onFailBuyInApp(text);
      break;
    case GAME_EVENT_PUBLIC_MESSAGE:
      onReceivedPublicMessage(text);
      break;
    case GAME_EVENT_LEADERBOARD_INFO:
      onReceivedLeaderBoardInfo(text);
      break;
    case GAME_EVENT_EXCHANGE_INFO:
      onReceivedExchangeInfo(text);
      break;
    case GAME_EVENT_EXCHANGE_SUCCESS:
      onSuccessExchangeInfo(text);
      break;
    case GAME_EVENT_CASHOUT_INFO:
      onReceivedCashOutInfo(text);
      break;
    case GAME_EVENT_CASHOUT_SUCCESS:
      onSuccessCashOut(text);
      break;
    case GAME_EVENT_LOAD_IMAGE_SUCCESS:
      onSuccessLoadImage(text);
      break;
    case GAME_EVENT_LOAD_IMAGE_FAIL:
      onFailLoadImage(text);
      break;
    case GAME_EVENT_MESSAGE_BOX_INFO:
      onReceivedMessageBoxInfo(text);
      break;
    case GAME_EVENT_REGISTER_EXIT:
      // The returned flag is dropped here, so acting on it is up to an override of the handler.
      onReceivedRegisterExit(text);
      break;
    case GAME_EVENT_LEAVE_LOBBY_ROOM:
      onLeaveLobbyRoom();
      break;
    case GAME_EVENT_ACTIVATE_TEL_SUCCESS:
      onSuccessActivateTel(text);
      break;
    case GAME_EVENT_CHANGE_PASSWORD_SUCCESS:
      onSuccessChangePassword(text);
      break;
    case GAME_EVENT_REMOVE_TEL_SUCCESS:
      onSuccessRemoveTel(text);
      break;
    case GAME_EVENT_ANNOUNCEMENT:
      onReceivedAnnoucement(text);
      break;
    case GAME_EVENT_MISSION_INFO:
      onReceivedMissionInfo(text);
      break;
    case GAME_EVENT_COMPLETE_MISSION:
      onCompleteMission(text);
      break;
    case GAME_EVENT_ADD_MONEY_INFO:
      onReceivedAddMoneyInfo(text);
      break;
    case GAME_EVENT_PUSH_EVENT_INFO:
      onReceivedPushEventInfo(text);
      break;
    case GAME_EVENT_EVENT_INFO:
      onReceivedEventInfo(text);
      break;
    case GAME_EVENT_SHOW_LOADING:
      showLoadingIndicator(false);
      break;
    case GAME_EVENT_CLOSE_LOADING:
      closeLoadingIndicator(false);
      break;
    case GAME_EVENT_CLOSE_LOADING_2:
      closeLoadingIndicator(false);
      break;
    case GAME_EVENT_PING:
      onReceivedPing(text);
      break;
    case GAME_EVENT_CHANGE_GAME_ROOM_INFO:
      onChangeGameRoomInfo(text);
      break;
    case GAME_EVENT_REGISTER_EXIT_ZUBO:
      onReceivedRegisterExitZubo(text);
      break;
    case GAME_EVENT_BET_INFO:
      onReceivedBetInfo(text);
      break;
    case GAME_EVENT_BET_REDO_INFO:
      onReceivedBetRedoInfo(text);
      break;
    case GAME_EVENT_BET_DOUBLE_INFO:
      onReceivedBetDoubleInfo(text);
      break;
    case GAME_EVENT_TAIXIU_GAME_INFO:
      onReceivedTaiXiuGameInfo(text);
      break;
    case GAME_EVENT_TAIXIU_BET_INFO:
      onReceivedTaiXiuBetInfo(text);
      break;
    case GAME_EVENT_TAIXIU_REFUND_BET:
      onReceivedRefundTaiXiuBetInfo(text);
      break;
    case GAME_EVENT_TAIXIU_RESULT:
      onReceivedTaiXiuResult(text);
      break;
    case GAME_EVENT_TAIXIU_NEW_GAME:
      onReceivedNewTaiXiuGame(text);
      break;
    case GAME_EVENT_FB_INVITE_FRIENDS:
      // The base answers false, so the four invitation handlers run from this table only in a
      // class that overrides receivesFriendInviteEvents.
      if (receivesFriendInviteEvents()) onReceivedFBInviteFriends(text);
      break;
    case GAME_EVENT_FB_INVITE_NEXT_QUERY:
      if (receivesFriendInviteEvents()) onReceivedNextQueryFBInviteFriends(text);
      break;
    case GAME_EVENT_FB_INVITE_FAIL:
      if (receivesFriendInviteEvents()) onFailWhileGetIniviteFBFriends();
      break;
    case GAME_EVENT_FB_INVITE_FINISH:
      if (receivesFriendInviteEvents()) onFinishGetInviteFBFriends();
      break;
    case GAME_EVENT_PUSH_NOTIFICATION:
      onReceivedPushNotification(text);
      break;
    default:
      break;  // no row: only the log line
  }
}

// ---- handlers with "nothing" or "log" as base behaviour

void GameBaseLayer::onGameMessageEvent(GAME_MESSAGE_TYPE, std::string, bool) {}
void GameBaseLayer::onChangeMyOrderBet() {}
// Sends the name as a JSON object, so quotes in it are escaped by the writer: An"h travels as
// An\"h. No reply is awaited; a refusal comes back later as GAME_EVENT_REGISTER_PLAYER_NAME_ERROR.
void GameBaseLayer::onSubmitPlayerNameClicked(const char* playerName) {
  Json::Value params(Json::objectValue);
  // A null name becomes an empty one because JsonCpp does not accept a null C string as a value.
  params["playerName"] = playerName ? playerName : "";
  // The written text is a temporary that dies at the end of this statement, so the pointer is good
  // only during the call.
  NativeHelper::sendZoneExtensionRequest("zone.registerPlayerName", jsonread::writeStyled(params).c_str());
}
void GameBaseLayer::onSuccessResetPassword(std::string message) {
  engine::log("GameBaseLayer::onSuccessResetPassword %s", message.c_str());
}
// The room handlers from here to onRestartNewGame only log in the base; a room that needs the
// cards or the board must override them and parse the text itself.
void GameBaseLayer::onUpdateGameRoomVariableListPlayer(const char* text) {
  logWithText("GameBaseLayer::onUpdateGameRoomVariableListPlayer", text);
}
void GameBaseLayer::onUpdateGameRoomVariableBoardData(const char* text) {
  logWithText("GameBaseLayer::onUpdateGameRoomVariableBoardData", text);
}
void GameBaseLayer::onReceivedPrivateCards(const char* text) {
  logWithText("GameBaseLayer::onReceivedPrivateCards", text);
}
void GameBaseLayer::onRestartNewGame() {
  engine::log("GameBaseLayer::onRestartNewGame");
}
void GameBaseLayer::onSuccessShopping(const char* text) {
  logWithText("GameBaseLayer::onSuccessShopping", text);
}
void GameBaseLayer::onFailShopping(const char* text) {
  logWithText("GameBaseLayer::onFailShopping", text);
}
void GameBaseLayer::onSuccessGetInAppInfo(const char* text) {
  logWithText("GameBaseLayer::onSuccessGetInAppInfo", text);
}
void GameBaseLayer::onFailGetInAppInfo() {
  engine::log("GameBaseLayer::onFailGetInAppInfo");
}
// From here to onReceivedMessageBoxInfo the base only logs. Nothing is cached, so a screen that
// does not override a handler loses that payload.
void GameBaseLayer::onReceivedPublicMessage(const char* text) {
  logWithText("GameBaseLayer::onReceivedPublicMessage", text);
}
void GameBaseLayer::onReceivedLeaderBoardInfo(const char* text) {
  logWithText("GameBaseLayer::onReceivedLeaderBoardInfo", text);
}
void GameBaseLayer::onReceivedCashOutInfo(const char* text) {
  logWithText("GameBaseLayer::onReceivedCashOutInfo", text);
}
void GameBaseLayer::onSuccessCashOut(const char* text) {
  logWithText("GameBaseLayer::onSuccessCashOut", text);
}
void GameBaseLayer::onReceivedExchangeInfo(const char* text) {
  logWithText("GameBaseLayer::onReceivedExchangeInfo", text);
}
void GameBaseLayer::onSuccessExchangeInfo(const char* text) {
  logWithText("GameBaseLayer::onSuccessExchangeInfo", text);
}
void GameBaseLayer::onReceivedMessageBoxInfo(const char* text) {
  logWithText("GameBaseLayer::onReceivedMessageBoxInfo", text);
}
// Unlike its neighbours this one writes no log line of its own; the dispatcher's line with the
// event id is the only trace.
void GameBaseLayer::onSuccessChangePassword(const char*) {}
void GameBaseLayer::onReceivedAddMoneyInfo(const char* text) {
  logWithText("GameBaseLayer::onReceivedAddMoneyInfo", text);
  // There is no isScreenOfRunningScene check at this point: the layer goes along as an argument,
  // and two live layers without an override make this call twice, once for each.
  AddMoneyBoxLayer::showFromGameEvent(this, text);
}
void GameBaseLayer::onReceivedPushEventInfo(const char*) {}
void GameBaseLayer::onChangeGameRoomInfo(const char*) {}
// The three bet handlers do nothing here, so a screen that takes no bets can leave them alone.
void GameBaseLayer::onReceivedBetInfo(const char*) {}
void GameBaseLayer::onReceivedBetRedoInfo(const char*) {}
void GameBaseLayer::onReceivedBetDoubleInfo(const char*) {}
void GameBaseLayer::onReceivedFBInviteFriends(const char* text) {
  logWithText("GameBaseLayer::onReceivedFBInviteFriends", text);
}
void GameBaseLayer::onReceivedNextQueryFBInviteFriends(const char* text) {
  logWithText("GameBaseLayer::onReceivedNextQueryFBInviteFriends", text);
}
void GameBaseLayer::onFailWhileGetIniviteFBFriends() {
  showInfoMessage("Có lỗi xảy ra trong khi mời chơi.");
}
void GameBaseLayer::onFinishGetInviteFBFriends() {}
// Not virtual, unlike the other event handlers: a screen cannot replace this behaviour by
// declaring a method of the same name, because the dispatcher calls this one.
void GameBaseLayer::onReceivedPushNotification(const char* text) {
  logWithText("GameBaseLayer::onReceivedPushNotification", text);
  PushMessageLayer::showFromGameEvent(this, text);
}

// ---- Tài Xỉu hosting

namespace {
// One factory slot takes all five Tài Xỉu events, told apart by eventId. With the slot empty the
// event is dropped silently, so the framework works without a table.
void forwardTaiXiu(GameBaseLayer* layer, int eventId, const char* text) {
  if (screenFactory().onTaiXiuEvent) screenFactory().onTaiXiuEvent(layer, eventId, text);
}
}  // namespace

// This handler and the four after it hand back the id that the dispatcher had resolved into a
// method. The detour through virtual methods lets a screen override a single event and leave the
// others to the factory slot.
void GameBaseLayer::onReceivedTaiXiuGameInfo(const char* text) {
  forwardTaiXiu(this, GAME_EVENT_TAIXIU_GAME_INFO, text);
}
void GameBaseLayer::onReceivedTaiXiuBetInfo(const char* text) {
  forwardTaiXiu(this, GAME_EVENT_TAIXIU_BET_INFO, text);
}
void GameBaseLayer::onReceivedRefundTaiXiuBetInfo(const char* text) {
  forwardTaiXiu(this, GAME_EVENT_TAIXIU_REFUND_BET, text);
}
void GameBaseLayer::onReceivedTaiXiuResult(const char* text) {
  forwardTaiXiu(this, GAME_EVENT_TAIXIU_RESULT, text);
}
void GameBaseLayer::onReceivedNewTaiXiuGame(const char* text) {
  forwardTaiXiu(this, GAME_EVENT_TAIXIU_NEW_GAME, text);
}
void GameBaseLayer::onCloseTaiXiuGame() {
  // Makes a repeated close harmless and keeps the server request to one for each table that was
  // open.
  if (!taiXiuLayer) return;
  // The layer holds no reference of its own to the table, so removal may free it; the pointer is
  // cleared at once and must not be used in between.
  taiXiuLayer->removeFromParent();
  taiXiuLayer = nullptr;
  // No table looks at the bets any more: the server stops sending them.
  NativeHelper::sendZoneExtensionRequest("zone.taixiu.removeGetBetInfo");
}
void GameBaseLayer::showTaiXiuGameLayer(int roomPrice) {
  if (taiXiuLayer) {
    // A table that exists is only made visible again: no second registration is sent, and
    // roomPrice goes unused.
    taiXiuLayer->setVisible(true);
    return;
  }
  // The slot returns nothing to this method. It reports success by setting taiXiuLayer on the
  // layer it was given, which is why the pointer is tested again before registering; with an empty
  // slot or a failed opening no request is sent.
  if (screenFactory().openTaiXiuTable) screenFactory().openTaiXiuTable(this, roomPrice);
  // The server sends the bet events only while a table looks at them.
  if (taiXiuLayer) NativeHelper::sendZoneExtensionRequest("zone.taixiu.registerGetBetInfo");
}
void GameBaseLayer::updateMyMoneyForTaiXiuGame() {
  if (screenFactory().updateTaiXiuMoney) screenFactory().updateTaiXiuMoney(this);
}
void GameBaseLayer::buttonTaiXiuClicked(engine::Node*) {
  GameUtils::playSoundEffect(SFX_SELECT);
  showTaiXiuGameLayer(0);
}

// ---- caches

void GameBaseLayer::replaceHeldRecord(IJsonSerializable*& holder, IJsonSerializable* fresh,
                                      const char* text) {
  // Takes ownership of fresh and always drops the old record first, so a text that does not parse
  // leaves null and not stale data. Pointers that callers got earlier from the static getters are
  // invalid from here on, so they should be fetched anew after such an event.
  delete holder;
  holder = nullptr;
  // Null comes from an empty factory slot; the old record is gone in that case too.
  if (!fresh) return;
  // fresh is either stored or deleted, so the caller never has to free it. It reaches the holder
  // only after it was read in full, and readers see null until then.
  if (CJsonSerializer::Deserialize(fresh, text)) {
    holder = fresh;
  } else {
    delete fresh;
  }
}

void GameBaseLayer::onReceivedShoppingInfo(const char* text) {
  logWithText("GameBaseLayer::onReceivedShoppingInfo", text);
  // A ShoppingConfig pointer cannot bind to a reference to a base pointer, hence the local. The
  // static still points at the deleted record until the assignment below, so nothing that reads it
  // may be put in between.
  IJsonSerializable* held = shoppingConfig;
  replaceHeldRecord(held, new ShoppingConfig(), text);
  shoppingConfig = static_cast<ShoppingConfig*>(held);
}

void GameBaseLayer::onReceivedEventInfo(const char* text) {
  logWithText("GameBaseLayer::onReceivedEventInfo", text);
  IJsonSerializable* held = eventConfig;
  replaceHeldRecord(held, new EventConfig(), text);
  // The downcast holds because held is either null or the EventConfig created in the call above.
  // As with the shopping record, this assignment must follow directly.
  eventConfig = static_cast<EventConfig*>(held);
}

void GameBaseLayer::onReceivedMissionInfo(const char* text) {
  // mission already has the base type, so it is passed as the holder itself. Its concrete class is
  // known only to the factory, which supplies the blank record to read into.
  replaceHeldRecord(mission, screenFactory().createMission ? screenFactory().createMission() : nullptr, text);
}

void GameBaseLayer::onReceivedAnnoucement(const char* text) {
  replaceHeldRecord(annoucement,
                    screenFactory().createAnnoucement ? screenFactory().createAnnoucement() : nullptr, text);
}

int GameBaseLayer::onCompleteMission(const char* text) {
  // -1 stands for "no slot to handle it"; otherwise the slot's own answer is returned. The
  // dispatcher ignores the value, so only direct callers and overrides see it.
  if (!screenFactory().completeMission) return -1;
  return screenFactory().completeMission(this, text);
}

// ---- small handlers

bool GameBaseLayer::onReceivedRegisterExit(const char* text) {
  logWithText("GameBaseLayer::onReceivedRegisterExit", text);
  Json::Value root;
  // The object test matters because JsonCpp refuses a lookup by key on an array or a number: a
  // text such as [1] parses, yet must be turned away here.
  if (!jsonread::parse(text, root) || !root.isObject()) {
    showSystemErrorAndLogOut(-1, "onReceivedRegisterExit");
    return false;
  }
  bool exit = false;
  if (!jsonread::readKey(root, "isRegisterExit", exit, false)) {
    showSystemErrorAndLogOut(-1, "onReceivedRegisterExit");
    return false;
  }
  // A false result has two meanings for an override that calls the base: the server said no, or
  // the payload could not be read, in which case showSystemErrorAndLogOut has already been called.
  return exit;
}

void GameBaseLayer::onReceivedRegisterExitZubo(const char* text) {
  // The text is shown as it came and not parsed, unlike the JSON payload of
  // onReceivedRegisterExit.
  showToasMessage(text);
}

void GameBaseLayer::onSuccessActivateTel(const char* text) {
  logWithText("GameBaseLayer::onSuccessActivateTel", text);
  Json::Value root;
  std::string tel, message;
  bool isShow = true;
  // The chain stops at the first part that fails, and the profile is touched only after all of it
  // passed, so a broken reply never leaves a half-made change.
  if (!jsonread::parse(text, root) || !root.isObject() || !jsonread::readKey(root, "tel", tel) ||
      !jsonread::readKey(root, "message", message) || !jsonread::readKey(root, "isShow", isShow, true)) {
    showSystemErrorAndLogOut(-1, "onSuccessActivateTel");
    return;
  }
  // The profile may be absent, for instance when none is held after a log-out; the message is
  // still shown then.
  if (privateProfile) privateProfile->setTel(tel.c_str());
  // isShow governs the popup alone: with isShow false the telephone number above has been updated
  // all the same.
  if (isShow) showInfoMessage(message.c_str());
}

void GameBaseLayer::onSuccessRemoveTel(const char* text) {
  logWithText("GameBaseLayer::onSuccessRemoveTel", text);
  Json::Value root;
  std::string message;
  if (!jsonread::parse(text, root) || !root.isObject() || !jsonread::readKey(root, "message", message)) {
    showSystemErrorAndLogOut(-1, "onSuccessRemoveTel");
    return;
  }
  // Reached only when the message could be read: a reply without it keeps the number in the
  // profile and goes the error way.
  if (privateProfile) privateProfile->setTel("");
  showInfoMessage(message.c_str());
}

void GameBaseLayer::onSuccessLoadImage(const char* url) {
  logWithText("GameBaseLayer::onSuccessLoadImage", url);
  // Success and failure share one slot, and the last argument tells them apart: true here, false
  // in onFailLoadImage. The url lets the receiver match the answer to its picture.
  if (screenFactory().forwardImageToEventBox) screenFactory().forwardImageToEventBox(this, url, true);
}

void GameBaseLayer::onFailLoadImage(const char* url) {
  logWithText("GameBaseLayer::onFailLoadImage", url);
  if (screenFactory().forwardImageToEventBox) screenFactory().forwardImageToEventBox(this, url, false);
}

void GameBaseLayer::onSuccessBuyInApp(const char* text) {
  logWithText("GameBaseLayer::onSuccessBuyInApp", text);
  // The text goes to the player unchanged, for success and failure alike. No balance is altered
  // here, so a screen that shows money must get the new amount from another event.
  showInfoMessage(text);
}

void GameBaseLayer::onFailBuyInApp(const char* text) {
  logWithText("GameBaseLayer::onFailBuyInApp", text);
  showInfoMessage(text);
}

void GameBaseLayer::onGameLoginError() {
  // The event reaches all live layers, and the check keeps it to one popup, on the screen the
  // player sees.
  if (isScreenOfRunningScene()) showInfoMessage("Đăng nhập không thành công.");
}
