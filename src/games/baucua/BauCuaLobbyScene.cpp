/*
 * Runs the Bầu Cua lobby: it hands entering, leaving and balance updates to the shared frame, and
 * turns taps and server events into requests or redraws. Init builds the nodes, then listens for
 * taps. A tap on a room or on play now is checked against the player's balance and only then
 * becomes a matching request. A room change is parsed into a short-lived record, merged into the
 * held room list and then drawn on that room's button, so list and button stay in step.
 */
#include "games/baucua/BauCuaLobbyScene.h"

#include <json/json.h>

#include "core/Effects.h"
#include "core/GameUtils.h"
#include "core/GlobalConstant.h"
#include "core/JsonRead.h"
#include "core/NativeHelper.h"
#include "core/StringUtils.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "framework/lobbykit/MoneyCheck.h"
#include "games/baucua/BauCuaRoomButton.h"
#include "games/baucua/BauCuaRoomInfo.h"
#include "games/baucua/BauCuaRoomList.h"
#include "model/GameItem.h"
#include "model/GameSetting.h"
#include "model/ModelTypes.h"
#include "model/RoomConfig.h"

namespace BauCua {

namespace {

// The cheapest room of a row (its button carries the room type's copy): the lowest price,
// the earlier room on a tie; null for an empty row.
const BauCuaRoomButton* getMinRoomConfig(const std::vector<BauCuaRoomButton*>& row) {
  const BauCuaRoomButton* cheapest = nullptr;
  for (const BauCuaRoomButton* room : row) {
    // Strictly less keeps the earlier room on a tie: prices 500, 200, 200 give the second room.
    if (!cheapest || room->getPrice() < cheapest->getPrice()) cheapest = room;
  }
  return cheapest;
}

}  // namespace

engine::Scene* BauCuaLobbyScene::createScene() {
  engine::Scene* scene = engine::Scene::create();
  // When the layer cannot be made the scene is still returned, only empty.
  if (BauCuaLobbyScene* layer = create()) scene->addChild(layer);
  return scene;
}

bool BauCuaLobbyScene::init() {
  if (!GameBaseLayer::init()) return false;
  // createGUI appends to both rows, so they start out empty.
  vipRoomButtons.clear();
  basicRoomButtons.clear();
  createGUI();
  frame.listen([this](engine::Node* node) { onNodeClicked(node); });
  return true;
}

// Null also when no settings are held, so callers must check the result.
GameItem* BauCuaLobbyScene::getGameItem() {
  GameSetting* settings = getGameSetting();
  if (!settings) return nullptr;
  for (GameItem* game : settings->getListGameItems()) {
    if (game->getGameType() == GAME_TYPE_BAU_CUA) return game;
  }
  return nullptr;
}

// ---- lifecycle

void BauCuaLobbyScene::onEnter() {
  GameBaseLayer::onEnter();
  frame.onEnter();
}

void BauCuaLobbyScene::onExit() {
  // The reverse of onEnter: the frame leaves while the base layer is still entered.
  frame.onExit();
  GameBaseLayer::onExit();
}

void BauCuaLobbyScene::onEnterTransitionDidFinish() {
  GameBaseLayer::onEnterTransitionDidFinish();
  frame.onEntryFinished(
      format("BauCuaLobbyScene%s", GlobalConstant::getGameTypeName(GAME_TYPE_BAU_CUA).c_str()));
}

void BauCuaLobbyScene::onExitTransitionDidStart() {
  GameBaseLayer::onExitTransitionDidStart();
  frame.onExitStarted();
}

// ---- touches

void BauCuaLobbyScene::onNodeClicked(engine::Node* node) {
  if (node == tabs.getVipTab()) return buttonVipRoomTabClicked();
  if (node == tabs.getBasicTab()) return buttonBasicRoomTabClicked();
  if (node->getName() == "btn_play_now.png") return buttonPlayNowClicked();
}

// ---- buttons

void BauCuaLobbyScene::agreeToAddMoney() {
  frame.agreeToAddMoney();
}

void BauCuaLobbyScene::buttonVipRoomTabClicked() {
  GameUtils::playSoundEffect(SFX_SELECT);
  doSelectRoomTab(true);
}

void BauCuaLobbyScene::buttonBasicRoomTabClicked() {
  GameUtils::playSoundEffect(SFX_SELECT);
  doSelectRoomTab(false);
}

void BauCuaLobbyScene::buttonRoomClicked(BauCuaRoomButton* button) {
  // Once the lobby fades away (or the back button dropped the log-in state) a tap asks for
  // nothing.
  if (!button || frame.isLeaving()) return;
  const int moneyType = button->getMoneyType();
  // Only the two currencies pass; a button with another money type does nothing, not even show the
  // loading indicator.
  if (moneyType != MONEY_TYPE_CHIP && moneyType != MONEY_TYPE_ZUBO) return;
  showLoadingIndicator(false);
  if (!lobbykit::isEnoughMoney(lobbykit::balanceOf(moneyType), button->getMinRequire())) {
    showNotEnoughMoneyMessage();
    return;
  }
  GameUtils::playSoundEffect(SFX_SELECT);
  NativeHelper::sendRoomExtensionRequest("lobby.baucua.matchingGameRoom",
                                         button->getRequestRoomJson().c_str());
}

void BauCuaLobbyScene::buttonPlayNowClicked() {
  GameUtils::playSoundEffect(SFX_SELECT);
  showLoadingIndicator(false);
  const bool vip = tabs.isVipSelected();
  // The cheapest room serves only for the minimum check: the request below names the money type,
  // not the room.
  const BauCuaRoomButton* room = getMinRoomConfig(vip ? vipRoomButtons : basicRoomButtons);
  if (!room) {
    // A tab without rooms: nothing can be asked for.
    closeLoadingIndicator(false);
    return;
  }
  if (!lobbykit::isEnoughMoney(lobbykit::balanceOf(vip ? MONEY_TYPE_ZUBO : MONEY_TYPE_CHIP),
                               room->getMinRequire())) {
    showNotEnoughMoneyMessage();
    return;
  }
  Json::Value request;
  request["moneyType"] = room->getMoneyType();
  NativeHelper::sendRoomExtensionRequest("lobby.baucua.autoMatching", jsonread::writeStyled(request).c_str());
}

// ---- events

void BauCuaLobbyScene::onChangePublicProfileInfo(const char* text) {
  GameBaseLayer::onChangePublicProfileInfo(text);
  frame.refreshBalances();
}

void BauCuaLobbyScene::onChangeMyOrderBet() {
  frame.refreshBalances();
}

void BauCuaLobbyScene::onReceivedEventInfo(const char* text) {
  GameBaseLayer::onReceivedEventInfo(text);
  frame.onReceivedEventInfo();
}

void BauCuaLobbyScene::onReceivedAnnoucement(const char* text) {
  GameBaseLayer::onReceivedAnnoucement(text);
  frame.ticker().show();
}

void BauCuaLobbyScene::onChangeGameRoomInfo(const char* text) {
  engine::log("BauCuaLobbyScene::onChangeGameRoomInfo %s", text ? text : "");
  Json::Value root;
  // The null test must come first, since parse is given the text itself; the object test keeps
  // arrays and plain values away from Deserialize.
  if (!text || !jsonread::parse(text, root) || !root.isObject()) {
    showSystemErrorAndLogOut(-1, "Wrong BauCuaLobbyScene::onChangeGameRoomInfo");
    return;
  }
  // This record owns its room type and frees it when the method returns, so config, which points
  // into it, must not be kept beyond that.
  BauCuaRoomInfo changed;
  jsonread::ReadCheck check;
  changed.Deserialize(root);
  if (check.failed()) {
    showSystemErrorAndLogOut(-1, "Wrong BauCuaLobbyScene::onChangeGameRoomInfo");
    return;
  }
  // Without a room type the room cannot be named: nothing changes.
  const RoomConfig* config = changed.getRoomConfig();
  if (!config) return;
  BauCuaRoomInfo* held = BauCua::getBauCuaRoomInfo(config->getMoneyType(), config->getId());
  // A room that is not in the held list has nothing to update, and its change is dropped.
  if (!held) return;
  // Merge first, draw second: the button is drawn from the held room, whose seat count the merge
  // leaves alone, so a change to 5 players in an 8-seat room shows 5/8.
  held->updateNewRoomInfo(&changed);
  // The rows keep the list's order, so the first button of the room's key is the button of
  // the first held room with that key.
  const std::vector<BauCuaRoomButton*>& row =
      config->getMoneyType() == MONEY_TYPE_ZUBO ? vipRoomButtons : basicRoomButtons;
  for (BauCuaRoomButton* button : row) {
    if (button->isRoom(config->getMoneyType(), config->getId())) {
      button->showRoom(*held);
      return;
    }
  }
}

}  // namespace BauCua
