/*
 * Runs the tabs of the profile screen, its two web pages and the buttons of the profile tab.
 * createContent builds every layer up front; afterwards showTab switches visibility and button
 * pictures, and the first opening of a web tab starts its page load. The requested and loaded
 * flags decide whether a web view may appear: showTab hides both views, then openPage or the load
 * callback shows the permitted one. Taps come in through onNodeClicked, which compares the node
 * with the stored button pointers. Phone events go to the base class first and then refresh the
 * profile tab.
 */
#include "account/InformationScene.h"

#include "account/AccountUi.h"
#include "account/AccountWebView.h"
#include "account/ChangeAvatarScene.h"
#include "account/ChangePasswordLayer.h"
#include "core/GameUtils.h"
#include "core/GlobalConstant.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "framework/widgets/SendSMSLayer.h"
#include "model/GameSetting.h"
#include "model/PrivateUserProfile.h"
#include "model/PublicUserProfile.h"

namespace {

AccountFrame informationFrame() {
  AccountFrame frame;
  frame.screenName = "InformationScene";
  frame.title = "THÔNG TIN";
  frame.headerButtonGap = 10.f;
  return frame;
}

constexpr const char* kTabPicture = "btn_title_blue.png";
constexpr const char* kSelectedTabPicture = "btn_title_orange.png";

// Without a private profile the answer is false, so the password popup stays closed.
bool isPasswordAccount() {
  const PrivateUserProfile* profile = GameBaseLayer::getPrivateUserProfile();
  return profile && profile->getLogInType() == 1;
}

}  // namespace

InformationScene::InformationScene() : AccountScreen(informationFrame()) {}

engine::Scene* InformationScene::createScene(GAME_TYPE gameType) {
  InformationScene* layer = create(gameType);
  if (!layer) return nullptr;
  engine::Scene* scene = engine::Scene::create();
  scene->addChild(layer);
  return scene;
}

