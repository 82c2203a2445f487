/*
 * Shows the held events as a popup with one page per event, where the page index equals the index
 * in the event list. init() builds the frame, then the pages, then the touch listener. Pictures
 * not yet in the texture cache are requested, and onSuccessLoadImage() or onFailLoadImage() later
 * settles the waiting page. Each page change ends in updateButtonStates(), which picks the title
 * and the buttons for the event. Taps pass through onButton(), and the execute button carries out
 * what the event's type asks for.
 */
#include "framework/lobbykit/EventBoxLayer.h"

#include <algorithm>

#include "core/Effects.h"
#include "core/GameUtils.h"
#include "core/GlobalConstant.h"
#include "core/NativeHelper.h"
#include "engine/ActionsComposite.h"
#include "engine/ActionsTransform.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouch.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/PageView.h"
#include "engine/Scale9Sprite.h"
#include "engine/Scene.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "engine/Touch.h"
#include "engine/Transition.h"
#include "framework/GameBaseLayer.h"
#include "framework/lobbykit/LobbySeams.h"
#include "framework/lobbykit/LobbyUi.h"
#include "framework/widgets/SendSMSLayer.h"
#include "model/EventConfig.h"
#include "model/GameSetting.h"
#include "model/PrivateUserProfile.h"

namespace {

constexpr float kPanelWidth = 870.4f;
constexpr float kPanelHeight = 619.2f;
constexpr int kTagSpinner = 1;
constexpr int kZOrderSmsDialog = 5;
constexpr float kSceneFade = 0.5f;

engine::Sprite* makeButton(engine::Node* panel, const char* picture, const char* text, float xFraction) {
  engine::Sprite* button = lobbykit::sprite(picture);
  lobbykit::addCentredLabel(button, text, 44, engine::Vec2(0.5f, 0.55f));
  // The position comes from the panel's content size, so the panel must be sized before its
  // buttons are made: 0.25 of 870.4 puts a button at x 217.6.
  button->setPosition(xFraction * panel->getContentSize().width,
                      0.35f * GlobalConstant::MESSAGE_BOX_BOTTOM_ALIGN);
  panel->addChild(button);
  return button;
}

void fadeTo(engine::Scene* scene) {
  // A null scene leaves the current screen in place.
  if (scene) engine::Director::getInstance()->replaceScene(engine::TransitionFade::create(kSceneFade, scene));
}

}  // namespace

