/*
 * Builds the shop screen on top of AccountScreen and keeps its tabs in step with the held shopping
 * catalogue. Catalogue data, whether just received or still fresh on entry, ends in reloadAllTab,
 * which throws away the old tabs and adds one for each section that is switched on. The two tables
 * pull their cell counts straight from the catalogue, so they must be reloaded whenever it
 * changes. Store prices follow a later path: they are requested the first time the in-app tab is
 * shown.
 */
#include "account/ShoppingScene.h"

#include <json/json.h>

#include "account/AccountUi.h"
#include "core/GameUtils.h"
#include "core/JsonRead.h"
#include "core/NativeHelper.h"
#include "core/StringUtils.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "framework/widgets/SendSMSLayer.h"
#include "model/ShoppingConfig.h"

namespace {

AccountFrame shopFrame() {
  AccountFrame frame;
  frame.screenName = "ShoppingScene";
  frame.title = "NẠP ZUBO";
  frame.entryCommand = "zone.getShoppingInfo";
  frame.entry = EntryRequest::WHEN_STALE;
  frame.loadingIndicator = true;
  return frame;
}

}  // namespace

ShoppingScene::ShoppingScene() : AccountScreen(shopFrame()) {}

engine::Scene* ShoppingScene::createScene(GAME_TYPE gameType) {
  ShoppingScene* layer = create(gameType);
  if (!layer) return nullptr;
  engine::Scene* scene = engine::Scene::create();
  scene->addChild(layer);
  return scene;
}

