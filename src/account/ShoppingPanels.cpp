// The shop's three panels: prepaid cards (packages, network pages, serial and code), SMS
// packages and the store's packages.
#include <json/json.h>

#include <algorithm>

#include "account/AccountUi.h"
#include "account/ShoppingScene.h"
#include "core/GameUtils.h"
#include "core/GlobalConstant.h"
#include "core/JsonRead.h"
#include "core/NativeHelper.h"
#include "engine/Button.h"
#include "engine/Log.h"
#include "framework/widgets/SendSMSLayer.h"
#include "model/ShoppingConfig.h"

namespace {

// The tags by which cellLabel() finds a cell's labels again when the cell is reused.
constexpr int kTagPrice = 1;
constexpr int kTagTitle = 2;
constexpr int kTagSaleOff = 3;
// The grid of store packages has two rows of three.
constexpr size_t kInAppPlaces = 6;

// Both the amount and its text are needed: an amount of 20 with an empty text shows nothing, and
// neither does a text with an amount of 0.
bool showsSaleOff(int saleOff, const std::string& text) {
  return saleOff > 0 && !text.empty();
}

// Finds the cell's label with this tag, or makes it on first use. Anchor, position and colour
// count only when it is made, so a tag has to keep the same layout for as long as its cell is
// reused.
engine::Label* cellLabel(engine::Node* cell, int tag, const engine::Vec2& position,
                         const engine::Vec2& anchor, const engine::Color3B& colour) {
  auto* label = dynamic_cast<engine::Label*>(cell->getChildByTag(tag));
  if (!label) {
    label = accountui::ttf("", 36, colour);
    label->setTag(tag);
    label->setAnchorPoint(anchor);
    label->setPosition(position);
    cell->addChild(label);
  }
  return label;
}

// Called once, when a cell is made, and not when it is filled; otherwise each reuse would put
// another icon on top.
void addZuboIcon(engine::Node* cell, const engine::Size& size) {
  engine::Sprite* icon = accountui::sprite("icon_zubo.png");
  icon->setScale(0.7f);
  icon->setAnchorPoint(engine::Vec2(1.f, 0.5f));
  icon->setPosition(size.width, size.height / 2);
  cell->addChild(icon);
}

// The position is in the coordinates of the parent, to which the caller has to add the box.
engine::ui::EditBox* createCardBox(const char* placeholder, const engine::Vec2& position,
                                   engine::ui::EditBoxDelegate* delegate) {
  engine::ui::EditBox* box = engine::ui::EditBox::create(
      engine::Size(432, 70), accountui::scale9("bg_text.png", engine::Size(432, 70)));
  box->setFont(accountui::FONT, 30);
  box->setPlaceHolder(placeholder);
  box->setPlaceholderFont(accountui::FONT, 30);
  box->setPlaceholderFontColor(accountui::GREY);
  box->setMaxLength(20);
  box->setInputMode(engine::ui::EditBox::InputMode::NUMERIC);
  box->setReturnType(engine::ui::EditBox::KeyboardReturnType::DONE);
  box->setDelegate(delegate);
  box->setPosition(position);
  return box;
}

}  // namespace

// ---- prepaid cards

