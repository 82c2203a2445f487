/*
 * Shows the server's exchange packages as tiles and sends the id of the one the player picks.
 * onReceivedExchangeInfo() parses the reply, replaces the stored list and rebuilds the grid. Each
 * tile's tag is an index into that list, so list and tiles have to change together. A tap in
 * touchExchangeEvent() checks the balance and records the choice, then reaches agreeExchange()
 * either directly or through a confirmation popup, depending on the player's settings. Sending or
 * declining clears the choice.
 */
#include "account/ExchangeScene.h"

#include "account/AccountUi.h"
#include "core/GameUtils.h"
#include "core/GlobalConstant.h"
#include "core/JsonRead.h"
#include "core/NativeHelper.h"
#include "core/StringUtils.h"
#include "engine/ActionsInstant.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "model/GameSetting.h"
#include "model/ModelTypes.h"
#include "model/PublicUserProfile.h"

namespace {

AccountFrame exchangeFrame() {
  AccountFrame frame;
  frame.screenName = "ExchangeScene";
  frame.title = "ĐỔI CHIP";
  frame.entryCommand = "zone.getExchangeInfo";
  frame.entry = EntryRequest::EVERY_ENTRY;
  frame.loadingIndicator = true;
  return frame;
}

constexpr const char* kParseErrorTag = "Wrong data parser ExchangeScene::onReceivedExchangeInfo";

// The balance a package is paid from; false for a money type the player holds none of.
bool balanceOf(int moneyType, uint64_t& balance) {
  const PublicUserProfile* profile = GameBaseLayer::getPublicUserProfile();
  // For other money types balance is left untouched, so callers must check the result before
  // reading it.
  if (moneyType != MONEY_TYPE_ZUBO && moneyType != MONEY_TYPE_CHIP) return false;
  // Without a profile the balance is 0, so a package with a price above 0 is refused.
  balance = profile ? profile->getCurrentMoney(static_cast<MONEY_TYPE>(moneyType)) : 0;
  return true;
}

const char* currencyName(int moneyType) {
  // Every type other than Zubo is called chip here, while currencyIcon() gives null for a type it
  // does not know.
  return moneyType == MONEY_TYPE_ZUBO ? "Zubo" : "chip";
}

const char* currencyIcon(int moneyType) {
  if (moneyType == MONEY_TYPE_ZUBO) return "icon_zubo.png";
  if (moneyType == MONEY_TYPE_CHIP) return "icon_chip.png";
  return nullptr;
}

}  // namespace

ExchangeScene::ExchangeScene() : AccountScreen(exchangeFrame()) {}

engine::Scene* ExchangeScene::createScene(GAME_TYPE gameType) {
  ExchangeScene* layer = create(gameType);
  if (!layer) return nullptr;
  engine::Scene* scene = engine::Scene::create();
  scene->addChild(layer);
  return scene;
}

