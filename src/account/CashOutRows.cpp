// The cash-out screen's rows: networks and card values on the card panel, goods on the goods
// panel, with the goods pictures downloaded through the Java part.
#include <algorithm>

#include "account/AccountUi.h"
#include "account/CashOutScene.h"
#include "core/CommonWidgets.h"
#include "core/GameUtils.h"
#include "core/GlobalConstant.h"
#include "core/NativeHelper.h"
#include "engine/ActionsComposite.h"
#include "engine/ActionsTransform.h"
#include "engine/TextureCache.h"
#include "model/ModelTypes.h"

namespace {

// Both tags can be 1 because the logo sits on card buttons and the spinner on goods buttons, so no
// button carries both. The selection frame needs its own number: a card button can hold a logo and
// a frame at once, and each is looked up and removed by tag.
constexpr int kTagLogo = 1;     // a card button's network logo
constexpr int kTagSpinner = 1;  // a goods button's loading spinner
constexpr int kTagSelection = 10;

// The first entry's centre in a row of `shown` entries `step` apart: centred on the panel
// when they fit, else from the row's left end (the row then scrolls).
float firstCentre(size_t shown, float step, float panelWidth) {
  // With a step of 100 and a panel of 500, three entries need 300 and start at 250 - 2 * 50 = 150,
  // which puts them at 150, 250 and 350. Six entries need 600, so the first centre is 50 and the
  // row's left edge falls at 0. The count is cast to float before 1 is subtracted, so a count of
  // zero cannot wrap around.
  const float needed = static_cast<float>(shown) * step;
  return needed > panelWidth ? step / 2 : panelWidth / 2 - (static_cast<float>(shown) - 1) * step / 2;
}

engine::ui::ScrollView* createRow(engine::Node* parent, const engine::Size& size,
                                  const engine::Vec2& position) {
  engine::ui::ScrollView* row = engine::ui::ScrollView::create();
  row->setDirection(engine::ui::ScrollView::Direction::HORIZONTAL);
  row->setContentSize(size);
  row->setClippingEnabled(true);
  row->setPosition(position);
  parent->addChild(row);
  return row;
}

// Sets the scrollable width of a row made by createRow. The inner container is never narrower than
// the row itself, so positions computed against the full panel width stay valid when few entries
// are shown. The scroll bar appears only when the content is wider than the row.
void setRowContent(engine::ui::ScrollView* row, float needed) {
  const engine::Size size = row->getContentSize();
  row->setInnerContainerSize(engine::Size(std::max(needed, size.width), size.height));
  row->setScrollBarEnabled(needed > size.width);
}

// Adds the frame as a child in the button's own unscaled coordinates, so it follows the button's
// scale and position. A 200 x 100 button gets a 208 x 110 frame. It does not look for an existing
// frame; callers run clearSelection first so that frames do not pile up.
void markSelected(engine::Node* button) {
  const engine::Size size = button->getContentSize();
  engine::ui::Scale9Sprite* frame =
      accountui::scale9("provider_selected.png", engine::Size(1.04f * size.width, 1.1f * size.height));
  frame->setPosition(size.width / 2, size.height / 2);
  frame->setTag(kTagSelection);
  button->addChild(frame);
}

void clearSelection(engine::Node* button) {
  while (engine::Node* frame = button->getChildByTag(kTagSelection)) frame->removeFromParent();
}

}  // namespace

// Removing a row takes its buttons out of the scene with it, so the row pointers and the button
// lists have to be emptied in the same step or they would refer to removed nodes. Resetting the
// selection to -1 also matters for the rebuild: onChangeProvider ignores an index that is already
// selected, and would otherwise skip painting the new buttons.
void CashOutScene::clearRows() {
  for (engine::ui::ScrollView* row : {providerRow, cardRow, goodRow}) {
    if (row) row->removeFromParent();
  }
  providerRow = cardRow = goodRow = nullptr;
  providerButtons.clear();
  cardButtons.clear();
  goodButtons.clear();
  selectedProvider = -1;
  selectedCard = -1;
}

