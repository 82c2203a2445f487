/*
 * Runs the cash-out screen from its construction to the hand-over to the confirmation screen. Two
 * hidden panels, one for cards and one for goods, are built first; the server's reply then
 * replaces both offer groups, fills the rows and adds a tab for each group that is open. Rows,
 * selection indices and groups belong together, so a new reply clears the rows before it swaps the
 * groups. Cards are confirmed in two steps, selection and then the button, while a tap on a goods
 * item goes straight to the balance check. Either way the confirmation receives plain pointers and
 * list indices, and this screen keeps ownership of the groups.
 */
#include "account/CashOutScene.h"

#include "account/AccountUi.h"
#include "account/CashOutConfirmScene.h"
#include "core/GameUtils.h"
#include "core/GlobalConstant.h"
#include "core/JsonRead.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Transition.h"
#include "model/PublicUserProfile.h"

namespace {

AccountFrame cashOutFrame() {
  AccountFrame frame;
  frame.screenName = "CashOutScene";
  frame.title = "ĐỔI THƯỞNG";
  frame.entryCommand = "zone.getCashOutInfo";
  frame.entry = EntryRequest::FIRST_ENTRY;
  frame.loadingIndicator = true;
  return frame;
}

// Without a profile the balance counts as 0, so a card with a price above 0 is refused rather than
// let through.
uint64_t premiumBalance() {
  const PublicUserProfile* profile = GameBaseLayer::getPublicUserProfile();
  return profile ? profile->getTotalZubo() : 0;
}

// "Hiện có: " and the premium balance with its icon, the icon's right edge at `right`.
void addBalance(engine::Node* parent, float right, float y, const engine::Vec2& anchor) {
  // The line is built from right to left: each part is anchored by its right edge and placed at
  // the left edge of the part before it, so an amount of any length fits. With right = 1000 and an
  // icon 40 wide after scaling, the icon starts at 960 and the amount ends at 955. Only anchor.y
  // is used; the horizontal anchor is fixed at 1.
  engine::Sprite* icon = accountui::sprite("icon_zubo.png");
  icon->setScale(0.5f);
  icon->setAnchorPoint(engine::Vec2(1.f, anchor.y));
  icon->setPosition(right, y);
  parent->addChild(icon);
  engine::Label* amount =
      accountui::ttf(GameUtils::convertMoneyToString(premiumBalance()), 32, accountui::PRICE);
  amount->setAnchorPoint(engine::Vec2(1.f, anchor.y));
  amount->setPosition(icon->getBoundingBox().getMinX() - 5, y);
  parent->addChild(amount);
  engine::Label* caption = accountui::ttf("Hiện có: ", 32);
  caption->setAnchorPoint(engine::Vec2(1.f, anchor.y));
  caption->setPosition(amount->getBoundingBox().getMinX(), y);
  parent->addChild(caption);
}

}  // namespace

CashOutScene::CashOutScene() : AccountScreen(cashOutFrame()) {}

engine::Scene* CashOutScene::createScene(GAME_TYPE gameType) {
  CashOutScene* layer = create(gameType);
  if (!layer) return nullptr;
  engine::Scene* scene = engine::Scene::create();
  scene->addChild(layer);
  return scene;
}