EventBoxLayer* EventBoxLayer::create(GAME_TYPE type) {
  auto* layer = new EventBoxLayer();
  if (!layer->init(type)) {
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

bool EventBoxLayer::init(GAME_TYPE type) {
  if (!engine::Layer::init()) return false;
  gameType = type;
  // The order matters: createListEventView() uses the page view, the arrows and the buttons that
  // createGui() makes.
  createGui();
  createListEventView();
  createTouchListener();
  return true;
}

void EventBoxLayer::createGui() {
  const engine::Size size = lobbykit::visibleSize();
  const engine::Vec2 o = lobbykit::visibleOrigin();
  const float side = std::max(size.width, size.height);
  engine::LayerColor* dim = engine::LayerColor::create(engine::Color4B(0, 0, 0, 150), side, side);
  dim->setPosition(0, 0);
  addChild(dim, -1);

  panel = lobbykit::scale9("bg_messagebox.png");
  panel->setContentSize(engine::Size(kPanelWidth, kPanelHeight));
  panel->setPosition(o.x + size.width / 2, o.y + size.height / 2);
  addChild(panel);
  // The bottom margin is cut to 0.7 of the usual one, which gives the pages more height. The page
  // view below takes the same size and corner as the content area, so the two lie exactly over
  // each other.
  const float bottom = 0.7f * GlobalConstant::MESSAGE_BOX_BOTTOM_ALIGN;
  const engine::Size content(
      kPanelWidth - GlobalConstant::MESSAGE_BOX_LEFT_ALIGN - GlobalConstant::MESSAGE_BOX_RIGHT_ALIGN,
      kPanelHeight - GlobalConstant::MESSAGE_BOX_TOP_ALIGN - bottom);
  auto* contentArea = lobbykit::scale9("popup_content.png");
  contentArea->setContentSize(content);
  contentArea->setAnchorPoint(engine::Vec2(0, 0));
  contentArea->setPosition(GlobalConstant::MESSAGE_BOX_LEFT_ALIGN, bottom);
  panel->addChild(contentArea);

  forwardButton = lobbykit::sprite("btn_right_arrow.png");
  forwardButton->setPosition(0.95f * kPanelWidth, 0.93f * kPanelHeight);
  panel->addChild(forwardButton);
  previousButton = lobbykit::sprite("btn_right_arrow.png");
  // The back arrow is the forward picture mirrored.
  previousButton->setFlippedX(true);
  previousButton->setPosition(0.05f * kPanelWidth, 0.93f * kPanelHeight);
  panel->addChild(previousButton);

  titleLabel = lobbykit::ttf("", 50, lobbykit::YELLOW);
  titleLabel->setPosition(kPanelWidth / 2, kPanelHeight - GlobalConstant::MESSAGE_BOX_TOP_ALIGN / 2);
  panel->addChild(titleLabel);

  pageView = engine::ui::PageView::create();
  pageView->setDirection(engine::ui::ScrollView::Direction::HORIZONTAL);
  pageView->setContentSize(content);
  pageView->setAnchorPoint(engine::Vec2(0, 0));
  pageView->setPosition(GlobalConstant::MESSAGE_BOX_LEFT_ALIGN, bottom);
  // Swiping changes the page without going through showPage(), so the buttons are brought up to
  // date from here.
  pageView->addEventListener([this](engine::Ref*, engine::ui::PageView::EventType) { pageViewEvent(); });
  panel->addChild(pageView);

  okButton = makeButton(panel, "popup_button_yes.png", "OK", 0.5f);
  closeButton = makeButton(panel, "popup_button_no.png", "Đóng", 0.25f);
  executeButton = makeButton(panel, "popup_button_yes.png", "Thực hiện", 0.75f);

  // The panel opens at half its final scale and grows to full size within 1 s.
  panel->setScale(0.5f * GlobalConstant::CONTENT_SCALE);
  panel->runAction(engine::ScaleTo::create(1.f, GlobalConstant::CONTENT_SCALE));

  touchList.add(okButton);
  touchList.add(closeButton);
  touchList.add(executeButton);
  touchList.add(forwardButton);
  touchList.add(previousButton);
}

// Looks the event up afresh each time, because the held config can be replaced or dropped while
// the popup is open. Null covers a missing config and an index outside the list.
EventItem* EventBoxLayer::eventAt(int index) {
  EventConfig* config = GameBaseLayer::getEventConfig();
  if (!config || index < 0 || index >= static_cast<int>(config->getListEvents().size())) return nullptr;
  return config->getListEvents()[index];
}

int EventBoxLayer::getPageCount() const {
  return static_cast<int>(pageView->getPageCount());
}
int EventBoxLayer::getCurrentPage() const {
  return pageView->getCurrentPageIndex();
}

void EventBoxLayer::addPicture(engine::Node* page, const std::string& key) {
  engine::Texture2D* texture = engine::TextureCache::getInstance()->getTextureForKey(key);
  // Without a cached texture the page simply gets no picture.
  if (!texture) return;
  if (engine::Sprite* picture = engine::Sprite::createWithTexture(texture)) {
    picture->setPosition(page->getContentSize().width / 2, page->getContentSize().height / 2);
    page->addChild(picture);
  }
}

void EventBoxLayer::createListEventView() {
  // A rebuild may follow a list of one event, which hid the arrows, so they are shown again first.
  forwardButton->setVisible(true);
  previousButton->setVisible(true);
  EventConfig* config = GameBaseLayer::getEventConfig();
  if (!config || config->getListEvents().empty()) {
    // With no events there is no page 0 either, so this leaves just the OK button, and the arrows
    // do nothing when tapped.
    updateButtonStates(0);
    return;
  }
  const std::vector<EventItem*>& events = config->getListEvents();
  if (events.size() == 1) {
    forwardButton->setVisible(false);
    previousButton->setVisible(false);
  }
  for (size_t i = 0; i < events.size(); ++i) {
    engine::Node* page = engine::Node::create();
    page->setContentSize(pageView->getContentSize());
    page->setTag(static_cast<int>(i));
    engine::Sprite* spinner = lobbykit::sprite("icon_loading.png");
    spinner->setPosition(page->getContentSize().width / 2, page->getContentSize().height / 2);
    spinner->runAction(engine::RepeatForever::create(engine::RotateBy::create(1.f, 360.f)));
    // The tag lets the load callbacks find this spinner on the page and take it off.
    page->addChild(spinner, 0, kTagSpinner);
    pageView->insertPage(page, static_cast<int>(i));
    const std::string link = events[i]->getImageLink();
    // The cache key is derived from the link; onSuccessLoadImage() derives it in the same way and
    // so finds the same texture.
    const std::string key = GameUtils::getImageNameFromUrl(link.c_str());
    if (engine::TextureCache::getInstance()->getTextureForKey(key)) {
      addPicture(page, key);
    } else {
      NativeHelper::loadImageFromUrl(link.c_str());
    }
  }
  // Comes after the loop, since the title and buttons are set only for a page that exists.
  showPage(0);
}

void EventBoxLayer::reloadEvents() {
  // The old pages must go first, or the new ones would be inserted among them and page and event
  // indexes would no longer agree.
  pageView->removeAllPages();
  createListEventView();
}

void EventBoxLayer::showPage(int page) {
  pageView->setCurrentPageIndex(page);
  // Called directly, so that the buttons are right whether or not the page view reports a page set
  // by code.
  updateButtonStates(page);
}

void EventBoxLayer::updateButtonStates(int page) {
  // All three are hidden first, so what is shown afterwards is either OK alone or the close and
  // execute pair, with nothing left from the page before.
  okButton->setVisible(false);
  closeButton->setVisible(false);
  executeButton->setVisible(false);
  // The page must exist in the view as well as in the config. A negative index, as an empty view
  // may report, passes the first test but gets null from eventAt().
  EventItem* event = page < getPageCount() ? eventAt(page) : nullptr;
  bool actionable = false;
  if (event) {
    titleLabel->setString(event->getName());
    const PrivateUserProfile* profile = GameBaseLayer::getPrivateUserProfile();
    const bool telActivated = profile && profile->isActivateTel();
    // Type 0 offers nothing to carry out, and type 9 stops doing so once the phone number is
    // activated. Without a profile the number counts as not activated, so a type 9 event keeps its
    // execute button.
    actionable = event->getEventType() != 0 && !(event->getEventType() == 9 && telActivated);
  }
  if (actionable) {
    closeButton->setVisible(true);
    executeButton->setVisible(true);
  } else {
    okButton->setVisible(true);
  }
}

void EventBoxLayer::pageViewEvent() {
  updateButtonStates(getCurrentPage());
}

void EventBoxLayer::onSuccessLoadImage(const char* url) {
  EventConfig* config = GameBaseLayer::getEventConfig();
  if (!config || !url) return;
  const std::vector<EventItem*>& events = config->getListEvents();
  for (size_t i = 0; i < events.size(); ++i) {
    // The whole link has to match, and the index of the first match is also the index of its page.
    if (events[i]->getImageLink() != url) continue;
    engine::Node* page = pageView->getItem(static_cast<int>(i));
    // The config may have grown since the pages were built, so an event can be without a page.
    if (!page) return;
    page->removeChildByTag(kTagSpinner, true);
    addPicture(page, GameUtils::getImageNameFromUrl(url));
    return;
  }
}

// Takes the spinner off and leaves the page without a picture; no new request is made here.
void EventBoxLayer::onFailLoadImage(const char* url) {
  EventConfig* config = GameBaseLayer::getEventConfig();
  if (!config || !url) return;
  const std::vector<EventItem*>& events = config->getListEvents();
  for (size_t i = 0; i < events.size(); ++i) {
    if (events[i]->getImageLink() != url) continue;
    if (engine::Node* page = pageView->getItem(static_cast<int>(i)))
      page->removeChildByTag(kTagSpinner, true);
    return;
  }
}

void EventBoxLayer::buttonForwardClicked() {
  GameUtils::playSoundEffect(SFX_SELECT);
  const int count = getPageCount();
  // Without pages the remainder below would divide by zero.
  if (count == 0) return;
  // Wraps round at the end: with 3 pages, page 2 leads to (2 + 1) % 3 = 0.
  showPage((getCurrentPage() + 1) % count);
}

void EventBoxLayer::buttonPreviousClicked() {
  GameUtils::playSoundEffect(SFX_SELECT);
  const int count = getPageCount();
  if (count == 0) return;
  // Adding count keeps the number from going below zero, as -1 % 3 is -1 in C++. With 3 pages,
  // page 0 leads to (0 + 3 - 1) % 3 = 2.
  showPage((getCurrentPage() + count - 1) % count);
}

void EventBoxLayer::buttonOKClicked() {
  GameUtils::playSoundEffect(SFX_SELECT);
  // This may drop the last reference to the popup, so no member is touched after it.
  removeFromParent();
}

void EventBoxLayer::buttonCloseClicked() {
  GameUtils::playSoundEffect(SFX_SELECT);
  removeFromParent();
}

void EventBoxLayer::buttonExecuteClicked() {
  GameUtils::playSoundEffect(SFX_SELECT);
  const int page = getCurrentPage();
  // The index is checked at both ends because an empty view may report a negative page.
  EventItem* event = page >= 0 && page < getPageCount() ? eventAt(page) : nullptr;
  if (!event) return;
  const PrivateUserProfile* profile = GameBaseLayer::getPrivateUserProfile();
  const bool telActivated = profile && profile->isActivateTel();
  GameSetting* settings = GameBaseLayer::getGameSetting();
  // Types 2, 5, 7 and 8 replace the whole scene and pass on gameType. Types 1, 4 and 6 go to the
  // platform, and the popup stays open behind them.
  switch (event->getEventType()) {
    case 1:
      NativeHelper::openURL(event->getExtraInfo().c_str());
      break;
    case 2:
      fadeTo(lobbykit::createAccountScene(lobbykit::AccountScreen::SHOPPING, gameType));
      break;
    case 3:
    case 9:
      // The dialog needs the SMS syntaxes from the settings and makes sense only while the number
      // is not activated; otherwise the tap does nothing but play its sound.
      if (!telActivated && settings) {
        if (SendSMSLayer* dialog = SendSMSLayer::create("ĐĂNG KÝ BẢO MẬT SỐ ĐIỆN THOẠI",
                                                        settings->getListActiveSMSSyntaxs(), false, true)) {
          addChild(dialog, kZOrderSmsDialog);
        }
      }
      break;
    case 4:
      NativeHelper::openFanPage(event->getExtraInfo().c_str());
      break;
    case 5:
      fadeTo(lobbykit::createAccountScene(lobbykit::AccountScreen::MISSION, gameType));
      break;
    case 6:
      if (settings) NativeHelper::showRateApp(settings->getAppId().c_str());
      break;
    case 7:
      fadeTo(lobbykit::createAccountScene(lobbykit::AccountScreen::EXCHANGE, gameType));
      break;
    case 8:
      fadeTo(lobbykit::createAccountScene(lobbykit::AccountScreen::INFORMATION, gameType));
      break;
    // A type not listed here is ignored.
    default:
      break;
  }
}

void EventBoxLayer::onButton(engine::Node* node) {
  if (node == okButton) {
    buttonOKClicked();
  } else if (node == closeButton) {
    buttonCloseClicked();
  } else if (node == executeButton) {
    buttonExecuteClicked();
  } else if (node == forwardButton) {
    buttonForwardClicked();
  } else if (node == previousButton) {
    buttonPreviousClicked();
  }
}

void EventBoxLayer::createTouchListener() {
  // The callback holds this layer, so the listener is tied to it and must not outlive it.
  touchList.listenOn(this, [this](engine::Node* node) { onButton(node); });
}