// Builds both rows from cardGroup, which must be set, after clearRows has removed the old ones.
// Entries with status -1 are hidden but keep their slot as a null pointer, so a position in
// providerButtons or cardButtons is always the position in the server's list.
void CashOutScene::reloadDataForPrepaidCardGUI() {
  const engine::Size inner = innerPanel->getContentSize();
  const std::vector<PrepaidCardProvider*> providers = cardGroup->getListCardProviders();
  const std::vector<CashOutCardItem*> packages = cardGroup->getListPackages();

  // Networks, placed by their place among those shown.
  const float providerStep = 0.7f * accountui::sprite("viettelCard.png")->getContentSize().width + 20;
  // The factor 0.7 here and in the step matches the scale given to each network button below; the
  // added 20 is spacing. Changing one without the other would make the buttons overlap or spread
  // apart.
  const float providerHeight = 0.7f * accountui::sprite("viettelCard.png")->getContentSize().height + 20;
  providerRow =
      createRow(innerPanel, engine::Size(inner.width, providerHeight), engine::Vec2(0, 0.55f * inner.height));
  // Only shown entries are counted, because hidden ones take no space. With five networks of which
  // two have status -1, the row is centred for three.
  const size_t shownProviders = static_cast<size_t>(std::count_if(
      providers.begin(), providers.end(), [](const PrepaidCardProvider* p) { return p->getStatus() != -1; }));
  float x = firstCentre(shownProviders, providerStep, inner.width);
  int preselected = -1;
  providerButtons.assign(providers.size(), nullptr);
  for (size_t i = 0; i < providers.size(); ++i) {
    if (providers[i]->getStatus() == -1) continue;
    auto* button =
        engine::ui::Button::create(providers[i]->getImageName(), "", "", engine::ui::TextureResType::PLIST);
    if (!button) continue;
    button->setScale(0.7f);
    // The tag carries the list index, not the place on screen, and touchCardProviderEvent reads it
    // back. With the first network hidden, the leftmost button has tag 1.
    button->setTag(static_cast<int>(i));
    button->setPosition(x, providerHeight / 2);
    button->addTouchEventListener([this](engine::Ref* sender, engine::ui::TouchEventType type) {
      touchCardProviderEvent(sender, type);
    });
    providerRow->addChild(button);
    providerButtons[i] = button;
    // The position moves on only after a button was placed, so a skipped entry leaves no gap.
    x += providerStep;
    if (preselected < 0) preselected = static_cast<int>(i);
  }
  // The last network flagged default, else the first one shown.
  for (size_t i = 0; i < providers.size(); ++i) {
    // The null check keeps a hidden network from being preselected even if it is flagged default.
    if (providerButtons[i] && providers[i]->isDefault()) preselected = static_cast<int>(i);
  }
  setRowContent(providerRow, static_cast<float>(shownProviders) * providerStep);

  // Card values, drawn for the preselected network; with no network shown there is no card.
  const float cardStep = accountui::sprite("mobi_card_background.png")->getContentSize().width + 40;
  const float cardHeight = accountui::sprite("mobi_card_background.png")->getContentSize().height + 20;
  cardRow =
      createRow(innerPanel, engine::Size(inner.width, cardHeight), engine::Vec2(0, 0.05f * inner.height));
  cardButtons.assign(packages.size(), nullptr);
  // The card row still exists here, but it is empty and every slot in cardButtons is null.
  // selectedProvider stays -1, so buttonConfirmClicked asks for a network and goes no further.
  if (preselected < 0) {
    setRowContent(cardRow, 0);
    return;
  }
  const size_t shownCards = static_cast<size_t>(std::count_if(
      packages.begin(), packages.end(), [](const CashOutCardItem* p) { return p->getStatus() != -1; }));
  x = firstCentre(shownCards, cardStep, inner.width);
  for (size_t i = 0; i < packages.size(); ++i) {
    if (packages[i]->getStatus() == -1) continue;
    engine::ui::Button* button =
        CommonWidgets::createPrepaidCard(providers[static_cast<size_t>(preselected)], packages[i]);
    if (!button) continue;
    // The network logo is the tile's first sprite; it is swapped when the network changes.
    for (engine::Node* child : button->getChildren()) {
      if (dynamic_cast<engine::Sprite*>(child)) {
        child->setTag(kTagLogo);
        break;
      }
    }
    button->setTag(static_cast<int>(i));
    button->setPosition(x, cardHeight / 2);
    button->addTouchEventListener(
        [this](engine::Ref* sender, engine::ui::TouchEventType type) { touchCardEvent(sender, type); });
    cardRow->addChild(button);
    cardButtons[i] = button;
    x += cardStep;
  }
  setRowContent(cardRow, static_cast<float>(shownCards) * cardStep);
  // This comes last because onChangeProvider repaints the buttons already stored in
  // providerButtons and cardButtons. It marks the network but leaves no card chosen, so the player
  // has to pick a value.
  onChangeProvider(preselected);
}

