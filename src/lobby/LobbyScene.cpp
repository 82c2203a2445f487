/*
 * Handles the life, touches and events of a lobby, which shows either the list of games or the
 * room tabs of one game, depending on its game type. The shared frame reports touched nodes to
 * onNodeClicked, which passes them to the room, game, tab or play-now handler. Those handlers look
 * the game or room up in the currently held settings, check the balance where a room is wanted,
 * and send a JSON command to the server. Entry and exit steps and balance changes are forwarded to
 * the frame.
 */
#include "lobby/LobbyScene.h"

#include <json/json.h>

#include "core/Effects.h"
#include "core/GameUtils.h"
#include "core/GlobalConstant.h"
#include "core/JsonRead.h"
#include "core/NativeHelper.h"
#include "core/StringUtils.h"
#include "engine/Scene.h"
#include "framework/lobbykit/MoneyCheck.h"
#include "lobby/RoomSprite.h"
#include "model/GameItem.h"
#include "model/GameSetting.h"
#include "model/RoomConfig.h"
#include "model/RoomTabConfig.h"

engine::Scene* LobbyScene::createScene(GAME_TYPE type) {
  engine::Scene* scene = engine::Scene::create();
  if (LobbyScene* layer = create(type)) scene->addChild(layer);
  return scene;
}

// The frame gets a pointer to a layer still under construction; its nodes are built later, from
// createGUI.
LobbyScene::LobbyScene(GAME_TYPE type) : gameType(type), frame(this, type) {}

