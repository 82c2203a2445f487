/*
 * Turns taps on the lobby's shared buttons into screen changes, popups and native calls, and holds
 * the steps of entering and leaving. listen() routes each lifted node to handleTap(), which finds
 * the handler; most handlers end in openAccountScreen(), which goes through fadeTo(). The leaving
 * flag ties the parts together: fadeTo() and buttonBackClicked() set it, and the touch listener's
 * condition reads it before a tap may run. The avatar, the balance labels and the hint bubbles
 * stay null until the header is built, so the code that uses them allows for null.
 */
#include "framework/lobbykit/LobbyFrame.h"

#include "core/Effects.h"
#include "core/GameUtils.h"
#include "core/GlobalConstant.h"
#include "core/NativeHelper.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Transition.h"
#include "framework/GameBaseLayer.h"
#include "framework/ScreenFactory.h"
#include "framework/lobbykit/EventBoxLayer.h"
#include "framework/widgets/MenuSettingLayer.h"
#include "model/EventConfig.h"
#include "model/GameSetting.h"
#include "model/PublicUserProfile.h"

namespace lobbykit {

namespace {
constexpr int kZOrderEventBox = 5;
constexpr int kZOrderInvite = 5;
// The menu's order is above that of both popups, so it covers them when they are open together.
constexpr int kZOrderMenu = 9;
}  // namespace

LobbyFrame::LobbyFrame(GameBaseLayer* owner, GAME_TYPE type) : host(owner), gameType(type) {}

// ---- lifecycle

void LobbyFrame::onEnter() {
  GlobalConstant::curGameLayer = host;
}

void LobbyFrame::onExit() {
  // Only the host's own entry is cleared. If another lobby has already entered and stored itself,
  // this late exit must not wipe the newer pointer.
  if (GlobalConstant::curGameLayer == host) GlobalConstant::curGameLayer = nullptr;
}

void LobbyFrame::onEntryFinished(const std::string& trackingName) {
  engine::log("%s::%s", host->typeName(), "onEnterTransitionDidFinish");
  ticker_.startOrRequest();
  host->sendRequestGetEvents();
  host->scheduleSendPingPackageToZone();
  NativeHelper::updateTrackingScreenViewName(trackingName.c_str());
}

// A null scene changes nothing: the lobby stays on screen and keeps taking taps. Otherwise leaving
// is set before the scene is replaced, because this lobby remains visible for the half second of
// the fade and a second tap would start another transition.
void LobbyFrame::fadeTo(engine::Scene* scene) {
  if (!scene) return;
  leaving = true;
  touches.cancel();
  engine::Director::getInstance()->replaceScene(engine::TransitionFade::create(FADE_SECONDS, scene));
}

void LobbyFrame::openAccountScreen(AccountScreen screen) {
  fadeTo(createAccountScene(screen, gameType));
}

// ---- touches

void LobbyFrame::listen(std::function<void(engine::Node*)> onOtherNode) {
  // Once the lobby fades away (or the log-in state went with the back button) a tap must
  // not act on records that are gone.
  touches.listenOn(
      host,
      [this, onOtherNode](engine::Node* node) {
        // The frame gets the first chance at a node; the lobby's callback sees only what
        // handleTap() refuses. An empty callback is allowed, and such taps are then dropped.
        if (!handleTap(node) && onOtherNode) onOtherNode(node);
      },
      [this] { return !leaving; });
}

// The icon and the avatar are compared by pointer because their names are not in the table below.
// An icon or avatar that does not exist is null and cannot match, since a null node has already
// been turned away.
bool LobbyFrame::handleTap(engine::Node* node) {
  if (!node) return false;
  if (node == host->getTaiXiuIcon()) {
    host->buttonTaiXiuClicked(node);
    return true;
  }
  if (node == avatar) {
    buttonAvatarClicked();
    return true;
  }
  // Keys are the names addButton() gives its sprites, so a picture renamed there must be renamed
  // here too. Two pictures lead to cash-out, one from the header and one from the footer.
  // btn_play_now.png has no row, so its tap falls through to the lobby.
  static const struct {
    const char* picture;
    void (LobbyFrame::*handler)();
  } kButtons[] = {
      {"btn_back.png", &LobbyFrame::buttonBackClicked},
      {"btn_menu.png", &LobbyFrame::buttonMenuClicked},
      {"btn_add_zubo.png", &LobbyFrame::buttonAddZuboClicked},
      {"btn_add_chip.png", &LobbyFrame::buttonAddChipClicked},
      {"btn_share_facebook.png", &LobbyFrame::buttonShareFacebookClicked},
      {"btn_gift.png", &LobbyFrame::buttonCashOutClicked},
      {"btn_doithuong.png", &LobbyFrame::buttonCashOutClicked},
      {"btn_sukien.png", &LobbyFrame::buttonEventClicked},
      {"btn_invitefriend.png", &LobbyFrame::buttonInviteFBFriendClicked},
      {"btn_nhiemvu.png", &LobbyFrame::buttonMissionClicked},
      {"btn_xephang.png", &LobbyFrame::buttonLeaderBoardClicked},
      {"btn_cuahang.png", &LobbyFrame::buttonShoppingClicked},
      {"btn_thongbao.png", &LobbyFrame::buttonAnouncementClicked},
  };
  for (const auto& button : kButtons) {
    if (node->getName() == button.picture) {
      (this->*button.handler)();
      return true;
    }
  }
  return false;
}

engine::Node* LobbyFrame::getButton(const std::string& picture) const {
  for (engine::Node* node : touches.nodes()) {
    if (node->getName() == picture) return node;
  }
  return host->getChildByName(picture);
}

// ---- buttons

void LobbyFrame::buttonBackClicked() {
  GameUtils::playSoundEffect(SFX_BACK);
  // The logout goes out before the user's data is cleared.
  NativeHelper::sendLogoutGame();
  GameBaseLayer::clearUserInfo();
  // Set here as well as in fadeTo(), because the user's records are already cleared and taps must
  // stop even when no login scene can be made.
  leaving = true;
  if (screenFactory().createLoginScene) fadeTo(screenFactory().createLoginScene(false));
}

void LobbyFrame::buttonAvatarClicked() {
  GameUtils::playSoundEffect(SFX_SELECT);
  openAccountScreen(AccountScreen::INFORMATION);
}

void LobbyFrame::buttonMenuClicked() {
  GameUtils::playSoundEffect(SFX_SELECT);
  if (MenuSettingLayer* menu = MenuSettingLayer::create()) host->addChild(menu, kZOrderMenu);
}

void LobbyFrame::buttonAddZuboClicked() {
  // The shop handler plays the sound, so playing it here would sound twice.
  buttonShoppingClicked();
}

void LobbyFrame::buttonAddChipClicked() {
  GameUtils::playSoundEffect(SFX_SELECT);
  openAccountScreen(AccountScreen::EXCHANGE);
}

void LobbyFrame::buttonShareFacebookClicked() {
  // The bubble goes at the tap, before the settings are checked and without waiting for the
  // outcome of the share.
  if (shareHint) shareHint->setVisible(false);
  GameSetting* settings = GameBaseLayer::getGameSetting();
  if (!settings) return;
  settings->hiddenShareFace();
  NativeHelper::shareWithFriends(settings->getSharePhotoUrl().c_str(), false);
}

void LobbyFrame::buttonCashOutClicked() {
  GameUtils::playSoundEffect(SFX_SELECT);
  GameSetting* settings = GameBaseLayer::getGameSetting();
  if (!settings) return;
  // The setting is read again at the tap, not remembered from when the buttons were built. With
  // cash-out off, the same button opens the help page instead.
  if (settings->isCashOutEnabled()) {
    openAccountScreen(AccountScreen::CASH_OUT);
  } else {
    NativeHelper::openURL(settings->getHelpUrl().c_str());
  }
}

void LobbyFrame::buttonEventClicked() {
  GameUtils::playSoundEffect(SFX_SELECT);
  EventConfig* events = GameBaseLayer::getEventConfig();
  // No event config and an empty list are treated alike: a toast, and no popup.
  if (!events || events->getListEvents().empty()) {
    host->showToasMessage("Chưa có sự kiện mới.");
    return;
  }
  openEventBox();
}

void LobbyFrame::buttonInviteFBFriendClicked() {
  if (inviteHint) inviteHint->setVisible(false);
  if (GameSetting* settings = GameBaseLayer::getGameSetting()) settings->hiddenHintFBInviteFriend();
  // The factory for the invite layer is optional. Without it the tap still hides the hint and
  // records that, but opens nothing.
  if (!lobbySeams().createInviteFBFriendLayer) return;
  if (engine::Node* invite = lobbySeams().createInviteFBFriendLayer()) host->addChild(invite, kZOrderInvite);
}

void LobbyFrame::buttonMissionClicked() {
  GameUtils::playSoundEffect(SFX_SELECT);
  openAccountScreen(AccountScreen::MISSION);
}

void LobbyFrame::buttonLeaderBoardClicked() {
  GameUtils::playSoundEffect(SFX_SELECT);
  openAccountScreen(AccountScreen::LEADER_BOARD);
}

void LobbyFrame::buttonShoppingClicked() {
  GameUtils::playSoundEffect(SFX_SELECT);
  openAccountScreen(AccountScreen::SHOPPING);
}

void LobbyFrame::buttonAnouncementClicked() {
  GameUtils::playSoundEffect(SFX_SELECT);
  openAccountScreen(AccountScreen::MESSAGE_BOX);
}

void LobbyFrame::agreeToAddMoney() {
  GameUtils::playSoundEffect(SFX_SELECT);
  openAccountScreen(AccountScreen::SHOPPING);
}

// ---- events

void LobbyFrame::refreshBalances() {
  const PublicUserProfile* profile = GameBaseLayer::getPublicUserProfile();
  // Both labels come from createHeader(), so an update that arrives before the header is built, or
  // without a profile, is skipped.
  if (!profile || !zuboLabel || !chipLabel) return;
  zuboLabel->setString(profile->getStringTotalZubo());
  chipLabel->setString(profile->getStringTotalChip());
}

void LobbyFrame::openEventBox() {
  // One popup at a time: an open one shows the held list (or none) in place.
  if (auto* open = dynamic_cast<EventBoxLayer*>(host->getChildByTag(TAG_EVENT_BOX))) {
    open->reloadEvents();
    return;
  }
  if (EventBoxLayer* box = EventBoxLayer::create(gameType))
    host->addChild(box, kZOrderEventBox, TAG_EVENT_BOX);
}

void LobbyFrame::onReceivedEventInfo() {
  EventConfig* events = GameBaseLayer::getEventConfig();
  const bool held = events && !events->getListEvents().empty();
  // An empty list still matters to an open popup, which must stop showing the old events. With no
  // popup open, an empty list does nothing and a filled one opens the box.
  if (held || dynamic_cast<EventBoxLayer*>(host->getChildByTag(TAG_EVENT_BOX))) openEventBox();
}

}  // namespace lobbykit
