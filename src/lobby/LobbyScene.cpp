#include "lobby/LobbyScene.h"

#include <json/json.h>

#include "core/Effects.h"
#include "core/GameUtils.h"
#include "core/GlobalConstant.h"
#include "core/JsonRead.h"
#include "core/NativeHelper.h"
#include "core/StringUtils.h"
#include "engine/ActionsComposite.h"
#include "engine/ActionsInstant.h"
#include "engine/ActionsTransform.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouch.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Touch.h"
#include "framework/ScreenFactory.h"
#include "framework/lobbykit/Annoucement.h"
#include "framework/lobbykit/EventBoxLayer.h"
#include "framework/lobbykit/LobbySeams.h"
#include "framework/widgets/MenuSettingLayer.h"
#include "lobby/LoginScene.h"
#include "lobby/RoomSprite.h"
#include "model/EventConfig.h"
#include "model/GameItem.h"
#include "model/GameSetting.h"
#include "model/PublicUserProfile.h"
#include "model/RoomConfig.h"
#include "model/RoomTabConfig.h"

namespace {

constexpr int kZOrderEventBox = 5;
constexpr int kZOrderInvite = 5;
constexpr int kZOrderMenu = 9;

// The balance of a currency held in the public profile (0 without one).
uint64_t balanceOf(int moneyType) {
  const PublicUserProfile* profile = GameBaseLayer::getPublicUserProfile();
  if (!profile) return 0;
  return moneyType == MONEY_TYPE_ZUBO ? profile->getTotalZubo() : profile->getTotalChip();
}

// The balance against the room's minimum as signed numbers: a negative minimum lets every
// balance in, and a balance beyond 32 bits is never cut down.
bool isEnoughMoney(uint64_t balance, int32_t minRequire) {
  return minRequire < 0 || balance >= static_cast<uint64_t>(minRequire);
}

}  // namespace

engine::Scene* LobbyScene::createScene(GAME_TYPE type) {
  engine::Scene* scene = engine::Scene::create();
  if (LobbyScene* layer = create(type)) scene->addChild(layer);
  return scene;
}

LobbyScene* LobbyScene::create(GAME_TYPE type) {
  auto* layer = new LobbyScene();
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
  createTouchListener();
  return true;
}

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
  GlobalConstant::curGameLayer = this;
}

void LobbyScene::onExit() {
  if (GlobalConstant::curGameLayer == this) GlobalConstant::curGameLayer = nullptr;
  GameBaseLayer::onExit();
}

void LobbyScene::onEnterTransitionDidFinish() {
  GameBaseLayer::onEnterTransitionDidFinish();
  logStep("onEnterTransitionDidFinish");
  auto* announcements = dynamic_cast<Annoucement*>(getAnnoucement());
  if (announcements && !announcements->isOutOfDate()) {
    showAnnoucementBanner();
  } else {
    NativeHelper::sendZoneExtensionRequest("zone.getAnnoucements");
  }
  sendRequestGetEvents();
  scheduleSendPingPackageToZone();
  const std::string name = gameType == GAME_TYPE_NONE
                               ? std::string("LobbyScene")
                               : format("LobbyScene%s", GlobalConstant::getGameTypeName(gameType).c_str());
  NativeHelper::updateTrackingScreenViewName(name.c_str());
}

void LobbyScene::onExitTransitionDidStart() {
  GameBaseLayer::onExitTransitionDidStart();
  leaving = true;
}

void LobbyScene::fadeTo(engine::Scene* scene) {
  if (!scene) return;
  leaving = true;
  touchList.cancel();
  replaceRunningScene(scene, FADE_SECONDS);
}

engine::Scene* LobbyScene::accountScene(int screen) const {
  const auto kind = static_cast<lobbykit::AccountScreen>(screen);
  if (kind == lobbykit::AccountScreen::SHOPPING) {
    return screenFactory().createShoppingScene ? screenFactory().createShoppingScene(gameType) : nullptr;
  }
  if (!lobbykit::lobbySeams().createAccountScene) return nullptr;
  return lobbykit::lobbySeams().createAccountScene(kind, gameType);
}

// ---- touches

void LobbyScene::createTouchListener() {
  // Once the lobby fades away (or the log-in state went with the back button) a tap must
  // not act on records that are gone.
  touchList.listenOn(
      this, [this](engine::Node* node) { onNodeClicked(node); }, [this] { return !leaving; });
}