void ShoppingScene::createPrepaidCardGUI() {
  // Builds the fixed parts: the package table on the left, the network pages with their arrows and
  // the card boxes on the right. reloadDataForPrepaidCardGUI() fills them and uses the members set
  // here without null checks, so this has to run first.
  const engine::Size size = accountui::visibleSize();
  const engine::Vec2 o = accountui::visibleOrigin();
  prepaidBackground = accountui::scale9("content_background.png", engine::Size(1227, 561));
  prepaidBackground->setPosition(o.x + 0.5f * size.width, o.y + 0.42f * size.height);
  // The children are placed in the background's own units of 1227 by 561; this one scale then fits
  // them all to the screen.
  prepaidBackground->setScale(GlobalConstant::ABSOLUTE_CONTENT_SCALE);
  prepaidCardPanel->addChild(prepaidBackground);
  const engine::Size bg = prepaidBackground->getContentSize();

  packageArea = accountui::scale9("user_info_background.png", engine::Size(585, 456));
  packageArea->setPosition(0.25f * bg.width, 0.45f * bg.height);
  prepaidBackground->addChild(packageArea);
  // The headings are children of the background and not of packageArea, so they are placed by its
  // bounding box, 10 above its top edge.
  const engine::Rect area = packageArea->getBoundingBox();
  const std::pair<const char*, float> columns[] = {
      {"Mệnh Giá", 0.2f}, {"KM", 0.46f}, {"Số Zubo nhận", 0.75f}};
  for (const auto& column : columns) {
    engine::Label* label = accountui::ttf(column.first, 32);
    label->setAnchorPoint(engine::Vec2(0.5f, 0.f));
    label->setPosition(area.getMinX() + column.second * area.size.width, area.getMaxY() + 10);
    prepaidBackground->addChild(label);
    if (std::string(column.first) == "KM") {
      // Kept so that reloadDataForPrepaidCardGUI() can show the heading when a package has a
      // discount to display.
      saleOffColumn = label;
      label->setVisible(false);
    }
  }
  // One row is 0.15 * 456 = 68.4 high, so six whole rows, 410.4 in all, fit in the area.
  // prepaidCell() places its labels by this size.
  prepaidCellSize = engine::Size(0.95f * area.size.width, 0.15f * area.size.height);
  prepaidTable = engine::ui::TableView::create(this, area.size);
  prepaidTable->setVerticalFillOrder(engine::ui::TableView::VerticalFillOrder::TOP_DOWN);
  prepaidTable->setTouchEnabled(false);
  packageArea->addChild(prepaidTable);

  // This one picture sets the size of the page view for all networks, and the view clips what goes
  // beyond it.
  const engine::Size pageSize = accountui::sprite("viettelCard.png")->getContentSize();
  providerPages = engine::ui::PageView::create();
  providerPages->setContentSize(pageSize);
  providerPages->setClippingEnabled(true);
  // The page view is placed by its lower left corner, so half its size is taken off to centre it
  // on (713, 307), level with the arrows.
  providerPages->setPosition(713 - pageSize.width / 2, 307 - pageSize.height / 2);
  prepaidBackground->addChild(providerPages);
  previousArrow = accountui::sprite("shopping_arrow.png");
  nextArrow = accountui::sprite("shopping_arrow.png");
  nextArrow->setFlippedX(true);
  const float arrowWidth = previousArrow->getContentSize().width;
  // The arrow's centre is one and a half arrow widths from the page's edge, which leaves one arrow
  // width free between them: with a page 200 wide and an arrow 40 wide it is at 713 - 100 - 60 =
  // 553.
  previousArrow->setPosition(713 - pageSize.width / 2 - 1.5f * arrowWidth, 307);
  nextArrow->setPosition(713 + pageSize.width / 2 + 1.5f * arrowWidth, 307);
  prepaidBackground->addChild(previousArrow);
  prepaidBackground->addChild(nextArrow);

  serialBox = createCardBox("Nhập số serial", engine::Vec2(928, 254), this);
  codeBox = createCardBox("Nhập mã thẻ", engine::Vec2(928, 174), this);
  prepaidBackground->addChild(serialBox);
  prepaidBackground->addChild(codeBox);
  submitButton = accountui::sprite("button_card_submit.png");
  submitButton->setPosition(928, 78);
  accountui::addLabel(submitButton, "Nạp thẻ", 44, engine::Vec2(0.5f, 0.55f));
  prepaidBackground->addChild(submitButton);
  // The arrows and the submit button are plain sprites, so they are registered here to be
  // clickable.
  touchList.add(previousArrow);
  touchList.add(nextArrow);
  touchList.add(submitButton);
  // Hidden until reloadDataForPrepaidCardGUI() has found a network to enter a card for.
  showPrepaidCardInput(false);
}

void ShoppingScene::showPrepaidCardInput(bool shown) {
  // Shown and hidden as one, since a serial and a code are of no use without a network page. The
  // element type is spelled out because the members are of different node classes.
  for (engine::Node* node : std::initializer_list<engine::Node*>{providerPages, previousArrow, nextArrow,
                                                                 serialBox, codeBox, submitButton}) {
    node->setVisible(shown);
  }
}