// Construction has two phases. If init fails, the object has not reached the autorelease pool yet,
// so it is deleted here by hand. On success the pool holds the reference, and the caller must
// attach the layer to a parent to keep it, as createScene does.
ShoppingScene* ShoppingScene::create(GAME_TYPE gameType) {
  auto* layer = new ShoppingScene();
  if (!layer->init(gameType)) {
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

// Forgets the tab pointers without removing any nodes. Clearing the two flags lets the in-app tab
// ask for prices again and stops reloadAllTab from refreshing a grid that is no longer built.
void ShoppingScene::resetState() {
  prepaidCardTab = smsTab = inAppTab = nullptr;
  inAppPriceAsked = false;
  inAppGridBuilt = false;
}

void ShoppingScene::createContent() {
  prepaidCardPanel = engine::Node::create();
  smsPanel = engine::Node::create();
  inAppPanel = engine::Node::create();
  // The panels start hidden and are shown through their tabs. The in-app panel gets no content
  // here, because its grid depends on the catalogue and the store's prices.
  for (engine::Node* panel : {prepaidCardPanel, smsPanel, inAppPanel}) {
    panel->setVisible(false);
    addChild(panel);
  }
  createPrepaidCardGUI();
  createSmsGUI();
}

// Having no catalogue counts as stale, just like one that is out of date.
bool ShoppingScene::hasFreshEntryData() const {
  const ShoppingConfig* config = getShoppingConfig();
  return config && !config->isOutOfDate();
}

// ---- events

void ShoppingScene::onReceivedShoppingInfo(const char* text) {
  // The base handler goes first because reloadAllTab reads the catalogue back through
  // getShoppingConfig rather than from this text.
  GameBaseLayer::onReceivedShoppingInfo(text);
  closeLoadingIndicator(false);
  reloadAllTab(false);
}

void ShoppingScene::onSuccessShopping(const char* text) {
  GameBaseLayer::onSuccessShopping(text);
  showInfoMessage(text ? text : "");
}

void ShoppingScene::onFailShopping(const char* text) {
  GameBaseLayer::onFailShopping(text);
  showInfoMessage(text ? text : "");
}

// ---- tabs

void ShoppingScene::reloadAllTab(bool byUser) {
  // A repeated catalogue replaces what the last one built.
  clearTabs();
  // onTabShown compares against inAppTab, so a pointer to a tab that clearTabs dropped must not
  // survive. The panels are hidden as well, since one that was open may have no tab in the new
  // catalogue.
  prepaidCardTab = smsTab = inAppTab = nullptr;
  for (engine::Node* panel : {prepaidCardPanel, smsPanel, inAppPanel}) panel->setVisible(false);
  ShoppingConfig* config = getShoppingConfig();
  InApp* inApp = config ? config->getInApp() : nullptr;
  SMS* sms = config ? config->getSMS() : nullptr;
  PrepaidCard* prepaid = config ? config->getPrepaidCard() : nullptr;

  // A section gets a tab only when it exists and its status is 1, so without a catalogue there are
  // none. Tabs are added in the order in-app, SMS, prepaid. If two sections are marked default,
  // both are clicked and the later one comes last.
  if (inApp && inApp->getStatus() == 1) {
    inAppTab = addTab(inApp->getDisplayName(), inAppPanel);
    if (inApp->isDefault()) buttonTabClicked(inAppTab, byUser);
  }
  // Runs even when SMS is not offered, and before the default click, so the tab does not open on
  // rows from the previous catalogue.
  reloadDataForSMSGUI();
  if (sms && sms->getStatus() == 1) {
    smsTab = addTab(sms->getDisplayName(), smsPanel);
    if (sms->isDefault()) buttonTabClicked(smsTab, byUser);
  }
  reloadDataForPrepaidCardGUI();
  if (prepaid && prepaid->getStatus() == 1) {
    prepaidCardTab = addTab(prepaid->getDisplayName(), prepaidCardPanel);
    if (prepaid->isDefault()) buttonTabClicked(prepaidCardTab, byUser);
  }
  finishTabs(true);
  // The grid of the store's packages was shown: it shows the new catalogue's.
  if (inAppGridBuilt) reloadDataForInAppGUI();
}

void ShoppingScene::onTabShown(engine::Sprite* tab) {
  // Prices are asked for at most once between two calls of resetState, however often the player
  // returns to the tab.
  if (tab != inAppTab || inAppPriceAsked) return;
  inAppPriceAsked = true;
  ShoppingConfig* config = getShoppingConfig();
  InApp* inApp = config ? config->getInApp() : nullptr;
  if (!inApp || inApp->getTotalAvailableItem() == 0) return;
  showLoadingIndicator(false);
  NativeHelper::getInAppPackageInformation(inApp->getJsonListAvailablePackages().c_str());
}

// ---- touches

void ShoppingScene::onNodeClicked(engine::Node* node) {
  if (node == previousArrow) {
    buttonPreviousClicked();
  } else if (node == nextArrow) {
    buttonNextClicked();
  } else if (node == submitButton) {
    buttonSubmitCardClicked();
  } else {
    // The pictures have no members of their own, so they are matched by pointer. A node that
    // matches nothing is ignored.
    for (engine::Sprite* picture : smsPictures) {
      if (picture == node) buttonSMSClicked(picture);
    }
  }
}

// ---- table views

engine::Size ShoppingScene::cellSizeForTable(engine::ui::TableView* table) {
  return table == smsTable ? smsCellSize : prepaidCellSize;
}

// Gives 0 when the catalogue or the table's section is missing, so the table stays empty instead
// of reading through a null pointer.
ssize_t ShoppingScene::numberOfCellsInTableView(engine::ui::TableView* table) {
  ShoppingConfig* config = getShoppingConfig();
  if (!config) return 0;
  if (table == smsTable)
    return config->getSMS() ? static_cast<ssize_t>(config->getSMS()->getListSMSItems().size()) : 0;
  if (table == prepaidTable && config->getPrepaidCard()) {
    return static_cast<ssize_t>(config->getPrepaidCard()->getListPackages().size());
  }
  return 0;
}

engine::ui::TableViewCell* ShoppingScene::tableCellAtIndex(engine::ui::TableView* table, ssize_t idx) {
  return table == smsTable ? smsCell(table, idx) : prepaidCell(table, idx);
}

// ---- edit boxes: the texts are card codes and serials, never logged

void ShoppingScene::editBoxEditingDidBegin(engine::ui::EditBox*) {
  engine::log("ShoppingScene::editBoxEditingDidBegin");
}
void ShoppingScene::editBoxEditingDidEnd(engine::ui::EditBox*) {
  engine::log("ShoppingScene::editBoxEditingDidEnd");
}
void ShoppingScene::editBoxTextChanged(engine::ui::EditBox*, const std::string&) {
  engine::log("ShoppingScene::editBoxTextChanged");
}
void ShoppingScene::editBoxReturn(engine::ui::EditBox* box) {
  engine::log("ShoppingScene::editBoxReturn");
  // The trimmed text is written back into the box, so whoever reads the box later gets it without
  // stray blanks: " 1234 " becomes "1234".
  if (box) box->setText(trim(box->getText(), " \t\r\n"));
}