ExchangeScene* ExchangeScene::create(GAME_TYPE gameType) {
  auto* layer = new ExchangeScene();
  if (!layer->init(gameType)) {
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

// Leaves the tiles alone. With exchange empty, touchExchangeEvent() ignores taps on any that
// remain.
void ExchangeScene::resetState() {
  exchange.reset();
  chosenIndex = -1;
  chosenId = -1;
}

// ---- event 76

void ExchangeScene::onReceivedExchangeInfo(const char* text) {
  GameBaseLayer::onReceivedExchangeInfo(text);
  closeLoadingIndicator(false);
  Json::Value root;
  if (!jsonread::parse(text, root) || !root.isObject()) {
    showSystemErrorAndLogOut(-1, kParseErrorTag);
    return;
  }
  jsonread::Reader reader(root);
  // A reply without this member is no error: the list and tiles already shown stay as they are.
  if (!reader.has("exchange")) return;
  Exchange* read = nullptr;
  reader.readChild("exchange", read);
  // Takes ownership before the checks, so a partly read object is freed when the method returns
  // early.
  std::unique_ptr<Exchange> fresh(read);
  if (!reader.ok() || !fresh) {
    showSystemErrorAndLogOut(-1, kParseErrorTag);
    return;
  }
  // Replaced only after the whole reply was read, so a bad one never leaves half a list behind.
  exchange = std::move(fresh);
  // A repeated reply replaces the grid of the last one.
  clearTiles();
  // With any other status the new list is kept but the grid stays empty.
  if (exchange->getStatus() == 1) reloadDataForExchangeGUI();
}

void ExchangeScene::onSuccessExchangeInfo(const char* text) {
  GameBaseLayer::onSuccessExchangeInfo(text);
  showInfoMessage(text ? text : "");
}

// ---- the grid

void ExchangeScene::clearTiles() {
  for (engine::ui::Button* tile : tiles) tile->removeFromParent();
  tiles.clear();
}

// Walks the package list and places the visible ones in two rows of three, top row first. Expects
// exchange to be set and the old tiles to be gone.
void ExchangeScene::reloadDataForExchangeGUI() {
  const engine::Size v = accountui::visibleSize();
  const engine::Vec2 o = accountui::visibleOrigin();
  const float b = bannerHeight();
  const std::vector<ExchangeItem*> items = exchange->getListExchangeItems();
  // k counts filled places and i walks the list; they drift apart when a package is skipped. With
  // statuses 0, 1, 1 the package at i = 1 takes place 0.
  size_t k = 0;
  for (size_t i = 0; i < items.size(); ++i) {
    const ExchangeItem* item = items[i];
    if (item->getStatus() == 0) continue;
    // Tested after the status check, so hidden packages neither use up a place nor trigger the log
    // line.
    if (k == GRID_PLACES) {
      engine::log("ExchangeScene: more packages than places; the rest are not shown");
      break;
    }
    auto* tile =
        engine::ui::Button::create("inapp_background.png", "", "", engine::ui::TextureResType::PLIST);
    // k grows only at the end of the loop, so a tile that cannot be made leaves no hole in the
    // grid.
    if (!tile) continue;
    const float column = static_cast<float>(k % 3);
    const float row = static_cast<float>(k / 3);
    tile->setScale(GlobalConstant::ABSOLUTE_CONTENT_SCALE);
    // Each tile sits at the centre of a cell; the rows share the height left after b. On 1280 x
    // 720 with b = 120, place 4 is column 1, row 1: x = 1.5 * 1280 / 3 = 640 and y = 0.5 * 600 / 2
    // = 150, both from the visible origin. The top row is at y = 450.
    tile->setPosition(o.x + (column + 0.5f) * v.width / 3, o.y + (1.5f - row) * (v.height - b) / 2);
    const engine::Size s = tile->getContentSize();
    accountui::addLabel(tile, item->getDisplayToAmount(), 36, {0.5f, 0.9f}, accountui::YELLOW);
    engine::Sprite* picture = accountui::sprite(item->getImageName());
    picture->setPosition(s.width / 2, s.height / 2);
    tile->addChild(picture);
    engine::Sprite* plate = accountui::sprite("button_inapp_price.png");
    plate->setAnchorPoint(engine::Vec2(0.5f, 0.f));
    plate->setPosition(s.width / 2, 0);
    tile->addChild(plate);
    engine::Label* price = accountui::addLabel(plate, item->getDisplayFromAmount(), 36, {0.5f, 0.55f});
    if (const char* iconName = currencyIcon(item->getFromType())) {
      engine::Sprite* icon = accountui::sprite(iconName);
      icon->setScale(0.6f);
      icon->setAnchorPoint(engine::Vec2(0.f, 0.5f));
      // Follows the price text with a gap of 10, so the label must be placed first. An unknown
      // currency gets no icon.
      icon->setPosition(price->getBoundingBox().getMaxX() + 10, price->getPositionY());
      plate->addChild(icon);
    }
    // The ribbon needs both a positive discount and a text to print on it.
    if (item->getSaleOff() > 0 && !item->getDisplaySaleOff().empty()) {
      engine::Sprite* ribbon = accountui::sprite("discount.png");
      ribbon->setAnchorPoint(engine::Vec2(0.5f, 1.f));
      ribbon->setPosition(0.12f * s.width, s.height);
      accountui::addLabel(ribbon, item->getDisplaySaleOff(), 28, {0.5f, 0.65f});
      tile->addChild(ribbon);
    }
    // The list index, not the place in the grid: touchExchangeEvent() uses it to find the package
    // again.
    tile->setTag(static_cast<int>(i));
    // Status 0 was skipped above and 1 can be tapped; any other value shows the tile but makes it
    // inert.
    if (item->getStatus() == 1) {
      tile->addTouchEventListener(
          [this](engine::Ref* sender, engine::ui::TouchEventType type) { touchExchangeEvent(sender, type); });
    } else {
      tile->setTouchEnabled(false);
    }
    addChild(tile);
    tiles.push_back(tile);
    ++k;
  }
}

// ---- exchanging

void ExchangeScene::touchExchangeEvent(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (type != engine::ui::TouchEventType::ENDED || !exchange) return;
  GameUtils::playSoundEffect(SFX_SELECT);
  auto* tile = dynamic_cast<engine::ui::Button*>(sender);
  const std::vector<ExchangeItem*> items = exchange->getListExchangeItems();
  // The tag is checked against the current list before it is used as an index.
  if (!tile || tile->getTag() < 0 || static_cast<size_t>(tile->getTag()) >= items.size()) return;
  const ExchangeItem* item = items[static_cast<size_t>(tile->getTag())];
  uint64_t balance = 0;
  // A balance equal to the price is enough: 500 pays for 500, 499 does not. An unsupported money
  // type gets the same message.
  if (!balanceOf(item->getFromType(), balance) || balance < item->getFromAmount()) {
    showInfoMessage("Bạn không đủ tiền để thực hiện giao dịch này");
    return;
  }
  // Stored before the branch below, because agreeExchange() takes no argument and reads the choice
  // from these members.
  chosenIndex = tile->getTag();
  chosenId = item->getId();
  const GameSetting* settings = getGameSetting();
  // Missing settings count as confirmation switched off, so the exchange is sent at once.
  if (!settings || !settings->isExchangeConfirm()) {
    agreeExchange();
    return;
  }
  const std::string question = format("Bạn có muốn đổi %s %s lấy %s %s không?",
                                      item->getDisplayFromAmount().c_str(), currencyName(item->getFromType()),
                                      item->getDisplayToAmount().c_str(), currencyName(item->getToType()));
  // The choice stays in the members while the popup is open; either answer ends by clearing it.
  showPopUpMessage("Đổi Chip", question, this, engine::CallFunc::create([this] { agreeExchange(); }),
                   "Đồng Ý", engine::CallFunc::create([this] { notAgreeExchange(); }), "Không");
}

void ExchangeScene::agreeExchange() {
  // An index of -1 means nothing is chosen. It is reset after sending, so a second call for the
  // same choice sends nothing.
  if (chosenIndex < 0) return;
  Json::Value params;
  params["id"] = chosenId;
  NativeHelper::sendZoneExtensionRequest("zone.requestExchange", jsonread::writeStyled(params).c_str());
  showLoadingIndicator(false);
  chosenIndex = -1;
  chosenId = -1;
}

// Only forgets the choice; the server is not told.
void ExchangeScene::notAgreeExchange() {
  chosenIndex = -1;
  chosenId = -1;
}