// Serves new and reused rows alike: a new cell gets its size and icon once, then the labels are
// found or made and given the texts of package idx.
engine::ui::TableViewCell* ShoppingScene::prepaidCell(engine::ui::TableView* table, ssize_t idx) {
  engine::ui::TableViewCell* cell = table->dequeueCell();
  const engine::Size& s = prepaidCellSize;
  if (!cell) {
    cell = engine::ui::TableViewCell::create();
    cell->setContentSize(s);
    addZuboIcon(cell, s);
  }
  const float y = s.height / 2;
  engine::Label* price = cellLabel(cell, kTagPrice, {0.4f * s.width, y}, {1.f, 0.5f}, accountui::WHITE);
  engine::Label* saleOff = cellLabel(cell, kTagSaleOff, {0.43f * s.width, y}, {0.f, 0.5f}, accountui::GREEN);
  engine::Label* title = cellLabel(cell, kTagTitle, {0.9f * s.width, y}, {1.f, 0.5f}, accountui::PRICE);
  ShoppingConfig* config = getShoppingConfig();
  std::vector<PrepaidCardItem*> items;
  // Without a config or a card group the list stays empty, and the bounds check below returns the
  // cell before an item is read.
  if (config && config->getPrepaidCard()) items = config->getPrepaidCard()->getListPackages();
  if (idx < 0 || static_cast<size_t>(idx) >= items.size()) return cell;
  const PrepaidCardItem* item = items[static_cast<size_t>(idx)];
  price->setString(item->getDisplayPrice());
  // An empty text is set when there is no discount, so a reused row does not keep the one of its
  // last package.
  saleOff->setString(showsSaleOff(item->getSaleOff(), item->getDisplaySaleOff()) ? item->getDisplaySaleOff()
                                                                                 : "");
  title->setString(item->getDisplayTitle());
  return cell;
}

void ShoppingScene::reloadDataForPrepaidCardGUI() {
  // Rows and pages are rebuilt from the config held now. The card input is hidden first and comes
  // back only at the end, so each early return below leaves it hidden.
  prepaidTable->reloadData();
  providerPages->removeAllPages();
  showPrepaidCardInput(false);
  ShoppingConfig* config = getShoppingConfig();
  PrepaidCard* group = config ? config->getPrepaidCard() : nullptr;
  if (!group) return;
  bool saleOff = false;
  for (const PrepaidCardItem* item : group->getListPackages()) {
    // One package with a discount to show is enough to bring up the column heading.
    saleOff = saleOff || showsSaleOff(item->getSaleOff(), item->getDisplaySaleOff());
  }
  saleOffColumn->setVisible(saleOff);
  // Only the networks that are on get a page; without one no card can be entered.
  const std::vector<PrepaidCardProvider*> providers = group->getListCardProviders();
  int defaultPage = -1;
  for (size_t i = 0; i < providers.size(); ++i) {
    if (providers[i]->getStatus() != 1) continue;
    engine::Sprite* picture = accountui::sprite(providers[i]->getImageName());
    engine::Node* page = engine::Node::create();
    page->setContentSize(picture->getContentSize());
    picture->setPosition(page->getContentSize().width / 2, page->getContentSize().height / 2);
    page->addChild(picture);
    // The tag is the index in the full provider list, not the page number: with the first of three
    // networks off, page 0 has tag 1. buttonSubmitCardClicked() looks the provider up by it.
    page->setTag(static_cast<int>(i));
    // The first default network that gets a page wins. Its page number is the page count before
    // the page is added, so this has to come before addPage().
    if (providers[i]->isDefault() && defaultPage < 0)
      defaultPage = static_cast<int>(providerPages->getPageCount());
    providerPages->addPage(page);
  }
  if (providerPages->getPageCount() == 0) return;
  showPrepaidCardInput(true);
  if (defaultPage >= 0) providerPages->scrollToPage(defaultPage);
}

void ShoppingScene::showProviderPage(int index) {
  providerPages->scrollToPage(index);
}

void ShoppingScene::buttonPreviousClicked() {
  GameUtils::playSoundEffect(SFX_SELECT);
  const int n = static_cast<int>(providerPages->getPageCount());
  // With no pages the remainder below would divide by zero.
  if (n == 0) return;
  // Adding n keeps the index from going negative: from page 0 of 3 it is (0 - 1 + 3) % 3 = 2, the
  // last page.
  showProviderPage((providerPages->getCurrentPageIndex() - 1 + n) % n);
}