void LobbyScene::onNodeClicked(engine::Node* node) {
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
  if (node == taiXiuIcon) {
    buttonTaiXiuClicked(node);
    return;
  }
  if (node == vipTab) return buttonVipRoomTabClicked();
  if (node == basicTab) return buttonBasicRoomTabClicked();
  if (node == avatar) return buttonAvatarClicked();
  const std::string& name = node->getName();
  if (name == "btn_back.png") return buttonBackClicked();
  if (name == "btn_menu.png") return buttonMenuClicked();
  if (name == "btn_add_zubo.png") return buttonAddZuboClicked();
  if (name == "btn_add_chip.png") return buttonAddChipClicked();
  if (name == "btn_share_facebook.png") return buttonShareFacebookClicked();
  if (name == "btn_gift.png" || name == "btn_doithuong.png") return buttonCashOutClicked();
  if (name == "btn_sukien.png") return buttonEventClicked();
  if (name == "btn_invitefriend.png") return buttonInviteFBFriendClicked();
  if (name == "btn_nhiemvu.png") return buttonMissionClicked();
  if (name == "btn_xephang.png") return buttonLeaderBoardClicked();
  if (name == "btn_play_now.png") return buttonPlayNowClicked();
  if (name == "btn_cuahang.png") return buttonShoppingClicked();
  if (name == "btn_thongbao.png") return buttonAnouncementClicked();
}

// ---- buttons

void LobbyScene::buttonBackClicked() {
  GameUtils::playSoundEffect(SFX_BACK);
  NativeHelper::sendLogoutGame();
  clearUserInfo();
  leaving = true;
  fadeTo(LoginScene::createScene(false));
}

void LobbyScene::buttonAvatarClicked() {
  GameUtils::playSoundEffect(SFX_SELECT);
  fadeTo(accountScene(static_cast<int>(lobbykit::AccountScreen::INFORMATION)));
}

void LobbyScene::buttonMenuClicked() {
  GameUtils::playSoundEffect(SFX_SELECT);
  if (MenuSettingLayer* menu = MenuSettingLayer::create()) addChild(menu, kZOrderMenu);
}

void LobbyScene::buttonAddZuboClicked() {
  buttonShoppingClicked();
}

void LobbyScene::buttonAddChipClicked() {
  GameUtils::playSoundEffect(SFX_SELECT);
  fadeTo(accountScene(static_cast<int>(lobbykit::AccountScreen::EXCHANGE)));
}

void LobbyScene::buttonShareFacebookClicked() {
  if (shareHint) shareHint->setVisible(false);
  GameSetting* settings = getGameSetting();
  if (!settings) return;
  settings->hiddenShareFace();
  NativeHelper::shareWithFriends(settings->getSharePhotoUrl().c_str(), false);
}

void LobbyScene::buttonCashOutClicked() {
  GameUtils::playSoundEffect(SFX_SELECT);
  GameSetting* settings = getGameSetting();
  if (!settings) return;
  if (settings->isCashOutEnabled()) {
    fadeTo(accountScene(static_cast<int>(lobbykit::AccountScreen::CASH_OUT)));
  } else {
    NativeHelper::openURL(settings->getHelpUrl().c_str());
  }
}

void LobbyScene::buttonEventClicked() {
  GameUtils::playSoundEffect(SFX_SELECT);
  EventConfig* events = getEventConfig();
  if (!events || events->getListEvents().empty()) {
    showToasMessage("Chưa có sự kiện mới.");
    return;
  }
  if (auto* open = dynamic_cast<EventBoxLayer*>(getChildByTag(TAG_EVENT_BOX))) {
    open->reloadEvents();
    return;
  }
  if (EventBoxLayer* box = EventBoxLayer::create(gameType)) addChild(box, kZOrderEventBox, TAG_EVENT_BOX);
}

void LobbyScene::buttonInviteFBFriendClicked() {
  if (inviteHint) inviteHint->setVisible(false);
  if (GameSetting* settings = getGameSetting()) settings->hiddenHintFBInviteFriend();
  if (!lobbykit::lobbySeams().createInviteFBFriendLayer) return;
  if (engine::Node* invite = lobbykit::lobbySeams().createInviteFBFriendLayer())
    addChild(invite, kZOrderInvite);
}

void LobbyScene::buttonMissionClicked() {
  GameUtils::playSoundEffect(SFX_SELECT);
  fadeTo(accountScene(static_cast<int>(lobbykit::AccountScreen::MISSION)));
}

void LobbyScene::buttonLeaderBoardClicked() {
  GameUtils::playSoundEffect(SFX_SELECT);
  fadeTo(accountScene(static_cast<int>(lobbykit::AccountScreen::LEADER_BOARD)));
}

void LobbyScene::buttonShoppingClicked() {
  GameUtils::playSoundEffect(SFX_SELECT);
  fadeTo(accountScene(static_cast<int>(lobbykit::AccountScreen::SHOPPING)));
}

