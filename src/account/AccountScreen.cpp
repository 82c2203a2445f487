/*
 * Builds and runs the frame of an account screen: background, banner, back button, title, header
 * buttons and tabs that show one panel at a time. init() lays everything out from the settings in
 * `frame`, so the title and the indicator choice must be set before it. The entry request waits
 * until the transition has finished. Touches go from touchList to clicked(), which handles the
 * back button and the tabs itself and passes other nodes to onNodeClicked(). Once a scene change
 * has begun, `leaving` is set and the touch condition turns false.
 */
#include "account/AccountScreen.h"

#include <algorithm>

#include "account/AccountUi.h"
#include "core/GameUtils.h"
#include "core/GlobalConstant.h"
#include "core/NativeHelper.h"
#include "engine/Director.h"
#include "engine/EventListenerTouch.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Transition.h"
#include "framework/ScreenFactory.h"

namespace {

constexpr const char* kTabPicture = "btn_title_blue.png";
constexpr const char* kSelectedTabPicture = "btn_title_orange.png";
constexpr float kTitleSize = 36.f;
constexpr float kHeaderButtonTextSize = 32.f;

}  // namespace

bool AccountScreen::init(GAME_TYPE type) {
  if (!GameBaseLayer::init()) return false;
  gameType = type;
  firstEntry = true;
  leaving = false;
  resetState();
  createGUI();
  createTouchListener();
  return true;
}

void AccountScreen::createGUI() {
  const engine::Size size = accountui::visibleSize();
  const engine::Vec2 o = accountui::visibleOrigin();
  engine::Sprite* background = accountui::sprite("lobby_background.jpg");
  background->setPosition(o.x + size.width / 2, o.y + size.height / 2);
  addChild(background, -1);
  // The header comes before the content because it sets headerY, which addTab() and
  // addHeaderButton() use for placing, and the banner that bannerHeight() measures.
  createHeaderGUI();
  createContent();
  if (frame.loadingIndicator) showLoadingIndicator(false);
}

void AccountScreen::createHeaderGUI() {
  const engine::Size size = accountui::visibleSize();
  const engine::Vec2 o = accountui::visibleOrigin();
  const float scale = GlobalConstant::ABSOLUTE_CONTENT_SCALE;

  banner = accountui::scale9("lobby_banner.png", engine::Size());
  banner->setContentSize(engine::Size(size.width, banner->getOriginalSize().height * scale));
  // The banner's centre line, half its height below the visible top: a top of 720 and a height of
  // 100 give 670. The back button, title, header buttons and tabs are all centred on it.
  headerY = o.y + size.height - banner->getContentSize().height / 2;
  banner->setPosition(o.x + size.width / 2, headerY);
  addChild(banner);

  backButton = accountui::sprite("btn_back.png");
  backButton->setScale(scale);
  const float backWidth = backButton->getBoundingBox().size.width;
  backButton->setPosition(o.x + backWidth / 2 + 10, headerY);
  addChild(backButton);
  touchList.add(backButton);

  titleLabel = accountui::ttf(frame.title, kTitleSize);
  titleLabel->setScale(scale);
  titleLabel->setAnchorPoint(engine::Vec2(0.f, 0.5f));
  titleLabel->setPosition(backButton->getPositionX() + backWidth / 2 + 20, headerY);
  addChild(titleLabel);
}

float AccountScreen::bannerHeight() const {
  // Gives 0 until createHeaderGUI() has made the banner.
  return banner ? banner->getContentSize().height : 0.f;
}

namespace {

engine::Sprite* createTitleButton(const std::string& text, bool selected) {
  engine::Sprite* button = accountui::sprite(selected ? kSelectedTabPicture : kTabPicture);
  button->setScale(GlobalConstant::ABSOLUTE_CONTENT_SCALE);
  accountui::addLabel(button, text, kHeaderButtonTextSize);
  return button;
}

}  // namespace