void ShoppingScene::buttonNextClicked() {
  GameUtils::playSoundEffect(SFX_SELECT);
  const int n = static_cast<int>(providerPages->getPageCount());
  if (n == 0) return;
  // Wraps from the last page to the first: from page 2 of 3 it is (2 + 1) % 3 = 0.
  showProviderPage((providerPages->getCurrentPageIndex() + 1) % n);
}

void ShoppingScene::buttonSubmitCardClicked() {
  GameUtils::playSoundEffect(SFX_SELECT);
  const std::string serial = serialBox->getText();
  const std::string code = codeBox->getText();
  // Both values have to be filled in; otherwise the click ends here, with no request and no
  // message.
  if (GameUtils::isNullOrEmptyString(serial.c_str()) || GameUtils::isNullOrEmptyString(code.c_str())) return;
  ShoppingConfig* config = getShoppingConfig();
  PrepaidCard* group = config ? config->getPrepaidCard() : nullptr;
  engine::Node* page = providerPages->getItem(providerPages->getCurrentPageIndex());
  const std::vector<PrepaidCardProvider*> providers =
      group ? group->getListCardProviders() : std::vector<PrepaidCardProvider*>();
  // The provider list is fetched anew at the click and may differ from the one the pages were
  // built from, so the tag is checked against it before use.
  if (!page || page->getTag() < 0 || static_cast<size_t>(page->getTag()) >= providers.size()) {
    engine::log("ShoppingScene::buttonSubmitCardClicked: no network shown, nothing sent");
    return;
  }
  Json::Value params;
  params["provider"] = providers[static_cast<size_t>(page->getTag())]->getProvider();
  params["serial"] = serial;
  params["code"] = code;
  NativeHelper::sendZoneExtensionRequest("zone.submitPrepaidCard", jsonread::writeStyled(params).c_str());
  showLoadingIndicator(false);
}

// ---- SMS

void ShoppingScene::createSmsGUI() {
  // Only the frame is built here: the left area takes the pictures that reloadDataForSMSGUI()
  // makes, the right one holds the price table.
  const engine::Size size = accountui::visibleSize();
  const engine::Vec2 o = accountui::visibleOrigin();
  engine::ui::Scale9Sprite* background = accountui::scale9("bg_messagebox.png", engine::Size(1227, 576));
  background->setPosition(o.x + 0.5f * size.width, o.y + 0.42f * size.height);
  background->setScale(GlobalConstant::ABSOLUTE_CONTENT_SCALE);
  smsPanel->addChild(background);
  const engine::Size bg = background->getContentSize();
  // The two areas stand 8 from the sides: 8 + 724 + 478 + 8 = 1218 of 1227, which leaves 9 between
  // them.
  smsLeftArea = accountui::scale9("content_inner_background.png", engine::Size(724, bg.height - 20));
  smsLeftArea->setAnchorPoint(engine::Vec2(0.f, 0.5f));
  smsLeftArea->setPosition(8, bg.height / 2);
  background->addChild(smsLeftArea);
  smsRightArea = accountui::scale9("content_inner_background.png", engine::Size(478, bg.height - 20));
  smsRightArea->setAnchorPoint(engine::Vec2(1.f, 0.5f));
  smsRightArea->setPosition(bg.width - 8, bg.height / 2);
  background->addChild(smsRightArea);

  const engine::Size right = smsRightArea->getContentSize();
  float platesBottom = right.height - 20;
  const std::pair<const char*, const char*> plates[] = {
      {"sms_title_background.png", "Tin nhắn"}, {"sms_get_zubo_title_background.png", "Số Zubo nhận"}};
  for (size_t i = 0; i < 2; ++i) {
    engine::Sprite* plate = accountui::sprite(plates[i].first);
    plate->setAnchorPoint(engine::Vec2(0.5f, 1.f));
    plate->setPosition((i == 0 ? 0.25f : 0.75f) * right.width, right.height - 20);
    accountui::addLabel(plate, plates[i].second, 28);
    smsRightArea->addChild(plate);
    // Ends up at the lower edge of the deeper plate, so the table stays clear of both even if
    // their pictures differ in height.
    platesBottom = std::min(platesBottom, plate->getBoundingBox().getMinY());
  }
  smsCellSize = engine::Size(0.95f * right.width, 0.12f * right.height);
  // Leaves 20 above the table and 20 below it, and does not go below 0. The area is 556 high, so
  // plates 60 high end at 476 and the table gets 436.
  const float tableHeight = std::max(0.f, platesBottom - 20 - 20);
  smsTable = engine::ui::TableView::create(this, engine::Size(smsCellSize.width, tableHeight));
  smsTable->setVerticalFillOrder(engine::ui::TableView::VerticalFillOrder::TOP_DOWN);
  smsTable->setTouchEnabled(false);
  smsTable->setPosition((right.width - smsCellSize.width) / 2, 20);
  smsRightArea->addChild(smsTable);
}