InformationScene* InformationScene::create(GAME_TYPE gameType) {
  auto* layer = new InformationScene();
  if (!layer->init(gameType)) {
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

// The loop has to finish before the tabs are filled, because createProfileTab and createPageView
// take their panel and layer from the arrays it sets.
void InformationScene::createContent() {
  // Laid from the right: "Quy định", "VIP", "Hồ sơ" (selected).
  tabButtons[RULES] = addHeaderButton("Quy định", false);
  tabButtons[VIP] = addHeaderButton("VIP", false);
  tabButtons[PROFILE] = addHeaderButton("Hồ sơ", true);

  const engine::Size v = accountui::visibleSize();
  const engine::Vec2 o = accountui::visibleOrigin();
  for (int t = 0; t < TAB_COUNT; ++t) {
    engine::Layer* layer = engine::Layer::create();
    engine::ui::Scale9Sprite* panel = accountui::scale9("content_background.png", engine::Size(1179, 547));
    panel->setPosition(o.x + 0.5f * v.width, o.y + 0.45f * v.height);
    panel->setScale(GlobalConstant::ABSOLUTE_CONTENT_SCALE);
    layer->addChild(panel);
    // Matches the header button created as selected above, so the screen opens on the profile
    // without a call to showTab.
    layer->setVisible(t == PROFILE);
    addChild(layer);
    tabLayers[t] = layer;
    contentPanels[t] = panel;
  }
  createProfileTab(contentPanels[PROFILE]);
  createPageView(VIP);
  createPageView(RULES);
}

// ---- the web pages

void InformationScene::createPageView(Tab tab) {
  engine::ui::Scale9Sprite* panel = contentPanels[tab];
  // The bounding box includes the panel's scale, which the content size would leave out; the web
  // view sits beside the panel in the unscaled layer and needs the size as drawn.
  const engine::Size box = panel->getBoundingBox().size;
  engine::ui::WebView* view = accountweb::create(engine::Size(box.width - 20, box.height - 20));
  view->setBackgroundTransparent(true);
  view->setAnchorPoint(engine::Vec2(0.f, 0.f));
  // The view is a child of the tab layer, not of the panel, so the panel's point (10, 10) is
  // carried through world space into the layer's coordinates.
  view->setPosition(tabLayers[tab]->convertToNodeSpace(panel->convertToWorldSpace(engine::Vec2(10, 10))));
  view->setVisible(false);
  // Both outcomes lead to one handler, and the captured tab tells it which page has ended even if
  // the player has switched tabs since.
  view->setOnDidFinishLoading(
      [this, tab](engine::ui::WebView*, const std::string&) { onPageLoaded(tab, true); });
  view->setOnDidFailLoading(
      [this, tab](engine::ui::WebView*, const std::string&) { onPageLoaded(tab, false); });
  tabLayers[tab]->addChild(view);
  addWebView(view);
  webViews[tab] = view;
}

void InformationScene::onPageLoaded(Tab tab, bool succeeded) {
  // Closes the indicator opened by openPage, on success and on failure alike.
  closeLoadingIndicator(false);
  loaded[tab] = succeeded;
  webViews[tab]->setVisible(succeeded);
}

void InformationScene::openPage(Tab tab, const std::string& url) {
  engine::ui::WebView* view = webViews[tab];
  // Later visits do not load again. showTab has just hidden the view, so it is shown again if its
  // page had loaded, and stays hidden while the page is still loading or after it failed.
  if (requested[tab]) {
    view->setVisible(loaded[tab]);
    return;
  }
  requested[tab] = true;
  // A page that may not be opened is never loaded and never shown.
  if (accountweb::loadLink(view, url)) showLoadingIndicator(false);
}

void InformationScene::showTab(Tab tab) {
  GameUtils::playSoundEffect(SFX_SELECT);
  for (int t = 0; t < TAB_COUNT; ++t) {
    tabLayers[t]->setVisible(t == tab);
    accountui::setPicture(tabButtons[t], t == tab ? kSelectedTabPicture : kTabPicture);
  }
  // Both views start hidden on each switch. This is why the click handlers call showTab before
  // openPage: in the other order a loaded page would be hidden again at once.
  webViews[VIP]->setVisible(false);
  webViews[RULES]->setVisible(false);
}

void InformationScene::buttonProfileClicked() {
  showTab(PROFILE);
}

void InformationScene::buttonVipClicked() {
  showTab(VIP);
  const GameSetting* settings = getGameSetting();
  openPage(VIP, settings ? settings->getVipRuleUrl() : "");
}

void InformationScene::buttonRulerClicked() {
  showTab(RULES);
  const GameSetting* settings = getGameSetting();
  openPage(RULES, settings ? settings->getGameRuleUrl() : "");
}

void InformationScene::onExitTransitionDidStart() {
  AccountScreen::onExitTransitionDidStart();
  // Hides the pages as soon as the screen starts to leave, so none is shown during the transition.
  // The requested and loaded flags are left alone.
  webViews[VIP]->setVisible(false);
  webViews[RULES]->setVisible(false);
}

// ---- the profile tab's buttons

void InformationScene::onNodeClicked(engine::Node* node) {
  // Needed for the comparisons below: the optional buttons may be null, and a null node would
  // match one of them.
  if (!node) return;
  if (node == tabButtons[PROFILE]) {
    buttonProfileClicked();
  } else if (node == tabButtons[VIP]) {
    buttonVipClicked();
  } else if (node == tabButtons[RULES]) {
    buttonRulerClicked();
  } else if (node == changeAvatarButton) {
    buttonChangeAvatarClicked();
  } else if (node == changePasswordButton) {
    buttonChangePasswordClicked();
  } else if (node == securityButton) {
    buttonSecurityClicked();
  }
}

void InformationScene::buttonChangeAvatarClicked() {
  GameUtils::playSoundEffect(SFX_SELECT);
  openScene(ChangeAvatarScene::createScene(getGameType()));
}

void InformationScene::buttonChangePasswordClicked() {
  GameUtils::playSoundEffect(SFX_SELECT);
  // The login type is read again at the tap, as the button only reflects the profile held when the
  // tab was built.
  if (!isPasswordAccount()) {
    showInfoMessage("Tài khoản Facebook không sử dụng tính năng này.");
    return;
  }
  if (ChangePasswordLayer* popup = ChangePasswordLayer::create()) addChild(popup, Z_ORDER_DIALOG);
}

void InformationScene::buttonSecurityClicked() {
  GameUtils::playSoundEffect(SFX_SELECT);
  const GameSetting* settings = getGameSetting();
  // Settings are checked again here as well, which also guarantees a non-null pointer for the
  // syntax lists below.
  if (!settings || !settings->isActiveTelEnabled()) {
    showInfoMessage("Chức năng không khả dụng.");
    return;
  }
  const PrivateUserProfile* profile = getPrivateUserProfile();
  // The current state picks both the title and the SMS list: cancelling for an activated phone,
  // registering otherwise, including when there is no profile.
  const bool activated = profile && profile->isActivateTel();
  SendSMSLayer* dialog = activated ? SendSMSLayer::create("HUỶ BỎ BẢO MẬT SỐ ĐIỆN THOẠI",
                                                          settings->getListDeActiveSMSSyntaxs(), false, true)
                                   : SendSMSLayer::create("ĐĂNG KÝ BẢO MẬT SỐ ĐIỆN THOẠI",
                                                          settings->getListActiveSMSSyntaxs(), false, true);
  if (dialog) addChild(dialog, Z_ORDER_DIALOG);
}

// ---- events 85 and 89

void InformationScene::onSuccessActivateTel(const char* text) {
  // The base handler goes first, so the refreshes below read the profile as it leaves it.
  GameBaseLayer::onSuccessActivateTel(text);
  refreshPhone();
  refreshSecurityState();
  const PublicUserProfile* profile = getPublicUserProfile();
  if (profile && chipLabel) chipLabel->setString(GameUtils::convertMoneyToString(profile->getTotalChip()));
  if (profile && zuboLabel) zuboLabel->setString(GameUtils::convertMoneyToString(profile->getTotalZubo()));
}

void InformationScene::onSuccessRemoveTel(const char* text) {
  GameBaseLayer::onSuccessRemoveTel(text);
  // Unlike activation, removal rewrites only the phone number and the security button, not the
  // chip and zubo totals.
  refreshPhone();
  refreshSecurityState();
}