// Two-step creation: a layer whose init fails is deleted here and null is returned. On success
// autorelease hands it to the pool, so a caller must add it to a parent or retain it to keep it.
LobbyScene* LobbyScene::create(GAME_TYPE type) {
  auto* layer = new LobbyScene(type);
  if (!layer->init(type)) {
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

bool LobbyScene::init(GAME_TYPE type) {
  if (!GameBaseLayer::init()) return false;
  gameType = type;
  createGUI();
  // Clicks are connected after createGUI, when the tabs and tiles that onNodeClicked compares
  // against exist.
  frame.listen([this](engine::Node* node) { onNodeClicked(node); });
  return true;
}

// Searches on each call and keeps no pointer, because the settings object can be replaced while
// the lobby is open. The result is null without settings, for the list of games, or when the type
// is not listed.
GameItem* LobbyScene::getGameItem() const {
  GameSetting* settings = getGameSetting();
  if (!settings || gameType == GAME_TYPE_NONE) return nullptr;
  for (GameItem* game : settings->getListGameItems()) {
    if (game->getGameType() == gameType) return game;
  }
  return nullptr;
}

// ---- lifecycle

void LobbyScene::onEnter() {
  GameBaseLayer::onEnter();
  frame.onEnter();
}

void LobbyScene::onExit() {
  // Leaves in the reverse order of onEnter: the frame first, then the base.
  frame.onExit();
  GameBaseLayer::onExit();
}

void LobbyScene::onEnterTransitionDidFinish() {
  GameBaseLayer::onEnterTransitionDidFinish();
  const std::string name = gameType == GAME_TYPE_NONE
                               ? std::string("LobbyScene")
                               : format("LobbyScene%s", GlobalConstant::getGameTypeName(gameType).c_str());
  frame.onEntryFinished(name);
}

void LobbyScene::onExitTransitionDidStart() {
  GameBaseLayer::onExitTransitionDidStart();
  frame.onExitStarted();
}

// ---- touches

void LobbyScene::onNodeClicked(engine::Node* node) {
  // Room tiles are recognised by their type, the games and tabs by pointer, and the play-now
  // button by its picture name. A node that matches none of them is ignored.
  if (auto* tile = dynamic_cast<RoomSprite*>(node)) {
    buttonRoomClicked(tile);
    return;
  }
  for (engine::Node* game : listGameNodes) {
    if (game == node) {
      buttonGameItemClicked(node);
      return;
    }
  }
  if (node == tabs.getVipTab()) return buttonVipRoomTabClicked();
  if (node == tabs.getBasicTab()) return buttonBasicRoomTabClicked();
  if (node->getName() == "btn_play_now.png") return buttonPlayNowClicked();
}

// ---- buttons

void LobbyScene::agreeToAddMoney() {
  frame.agreeToAddMoney();
}

// The balance checked is the one in the room's own money type. When it is below the room's
// minimum, the message is shown and no command is sent.
void LobbyScene::matchRoom(const RoomConfig* room, const char* command, bool autoMatching) {
  const uint64_t balance = lobbykit::balanceOf(room->getMoneyType());
  if (!lobbykit::isEnoughMoney(balance, room->getMinRequire())) {
    showNotEnoughMoneyMessage();
    return;
  }
  std::string parameters;
  // Automatic matching names only the money type and leaves the room open; otherwise the room's
  // own request JSON is sent.
  if (autoMatching) {
    Json::Value request;
    request["moneyType"] = room->getMoneyType();
    parameters = jsonread::writeStyled(request);
  } else {
    parameters = room->getRequestRoomJson();
  }
  NativeHelper::sendRoomExtensionRequest(command, parameters.c_str());
}

void LobbyScene::buttonVipRoomTabClicked() {
  GameUtils::playSoundEffect(SFX_SELECT);
  doSelectRoomTab(true);
}

void LobbyScene::buttonBasicRoomTabClicked() {
  GameUtils::playSoundEffect(SFX_SELECT);
  doSelectRoomTab(false);
}

void LobbyScene::buttonRoomClicked(RoomSprite* tile) {
  GameUtils::playSoundEffect(SFX_SELECT);
  // Looked up again: the settings the tile was built from may have been replaced.
  RoomConfig* room = tile ? tile->getRoomConfig() : nullptr;
  if (!room) return;
  // Rooms in another money type are ignored before the loading indicator appears.
  if (room->getMoneyType() != MONEY_TYPE_CHIP && room->getMoneyType() != MONEY_TYPE_ZUBO) return;
  showLoadingIndicator(false);
  matchRoom(room, "lobby.matchingGameRoom", false);
}

void LobbyScene::buttonPlayNowClicked() {
  GameUtils::playSoundEffect(SFX_SELECT);
  showLoadingIndicator(false);
  GameItem* game = getGameItem();
  // A missing game, tab or room each ends in a null room, so the one check below covers all three.
  RoomTabConfig* tab = game ? (tabs.isVipSelected() ? game->getVipTab() : game->getBasicTab()) : nullptr;
  RoomConfig* room = tab ? tab->getMinRoomConfig() : nullptr;
  if (!room) {
    // No room to match with: nothing can be asked for.
    closeLoadingIndicator(false);
    return;
  }
  // The selected tab decides the purse: zubo for VIP, chips for basic. It is compared with the
  // minimum of the room picked from that same tab.
  const uint64_t balance = lobbykit::balanceOf(tabs.isVipSelected() ? MONEY_TYPE_ZUBO : MONEY_TYPE_CHIP);
  if (!lobbykit::isEnoughMoney(balance, room->getMinRequire())) {
    showNotEnoughMoneyMessage();
    return;
  }
  Json::Value request;
  request["moneyType"] = room->getMoneyType();
  NativeHelper::sendRoomExtensionRequest("lobby.autoMatching", jsonread::writeStyled(request).c_str());
}

void LobbyScene::buttonGameItemClicked(engine::Node* gameNode) {
  GameUtils::playSoundEffect(SFX_SELECT);
  GameSetting* settings = getGameSetting();
  if (!settings || !gameNode) return;
  // The tag is the game's index in the settings list, set by createListGameGUI. It is checked
  // against the current list, which may be shorter than when the pictures were made: with 5 games,
  // tag 5 is refused.
  const int index = gameNode->getTag();
  const std::vector<GameItem*>& games = settings->getListGameItems();
  if (index < 0 || index >= static_cast<int>(games.size())) return;
  showLoadingIndicator(false);
  Json::Value request;
  request["gameType"] = games[index]->getGameType();
  NativeHelper::sendZoneExtensionRequest("zone.joinLobbyRoom", jsonread::writeStyled(request).c_str());
}

// ---- events

void LobbyScene::onChangePublicProfileInfo(const char* text) {
  GameBaseLayer::onChangePublicProfileInfo(text);
  frame.refreshBalances();
}

void LobbyScene::onChangeMyOrderBet() {
  frame.refreshBalances();
}

void LobbyScene::onReceivedEventInfo(const char* text) {
  GameBaseLayer::onReceivedEventInfo(text);
  frame.onReceivedEventInfo();
}

void LobbyScene::onReceivedAnnoucement(const char* text) {
  GameBaseLayer::onReceivedAnnoucement(text);
  frame.ticker().show();
}