engine::ui::TableViewCell* ShoppingScene::smsCell(engine::ui::TableView* table, ssize_t idx) {
  engine::ui::TableViewCell* cell = table->dequeueCell();
  const engine::Size& s = smsCellSize;
  if (!cell) {
    cell = engine::ui::TableViewCell::create();
    cell->setContentSize(s);
    // Only a new cell gets the icon; a reused one still has it.
    addZuboIcon(cell, s);
  }
  const float y = s.height / 2;
  engine::Label* price = cellLabel(cell, kTagPrice, {0.5f * s.width, y}, {1.f, 0.5f}, accountui::WHITE);
  engine::Label* title = cellLabel(cell, kTagTitle, {0.88f * s.width, y}, {1.f, 0.5f}, accountui::PRICE);
  ShoppingConfig* config = getShoppingConfig();
  std::vector<SMSItem*> items;
  if (config && config->getSMS()) items = config->getSMS()->getListSMSItems();
  // The index counts all packages in the list, including those whose status keeps their picture
  // out of the left area.
  if (idx < 0 || static_cast<size_t>(idx) >= items.size()) return cell;
  price->setString(items[static_cast<size_t>(idx)]->getDisplayPrice());
  title->setString(items[static_cast<size_t>(idx)]->getDisplayTitle());
  return cell;
}

void ShoppingScene::reloadDataForSMSGUI() {
  smsTable->reloadData();
  for (engine::Sprite* picture : smsPictures) {
    // A picture leaves touchList before it leaves the panel, so the list does not keep a pointer
    // to a sprite that may be freed.
    touchList.remove(picture);
    picture->removeFromParent();
  }
  smsPictures.clear();
  if (smsHeading) smsHeading->removeFromParent();
  // Cleared at once, because the returns below can leave the panel without a heading, and the next
  // reload would then use a pointer to a removed label.
  smsHeading = nullptr;
  ShoppingConfig* config = getShoppingConfig();
  SMS* group = config ? config->getSMS() : nullptr;
  if (!group) return;
  const std::vector<SMSItem*> items = group->getListSMSItems();
  bool anyOn = false;
  // One package with status 1 is enough to fill the area; without one, neither the heading nor the
  // pictures appear.
  for (const SMSItem* item : items) anyOn = anyOn || item->getStatus() == 1;
  if (!anyOn) return;
  const engine::Size left = smsLeftArea->getContentSize();
  smsHeading = accountui::ttf("Gửi tin nhắn", 32);
  smsHeading->setAnchorPoint(engine::Vec2(0.5f, 1.f));
  smsHeading->setPosition(left.width / 2, left.height - 20);
  smsLeftArea->addChild(smsHeading);
  const float top = smsHeading->getBoundingBox().getMinY() - 40;
  // Half the height of one fixed picture, so the gap between rows does not depend on which
  // packages are shown.
  const float rowGap = accountui::sprite("SMS15K.png")->getContentSize().height / 2;
  int k = 0;
  for (size_t i = 0; i < items.size(); ++i) {
    // A package left out makes no hole in the grid, because k counts the pictures placed while i
    // runs over the whole list.
    if (items[i]->getStatus() == -1) continue;
    engine::Sprite* picture = accountui::sprite(items[i]->getImageName());
    // Two pictures to a row. For k = 3 the row is 1 and the column the right one; with pictures
    // 100 high and a rowGap of 50 the centre is at top - 150 - 50 = top - 200.
    const int row = k / 2;
    picture->setPosition((k % 2 == 0 ? 0.25f : 0.75f) * left.width,
                         top - (row + 0.5f) * picture->getContentSize().height - row * rowGap);
    // The index in the full list, by which buttonSMSClicked() finds the package again.
    picture->setTag(static_cast<int>(i));
    smsLeftArea->addChild(picture);
    smsPictures.push_back(picture);
    // A package with another status is shown as a plain picture that takes no click.
    if (items[i]->getStatus() == 1) touchList.add(picture);
    ++k;
  }
}