engine::Sprite* AccountScreen::addHeaderButton(const std::string& text, bool selected) {
  engine::Sprite* button = createTitleButton(text, selected);
  const float width = button->getBoundingBox().size.width;
  const float right = accountui::visibleOrigin().x + accountui::visibleSize().width;
  const float index = static_cast<float>(headerButtons.size());
  // Buttons are placed from the right edge leftwards. With the edge at 1280, a width of 200 and a
  // gap of 10, the first is centred at 1160 and the second at 950. The step uses the new button's
  // own width, so even spacing needs equal widths.
  button->setPosition(right - width / 2 - 20 - index * (width + frame.headerButtonGap), headerY);
  addChild(button);
  headerButtons.push_back(button);
  touchList.add(button);
  return button;
}

engine::Sprite* AccountScreen::addTab(const std::string& text, engine::Node* panel) {
  engine::Sprite* tab = createTitleButton(text, false);
  const float width = tab->getBoundingBox().size.width;
  const float right = accountui::visibleOrigin().x + accountui::visibleSize().width;
  const float index = static_cast<float>(tabs.size());
  // Each tab takes a slot of its width plus the gap and sits in the middle of it. With the edge at
  // 1280, a width of 200 and a gap of 20, the centres are 1170 and 950.
  tab->setPosition(right - (index + 0.5f) * (width + TAB_GAP), headerY);
  addChild(tab);
  tabs.push_back(tab);
  // `tabs` and `tabPanels` are matched by index, so they must grow and be cleared together. A tab
  // without a panel still needs its null entry.
  tabPanels.push_back(panel);
  touchList.add(tab);
  return tab;
}

// A lone tab offers no choice, so it is hidden; `selectSingle` then selects it without a sound, so
// that its panel still shows. With no tab or several, nothing is changed or selected.
void AccountScreen::finishTabs(bool selectSingle) {
  if (tabs.size() != 1) return;
  tabs.front()->setVisible(false);
  if (selectSingle) buttonTabClicked(tabs.front(), false);
}

void AccountScreen::clearTabs() {
  for (engine::Sprite* tab : tabs) {
    // Taken off the touch list before it leaves its parent, so the list does not keep a sprite
    // that may be gone. The panels themselves are not removed from the screen.
    touchList.remove(tab);
    tab->removeFromParent();
  }
  tabs.clear();
  tabPanels.clear();
  // Otherwise the next buttonTabClicked() would repaint a tab that has been removed.
  selectedTab = nullptr;
}

engine::Node* AccountScreen::panelOfTab(const engine::Node* tab) const {
  for (size_t i = 0; i < tabs.size(); ++i) {
    if (tabs[i] == tab) return tabPanels[i];
  }
  // Null means either an unknown tab or a tab added without a panel.
  return nullptr;
}

void AccountScreen::buttonTabClicked(engine::Node* node, bool byUser) {
  if (byUser) GameUtils::playSoundEffect(SFX_SELECT);
  auto it = std::find(tabs.begin(), tabs.end(), node);
  // Clicking the selected tab again plays the sound but does not call onTabShown() a second time.
  if (it == tabs.end() || *it == selectedTab) return;
  if (selectedTab) accountui::setPicture(selectedTab, kTabPicture);
  selectedTab = *it;
  accountui::setPicture(selectedTab, kSelectedTabPicture);
  // All panels are hidden before the chosen one is shown, so a panel shared by two tabs ends up
  // visible.
  for (engine::Node* panel : tabPanels) {
    if (panel) panel->setVisible(false);
  }
  if (engine::Node* panel = tabPanels[static_cast<size_t>(it - tabs.begin())]) panel->setVisible(true);
  onTabShown(selectedTab);
}

// ---- entry

void AccountScreen::onEnterTransitionDidFinish() {
  GameBaseLayer::onEnterTransitionDidFinish();
  runEntryRequest();
  onEntered();
  if (frame.zonePing) scheduleSendPingPackageToZone();
  NativeHelper::updateTrackingScreenViewName(frame.screenName);
}