// Until autorelease is called the layer belongs to this function, so a failed init must delete it
// here. Afterwards the caller has to attach it to a parent, as createScene does, for it to stay
// alive.
CashOutScene* CashOutScene::create(GAME_TYPE gameType) {
  auto* layer = new CashOutScene();
  if (!layer->init(gameType)) {
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

void CashOutScene::resetState() {
  selectedProvider = -1;
  selectedCard = -1;
  cardTab = goodTab = nullptr;
}

// Both panels have to exist before a reply is handled, since onReceivedCashOutInfo and the row
// builders use them without a null check. They start hidden.
void CashOutScene::createContent() {
  createCardPanel();
  createGoodPanel();
}

void CashOutScene::createCardPanel() {
  const engine::Size size = accountui::visibleSize();
  const engine::Vec2 o = accountui::visibleOrigin();
  cardPanel = engine::Node::create();
  cardPanel->setVisible(false);
  addChild(cardPanel);
  // The background is laid out in fixed units, 0.9 * 1280 = 1152 by 0.8 * 720 = 576, and then
  // scaled as a whole. Everything placed inside it below uses those unscaled units.
  cardBackground = accountui::scale9("content_background.png", engine::Size(0.9f * 1280, 0.8f * 720));
  cardBackground->setPosition(o.x + 0.5f * size.width, o.y + 0.42f * size.height);
  cardBackground->setScale(GlobalConstant::ABSOLUTE_CONTENT_SCALE);
  cardPanel->addChild(cardBackground);
  const engine::Size bg = cardBackground->getContentSize();

  engine::Label* heading = accountui::ttf("Chọn nhà mạng và mệnh giá", 32, accountui::YELLOW);
  heading->setAnchorPoint(engine::Vec2(0.f, 1.f));
  heading->setPosition(20, bg.height - 10);
  cardBackground->addChild(heading);
  addBalance(cardBackground, bg.width - 20, heading->getPositionY(), engine::Vec2(1.f, 1.f));

  innerPanel = accountui::scale9("content_inner_background.png", engine::Size(bg.width - 40, 370));
  innerPanel->setAnchorPoint(engine::Vec2(0.f, 1.f));
  innerPanel->setPosition(20, heading->getBoundingBox().getMinY() - 10);
  cardBackground->addChild(innerPanel);

  confirmButton = accountui::sprite("button_card_submit.png");
  // Half the inner panel's lower edge is the middle of the strip beneath it. For a heading 40
  // high, the heading ends at 526, the panel spans 516 down to 146, and the button sits at 73.
  confirmButton->setPosition(bg.width / 2, innerPanel->getBoundingBox().getMinY() / 2);
  accountui::addLabel(confirmButton, "Xác nhận", 44);
  cardBackground->addChild(confirmButton);
  touchList.add(confirmButton);
}

void CashOutScene::createGoodPanel() {
  const engine::Size size = accountui::visibleSize();
  const engine::Vec2 o = accountui::visibleOrigin();
  goodPanel = engine::Node::create();
  goodPanel->setVisible(false);
  addChild(goodPanel);
  // The balance centred on the screen, its icon to the right and the caption to the left.
  engine::Label* amount =
      accountui::ttf(GameUtils::convertMoneyToString(premiumBalance()), 32, accountui::PRICE);
  amount->setPosition(o.x + size.width / 2, o.y + 0.82f * size.height);
  goodPanel->addChild(amount);
  engine::Sprite* icon = accountui::sprite("icon_zubo.png");
  icon->setScale(0.5f);
  icon->setAnchorPoint(engine::Vec2(0.f, 0.5f));
  icon->setPosition(amount->getBoundingBox().getMaxX() + 5, amount->getPositionY());
  goodPanel->addChild(icon);
  engine::Label* caption = accountui::ttf("Hiện có: ", 32);
  caption->setAnchorPoint(engine::Vec2(1.f, 0.5f));
  caption->setPosition(amount->getBoundingBox().getMinX(), amount->getPositionY());
  goodPanel->addChild(caption);
}

// ---- event 78

void CashOutScene::onReceivedCashOutInfo(const char* text) {
  GameBaseLayer::onReceivedCashOutInfo(text);
  Json::Value root;
  // A text that does not parse, or whose root is not an object, ends in the error path with the
  // current rows and groups untouched.
  if (!jsonread::parse(text, root) || !root.isObject()) {
    showSystemErrorAndLogOut(-1, "CashOutScene::onReceivedCashOutInfo");
    return;
  }
  // Both groups are read before anything on the screen changes.
  std::unique_ptr<CashOutCard> card;
  // Each raw pointer from the reader is handed to its unique_ptr straight after the read, so both
  // groups are freed on the early return below. A group may also remain null, which the later
  // checks allow for.
  std::unique_ptr<CashOutGood> good;
  jsonread::Reader reader(root);
  CashOutCard* readCard = nullptr;
  CashOutGood* readGood = nullptr;
  reader.readChild("cashOutCard", readCard);
  card.reset(readCard);
  reader.readChild("cashOutGood", readGood);
  good.reset(readGood);
  if (!reader.ok()) {
    showSystemErrorAndLogOut(-1, "CashOutScene::onReceivedCashOutInfo");
    return;
  }
  // A repeated reply replaces what the last one built.
  clearTabs();
  // Rows go before the groups are replaced, so no button is left whose tag refers to a position in
  // the old lists.
  clearRows();
  cardTab = goodTab = nullptr;
  cardPanel->setVisible(false);
  goodPanel->setVisible(false);
  cardGroup = std::move(card);
  goodGroup = std::move(good);

  // Only a group with status 1 gets rows and a tab. Any other group is still stored, but its panel
  // stays hidden.
  if (cardGroup && cardGroup->getStatus() == 1) {
    reloadDataForPrepaidCardGUI();
    cardTab = addTab("Thẻ Cào", cardPanel);
    if (cardGroup->isDefault()) buttonTabClicked(cardTab, false);
  }
  if (goodGroup && goodGroup->getStatus() == 1) {
    reloadDataForGoodsGUI();
    goodTab = addTab("Vật Phẩm", goodPanel);
    // Goods are handled after cards, so if both groups are flagged default the goods tab is the
    // one selected last.
    if (goodGroup->isDefault()) buttonTabClicked(goodTab, false);
  }
  // A single tab is hidden, so it is selected: otherwise its panel could never be shown.
  finishTabs(true);
  closeLoadingIndicator(false);
}

// ---- confirming

void CashOutScene::pushConfirmation(engine::Scene* scene) {
  // createScene returns null when it refuses the choice; the player then simply stays on this
  // screen. A pushed scene leaves this one on the stack, so the selection is still there on
  // return.
  if (!scene) return;
  engine::Director::getInstance()->pushScene(engine::TransitionFade::create(FADE_SECONDS, scene));
}

void CashOutScene::buttonConfirmClicked() {
  GameUtils::playSoundEffect(SFX_SELECT);
  if (selectedProvider < 0) {
    showInfoMessage("Xin vui lòng chọn nhà mạng");
    return;
  }
  if (selectedCard < 0) {
    showInfoMessage("Xin vui lòng chọn mệnh giá thẻ");
    return;
  }
  // cardGroup needs no null check here: a selection of 0 or more can only be set while the group
  // exists, and clearRows resets it before the group is replaced.
  const std::vector<CashOutCardItem*> packages = cardGroup->getListPackages();
  if (static_cast<size_t>(selectedCard) >= packages.size()) return;
  // The comparison is strict, so a balance equal to the price is enough: 500 against a price of
  // 500 passes, 499 does not.
  if (premiumBalance() < packages[static_cast<size_t>(selectedCard)]->getRequireMoney()) {
    showInfoMessage("Bạn chưa đủ tiền để đổi lấy thẻ này.");
    return;
  }
  pushConfirmation(CashOutConfirmScene::createScene(getGameType(), cardGroup.get(), nullptr, selectedProvider,
                                                    selectedCard));
}

void CashOutScene::touchGoodEvent(engine::Ref* sender, engine::ui::TouchEventType type) {
  // A tap leaves no selection behind; the item is taken from the button's tag, which is checked
  // against the current list before it is used as an index.
  if (type != engine::ui::TouchEventType::ENDED || !goodGroup) return;
  auto* button = dynamic_cast<engine::ui::Button*>(sender);
  const std::vector<CashOutGoodItem*> items = goodGroup->getListItems();
  if (!button || button->getTag() < 0 || static_cast<size_t>(button->getTag()) >= items.size()) return;
  const CashOutGoodItem* item = items[static_cast<size_t>(button->getTag())];
  // Goods are paid in their own money type; a type the player has no balance of is never
  // affordable.
  const PublicUserProfile* profile = getPublicUserProfile();
  // The type is checked before it is cast to MONEY_TYPE, so getCurrentMoney is only asked for one
  // of the two known types. Testing known again in the condition refuses an unknown type even when
  // the price is 0, where the balance comparison alone would pass.
  const int moneyType = item->getMoneyType();
  const bool known = moneyType == MONEY_TYPE_ZUBO || moneyType == MONEY_TYPE_CHIP;
  const uint64_t balance =
      profile && known ? profile->getCurrentMoney(static_cast<MONEY_TYPE>(moneyType)) : 0;
  if (!known || balance < static_cast<uint64_t>(item->getRequireMoney())) {
    showInfoMessage("Bạn chưa đủ tiền để đổi vật phẩm này.");
    return;
  }
  // Goods have no network, so the provider index is -1 and the card group is null; the tag serves
  // as the item index.
  pushConfirmation(
      CashOutConfirmScene::createScene(getGameType(), nullptr, goodGroup.get(), -1, button->getTag()));
}

void CashOutScene::onNodeClicked(engine::Node* node) {
  if (node == confirmButton) buttonConfirmClicked();
}