void ShoppingScene::buttonSMSClicked(engine::Node* picture) {
  GameUtils::playSoundEffect(SFX_SELECT);
  ShoppingConfig* config = getShoppingConfig();
  SMS* group = config ? config->getSMS() : nullptr;
  const std::vector<SMSItem*> items = group ? group->getListSMSItems() : std::vector<SMSItem*>();
  // The list is read again at the click, so a tag from a longer, earlier list is turned away here.
  if (!picture || picture->getTag() < 0 || static_cast<size_t>(picture->getTag()) >= items.size()) return;
  SendSMSLayer* dialog = SendSMSLayer::create(
      "NẠP ZUBO QUA SMS", items[static_cast<size_t>(picture->getTag())]->getListSyntaxs(), false, false);
  if (dialog) addChild(dialog, SendSMSLayer::Z_ORDER);
}

// ---- the store's packages

void ShoppingScene::onSuccessGetInAppInfo(const char* text) {
  // The text is an array of store prices, matched to the packages by name. The prices are written
  // into the items of the held config, from which reloadDataForInAppGUI() reads them.
  GameBaseLayer::onSuccessGetInAppInfo(text);
  Json::Value prices;
  // A text that is not an array is treated as a system error, while a single bad entry in the loop
  // below is logged and skipped.
  if (!jsonread::parse(text, prices) || !prices.isArray()) {
    showSystemErrorAndLogOut(-1, "Wrong data parser ShoppingScene::onReceivedShoppingInfo");
    return;
  }
  ShoppingConfig* config = getShoppingConfig();
  InApp* group = config ? config->getInApp() : nullptr;
  const std::vector<InAppItem*> items = group ? group->getListInAppItems() : std::vector<InAppItem*>();
  for (Json::Value& entry : prices) {
    std::string packageName;
    std::string price;
    if (!entry.isObject() || !jsonread::readKey(entry, "packageName", packageName) ||
        !jsonread::readKey(entry, "price", price)) {
      engine::log("ShoppingScene::onSuccessGetInAppInfo: an unreadable store price is skipped");
      continue;
    }
    for (InAppItem* item : items) {
      // The first package with this name takes the price; a name that no package has changes
      // nothing.
      if (item->getPackageName() == packageName) {
        item->setLocalPrice(price.c_str());
        break;
      }
    }
  }
  inAppGridBuilt = true;
  // Comes after the loop, because the buttons take their price text when they are made and would
  // not follow a later change.
  reloadDataForInAppGUI();
  closeLoadingIndicator(false);
}