void AccountScreen::runEntryRequest() {
  const bool first = firstEntry;
  // Cleared on every entry, whatever the request mode, so coming back to this screen after a pop
  // does not count as a first entry.
  firstEntry = false;
  bool send = false;
  switch (frame.entry) {
    case EntryRequest::NONE:
      break;
    case EntryRequest::FIRST_ENTRY:
      send = first;
      break;
    case EntryRequest::EVERY_ENTRY:
      send = true;
      break;
    case EntryRequest::WHEN_STALE:
      // Fresh data is shown at once and nothing is sent; otherwise the command goes out, with the
      // loading indicator first if the frame asks for it.
      if (hasFreshEntryData()) {
        closeLoadingIndicator(false);
        showHeldEntryData();
      } else {
        if (frame.indicatorBeforeRequest) showLoadingIndicator(false);
        send = true;
      }
      break;
  }
  // A frame without a command sends nothing, even when its mode calls for a request.
  if (send && frame.entryCommand) NativeHelper::sendZoneExtensionRequest(frame.entryCommand);
}

// ---- back and scene changes

engine::Scene* AccountScreen::createLobbyOf(GAME_TYPE type) {
  ScreenFactory& factory = screenFactory();
  // The factory's creators may be unset. The null returned then is logged and refused by
  // replaceLeavingOneScene(), and the current screen stays.
  if (type == GAME_TYPE_BAU_CUA)
    return factory.createBauCuaLobbyScene ? factory.createBauCuaLobbyScene() : nullptr;
  return factory.createLobbyScene ? factory.createLobbyScene(type) : nullptr;
}

bool AccountScreen::replaceLeavingOneScene(engine::Scene* scene) {
  if (!scene) {
    engine::log("AccountScreen: the screen to open is not available");
    return false;
  }
  engine::Director* director = engine::Director::getInstance();
  // A pushed screen (the cash-out confirmation) takes the screens it covers with it.
  for (size_t covered = director->getSceneStackSize(); covered > 1; --covered) director->popScene();
  director->replaceScene(engine::TransitionFade::create(FADE_SECONDS, scene));
  return true;
}

void AccountScreen::openScene(engine::Scene* scene) {
  // Set only if the change really started; otherwise a failed one would leave the screen open but
  // deaf to touches.
  if (replaceLeavingOneScene(scene)) leaving = true;
}

void AccountScreen::buttonBackClicked() {
  switch (frame.back) {
    case BackTarget::LOBBY:
      GameUtils::playSoundEffect(SFX_BACK);
      openScene(createLobbyOf(gameType));
      break;
    case BackTarget::POP_WITHOUT_TOUCHES:
      // Turns the listener off, then carries on as a plain POP.
      setTouchesEnabled(false);
      [[fallthrough]];
    case BackTarget::POP:
      GameUtils::playSoundEffect(SFX_BACK);
      leaving = true;
      engine::Director::getInstance()->popScene();
      break;
    case BackTarget::INFORMATION_SILENT:
      // The one back target that plays no sound.
      openScene(screenFactory().createInformationScene ? screenFactory().createInformationScene(gameType)
                                                       : nullptr);
      break;
  }
}

// ---- touches

void AccountScreen::createTouchListener() {
  touchListener = touchList.listenOn(
      this, [this](engine::Node* node) { clicked(node); }, [this] { return !leaving; });
}

void AccountScreen::setTouchesEnabled(bool enabled) {
  // There is no listener to switch until createTouchListener() has run at the end of init().
  if (touchListener) touchListener->setEnabled(enabled);
}

void AccountScreen::clicked(engine::Node* node) {
  if (node == backButton) {
    buttonBackClicked();
    return;
  }
  if (std::find(tabs.begin(), tabs.end(), node) != tabs.end()) {
    buttonTabClicked(node, true);
    return;
  }
  onNodeClicked(node);
}