// Makes a network current and redraws every card value in its look. Choosing the current network
// again returns at once, which keeps the card already picked. An index that is out of range or
// belongs to a hidden network changes nothing.
void CashOutScene::onChangeProvider(int index) {
  if (index == selectedProvider || !cardGroup) return;
  const std::vector<PrepaidCardProvider*> providers = cardGroup->getListCardProviders();
  if (index < 0 || static_cast<size_t>(index) >= providers.size() ||
      !providerButtons[static_cast<size_t>(index)])
    return;
  selectedProvider = index;
  for (engine::ui::Button* button : providerButtons) {
    if (button) clearSelection(button);
  }
  markSelected(providerButtons[static_cast<size_t>(index)]);
  // A card choice does not carry over to another network: the index is dropped here and the frames
  // are removed in the loop below, so state and picture stay in step.
  selectedCard = -1;
  const auto provider = static_cast<CARD_PROVIDER>(providers[static_cast<size_t>(index)]->getProvider());
  for (engine::ui::Button* button : cardButtons) {
    if (!button) continue;
    clearSelection(button);
    button->loadTextureNormal(CommonWidgets::getProviderCardBackground(provider, false),
                              engine::ui::TextureResType::PLIST);
    // This is the fallback place for a tile without a tagged logo. Normally the old logo's
    // position is read before it is removed, so the new one lands exactly where the tile's layout
    // had put it.
    engine::Vec2 logoPosition(0.5f * button->getContentSize().width, 0.75f * button->getContentSize().height);
    if (engine::Node* old = button->getChildByTag(kTagLogo)) {
      logoPosition = old->getPosition();
      old->removeFromParent();
    }
    engine::Sprite* logo = accountui::sprite(CommonWidgets::getProviderLogo(provider));
    logo->setPosition(logoPosition);
    // The new logo takes over the tag so that the next change of network finds and replaces it.
    logo->setTag(kTagLogo);
    button->addChild(logo);
  }
}

// Needs a chosen network, because the card backgrounds depend on it. All shown cards are
// repainted, not just the chosen one, so the previously chosen card returns to its plain
// background and loses its frame.
void CashOutScene::onChangeCard(int index) {
  if (index == selectedCard || !cardGroup || selectedProvider < 0) return;
  if (index < 0 || static_cast<size_t>(index) >= cardButtons.size() ||
      !cardButtons[static_cast<size_t>(index)])
    return;
  selectedCard = index;
  const auto provider = static_cast<CARD_PROVIDER>(
      cardGroup->getListCardProviders()[static_cast<size_t>(selectedProvider)]->getProvider());
  for (size_t i = 0; i < cardButtons.size(); ++i) {
    if (!cardButtons[i]) continue;
    const bool chosen = static_cast<int>(i) == index;
    cardButtons[i]->loadTextureNormal(CommonWidgets::getProviderCardBackground(provider, chosen),
                                      engine::ui::TextureResType::PLIST);
    clearSelection(cardButtons[i]);
    if (chosen) markSelected(cardButtons[i]);
  }
}

// Reacts only to the end of a touch, so one tap plays the sound and changes the selection once.
// The sound also plays when the tapped network is already selected.
void CashOutScene::touchCardProviderEvent(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (type != engine::ui::TouchEventType::ENDED) return;
  GameUtils::playSoundEffect(SFX_SELECT);
  if (auto* button = dynamic_cast<engine::Node*>(sender)) onChangeProvider(button->getTag());
}

void CashOutScene::touchCardEvent(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (type != engine::ui::TouchEventType::ENDED) return;
  GameUtils::playSoundEffect(SFX_SELECT);
  if (auto* button = dynamic_cast<engine::Node*>(sender)) onChangeCard(button->getTag());
}

// ---- goods