void ShoppingScene::reloadDataForInAppGUI() {
  // The old buttons go first, so a reload does not stack tiles; without a config or a group the
  // panel then stays empty.
  for (engine::ui::Button* button : inAppButtons) button->removeFromParent();
  inAppButtons.clear();
  ShoppingConfig* config = getShoppingConfig();
  InApp* group = config ? config->getInApp() : nullptr;
  if (!group) return;
  const engine::Size v = accountui::visibleSize();
  const engine::Vec2 o = accountui::visibleOrigin();
  const engine::Size tile = accountui::sprite("inapp_background.png")->getContentSize();
  const float bannerPicture = accountui::sprite("lobby_banner.png")->getContentSize().height;
  // Makes g + tile.width a third of the screen: at 1200 wide with tiles of 300, g is 100 and the
  // columns are centred at 200, 600 and 1000.
  const float g = (v.width - 3 * tile.width) / 3;
  // The two rows share the height left under the banner: a screen 700 high with a banner of 100
  // and tiles of 200 gives a gap of 100.
  const float gapY = (v.height - bannerPicture - 2 * tile.height) / 2;
  const std::vector<InAppItem*> items = group->getListInAppItems();
  size_t k = 0;
  for (size_t i = 0; i < items.size(); ++i) {
    const InAppItem* item = items[i];
    if (item->getStatus() == -1) continue;
    // Checked after the packages with status -1 are skipped, so those do not use up a place.
    if (k == kInAppPlaces) {
      engine::log("ShoppingScene: more store packages than places; the rest are not shown");
      break;
    }
    auto* button =
        engine::ui::Button::create("inapp_background.png", "", "", engine::ui::TextureResType::PLIST);
    // k is not advanced here, so the next package takes the place of a tile that could not be
    // made.
    if (!button) continue;
    const float column = static_cast<float>(k % 3);
    const float row = static_cast<float>(k / 3);
    button->setScale(GlobalConstant::ABSOLUTE_CONTENT_SCALE);
    // Row 0 is the upper one, as y grows upwards: with gapY + tile.height of 300 the rows are
    // centred at 450 and 150.
    button->setPosition(o.x + (column + 0.5f) * (g + tile.width), o.y + (1.5f - row) * (gapY + tile.height));
    const engine::Size s = button->getContentSize();
    engine::Label* title =
        accountui::addLabel(button, item->getDisplayTitle(), 32, {0.5f, 0.9f}, accountui::YELLOW);
    engine::Sprite* icon = accountui::sprite(item->getMoneyType() == 1 ? "icon_zubo.png" : "icon_chip.png");
    icon->setScale(0.5f);
    icon->setAnchorPoint(engine::Vec2(0.f, 0.5f));
    // The icon follows the right edge of the title, so it moves with the length of the text.
    icon->setPosition(title->getBoundingBox().getMaxX() + 10, title->getPositionY());
    button->addChild(icon);
    engine::Sprite* picture = accountui::sprite(item->getImageName());
    picture->setPosition(s.width / 2, s.height / 2);
    button->addChild(picture);
    engine::Sprite* plate = accountui::sprite("button_inapp_price.png");
    plate->setAnchorPoint(engine::Vec2(0.5f, 0.f));
    plate->setPosition(s.width / 2, 0);
    button->addChild(plate);
    // The store's price set by onSuccessGetInAppInfo() goes before the config's, which serves
    // while the store has given none.
    const std::string& shownPrice =
        item->getLocalPrice().empty() ? item->getDisplayPrice() : item->getLocalPrice();
    engine::Label* price = engine::Label::createWithSystemFont(shownPrice, "Arial-BoldMT", 32);
    price->setPosition(plate->getContentSize().width / 2, plate->getContentSize().height / 2);
    plate->addChild(price);
    if (showsSaleOff(item->getSaleOff(), item->getDisplaySaleOff())) {
      engine::Sprite* ribbon = accountui::sprite("discount.png");
      ribbon->setPosition(0.12f * s.width, s.height - ribbon->getContentSize().height / 2);
      accountui::addLabel(ribbon, item->getDisplaySaleOff(), 28, {0.5f, 0.65f});
      button->addChild(ribbon);
    }
    // The index in the full list and not the place k, since touchInAppEvent() looks the package up
    // by it.
    button->setTag(static_cast<int>(i));
    // Status 1 can be bought, 0 is shown disabled and dimmed, and a remaining value gives a tile
    // that looks normal but takes no touch.
    if (item->getStatus() == 1) {
      button->addTouchEventListener(
          [this](engine::Ref* sender, engine::ui::TouchEventType type) { touchInAppEvent(sender, type); });
    } else if (item->getStatus() == 0) {
      button->setEnabled(false);
      button->setBright(false);
    } else {
      button->setTouchEnabled(false);
    }
    inAppPanel->addChild(button);
    inAppButtons.push_back(button);
    ++k;
  }
}

void ShoppingScene::touchInAppEvent(engine::Ref* sender, engine::ui::TouchEventType type) {
  // A touch reports several phases; acting on the end alone makes one press start one purchase.
  if (type != engine::ui::TouchEventType::ENDED) return;
  auto* button = dynamic_cast<engine::ui::Button*>(sender);
  ShoppingConfig* config = getShoppingConfig();
  InApp* group = config ? config->getInApp() : nullptr;
  const std::vector<InAppItem*> items = group ? group->getListInAppItems() : std::vector<InAppItem*>();
  GameUtils::playSoundEffect(SFX_SELECT);
  if (!button || button->getTag() < 0 || static_cast<size_t>(button->getTag()) >= items.size()) return;
  // Comes after the index check, so a click that finds no package does not leave the indicator up.
  showLoadingIndicator(false);
  NativeHelper::buyInAppPackage(items[static_cast<size_t>(button->getTag())]->getPackageName().c_str());
}