void LobbyScene::buttonAnouncementClicked() {
  GameUtils::playSoundEffect(SFX_SELECT);
  fadeTo(accountScene(static_cast<int>(lobbykit::AccountScreen::MESSAGE_BOX)));
}

void LobbyScene::agreeToAddMoney() {
  GameUtils::playSoundEffect(SFX_SELECT);
  fadeTo(accountScene(static_cast<int>(lobbykit::AccountScreen::SHOPPING)));
}

void LobbyScene::matchRoom(const RoomConfig* room, const char* command, bool autoMatching) {
  const uint64_t balance = balanceOf(room->getMoneyType());
  if (!isEnoughMoney(balance, room->getMinRequire())) {
    showNotEnoughMoneyMessage();
    return;
  }
  std::string parameters;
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
  if (room->getMoneyType() != MONEY_TYPE_CHIP && room->getMoneyType() != MONEY_TYPE_ZUBO) return;
  showLoadingIndicator(false);
  matchRoom(room, "lobby.matchingGameRoom", false);
}

void LobbyScene::buttonPlayNowClicked() {
  GameUtils::playSoundEffect(SFX_SELECT);
  showLoadingIndicator(false);
  GameItem* game = getGameItem();
  RoomTabConfig* tab = game ? (vipSelected ? game->getVipTab() : game->getBasicTab()) : nullptr;
  RoomConfig* room = tab ? tab->getMinRoomConfig() : nullptr;
  if (!room) {
    // No room to match with: nothing can be asked for.
    closeLoadingIndicator(false);
    return;
  }
  const uint64_t balance = balanceOf(vipSelected ? MONEY_TYPE_ZUBO : MONEY_TYPE_CHIP);
  if (!isEnoughMoney(balance, room->getMinRequire())) {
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
  const int index = gameNode->getTag();
  const std::vector<GameItem*>& games = settings->getListGameItems();
  if (index < 0 || index >= static_cast<int>(games.size())) return;
  showLoadingIndicator(false);
  Json::Value request;
  request["gameType"] = games[index]->getGameType();
  NativeHelper::sendZoneExtensionRequest("zone.joinLobbyRoom", jsonread::writeStyled(request).c_str());
}

// ---- events

void LobbyScene::refreshBalances() {
  const PublicUserProfile* profile = getPublicUserProfile();
  if (!profile) return;
  zuboLabel->setString(profile->getStringTotalZubo());
  chipLabel->setString(profile->getStringTotalChip());
}

void LobbyScene::onChangePublicProfileInfo(const char* text) {
  GameBaseLayer::onChangePublicProfileInfo(text);
  refreshBalances();
}

void LobbyScene::onChangeMyOrderBet() {
  refreshBalances();
}

void LobbyScene::onReceivedEventInfo(const char* text) {
  GameBaseLayer::onReceivedEventInfo(text);
  EventConfig* events = getEventConfig();
  auto* open = dynamic_cast<EventBoxLayer*>(getChildByTag(TAG_EVENT_BOX));
  // One popup at a time: an open one shows the new list (or none) in place.
  if (open) {
    open->reloadEvents();
    return;
  }
  if (!events || events->getListEvents().empty()) return;
  if (EventBoxLayer* box = EventBoxLayer::create(gameType)) addChild(box, kZOrderEventBox, TAG_EVENT_BOX);
}

void LobbyScene::onReceivedAnnoucement(const char* text) {
  GameBaseLayer::onReceivedAnnoucement(text);
  showAnnoucementBanner();
}

void LobbyScene::showAnnoucementBanner() {
  auto* announcements = dynamic_cast<Annoucement*>(getAnnoucement());
  if (!announcements) return;
  const std::vector<AnnoucementItem*> items = announcements->getListItems();
  if (items.empty()) return;
  std::string text;
  for (const AnnoucementItem* item : items) text += item->getContent() + "     ";
  tickerLabel->stopAllActions();
  tickerLabel->setString(text);
  resetAnnoucementPos();
  const float distance =
      tickerLabel->getContentSize().width + engine::Director::getInstance()->getWinSize().width;
  tickerLabel->runAction(engine::RepeatForever::create(
      engine::Sequence::create(engine::MoveBy::create(distance / 100.f, engine::Vec2(-distance, 0)),
                               engine::CallFunc::create([this] { resetAnnoucementPos(); }))));
}

void LobbyScene::resetAnnoucementPos() {
  tickerLabel->setPosition(tickerBar->getContentSize().width, tickerBar->getContentSize().height / 2);
}