void CashOutScene::reloadDataForGoodsGUI() {
  const engine::Size size = accountui::visibleSize();
  const engine::Vec2 o = accountui::visibleOrigin();
  const float scale = GlobalConstant::ABSOLUTE_CONTENT_SCALE;
  goodRow = createRow(goodPanel, engine::Size(size.width, 0.75f * size.height),
                      engine::Vec2(o.x, o.y + 0.1f * size.height));
  const std::vector<CashOutGoodItem*> items = goodGroup->getListItems();
  float right = 0;
  for (size_t i = 0; i < items.size(); ++i) {
    const CashOutGoodItem* item = items[i];
    auto* button =
        engine::ui::Button::create("button_exchange_normal.png", "", "", engine::ui::TextureResType::PLIST);
    if (!button) {
      // A null placeholder keeps goodButtons aligned with the item list, which goodButtonOf relies
      // on when it uses an item's index to fetch its button.
      goodButtons.push_back(nullptr);
      continue;
    }
    button->setScale(scale);
    button->setTag(static_cast<int>(i));
    const engine::Size s = button->getContentSize();
    // The 20 units of spacing are split around each button. At a scaled width of 200 the centres
    // are 110 and 330, so the edges run from 10 to 210 and from 230 to 430. The height 0.375 is
    // half of the row's 0.75, which centres the button vertically.
    button->setPosition((static_cast<float>(i) + 0.5f) * (s.width * scale + 20), 0.375f * size.height);
    right = button->getBoundingBox().getMaxX();
    for (const char* picture : {"exchange_background.png", "exchange_rotate.png"}) {
      engine::Sprite* face = accountui::sprite(picture);
      face->setPosition(s.width / 2, s.height / 2);
      button->addChild(face);
    }
    engine::Sprite* spinner = accountui::sprite("icon_loading.png");
    spinner->setPosition(s.width / 2, s.height / 2);
    // The tag lets the download callbacks remove the spinner; until then it turns once a second
    // without end.
    spinner->setTag(kTagSpinner);
    spinner->runAction(engine::RepeatForever::create(engine::RotateBy::create(1.f, 360.f)));
    button->addChild(spinner);
    accountui::addLabel(button, item->getGoodName(), 32, {0.5f, 0.92f});
    engine::Label* price = accountui::addLabel(button, item->getDisplayMoney(), 32, {0.5f, 0.08f});
    // Any other money type leaves the icon null, and the price is then shown as text alone.
    const char* icon = item->getMoneyType() == MONEY_TYPE_ZUBO   ? "icon_zubo.png"
                       : item->getMoneyType() == MONEY_TYPE_CHIP ? "icon_chip.png"
                                                                 : nullptr;
    if (icon) {
      engine::Sprite* currency = accountui::sprite(icon);
      currency->setScale(0.5f);
      currency->setAnchorPoint(engine::Vec2(0.f, 0.5f));
      currency->setPosition(price->getBoundingBox().getMaxX() + 5, price->getPositionY());
      button->addChild(currency);
    }
    button->addTouchEventListener(
        [this](engine::Ref* sender, engine::ui::TouchEventType type) { touchGoodEvent(sender, type); });
    goodRow->addChild(button);
    goodButtons.push_back(button);
    // The download is requested after the button is stored, because both callbacks find their
    // button through goodButtons.
    NativeHelper::loadImageFromUrl(item->getImageLink().c_str());
  }
  // right holds the right edge of the last button placed, so the content ends 20 units beyond it.
  // With the two buttons above that gives 430 + 20 = 450.
  setRowContent(goodRow, right + 20);
}

// Maps a finished download back to its button by comparing the link text with the items of the
// current group. A picture whose link is not in the current offer yields null, and the callbacks
// ignore it.
engine::ui::Button* CashOutScene::goodButtonOf(const char* url) const {
  if (!goodGroup || !url) return nullptr;
  const std::vector<CashOutGoodItem*> items = goodGroup->getListItems();
  for (size_t i = 0; i < items.size(); ++i) {
    // The bounds check matters because a group whose status is not 1 is kept without its row being
    // built, which leaves goodButtons shorter than the item list.
    if (items[i]->getImageLink() == url) return i < goodButtons.size() ? goodButtons[i] : nullptr;
  }
  return nullptr;
}

void CashOutScene::onSuccessLoadImage(const char* url) {
  engine::ui::Button* button = goodButtonOf(url);
  if (!button) return;
  // The spinner goes before the texture is looked up, so it stops even if the cache holds nothing
  // under the name derived from the link.
  button->removeChildByTag(kTagSpinner);
  engine::Texture2D* texture =
      engine::TextureCache::getInstance()->getTextureForKey(GameUtils::getImageNameFromUrl(url));
  if (!texture) return;
  engine::Sprite* picture = engine::Sprite::createWithTexture(texture);
  if (!picture) return;
  picture->setScale(GlobalConstant::ABSOLUTE_CONTENT_SCALE);
  picture->setPosition(button->getContentSize().width / 2, button->getContentSize().height / 2);
  button->addChild(picture);
}

void CashOutScene::onFailLoadImage(const char* url) {
  // Only the spinner is removed; the tile keeps its faces, name and price and can still be tapped.
  if (engine::ui::Button* button = goodButtonOf(url)) button->removeChildByTag(kTagSpinner);
}
