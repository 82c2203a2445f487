// The layout of the Tài Xỉu table: the dimmed screen, the two half tables with their
// words, totals, counts and bet buttons, the dealer, the status, the close button, the inner
// icon, the withdraw and double buttons, my avatar widget and the row of price buttons.
#include <algorithm>

#include "core/GameUtils.h"
#include "core/GlobalConstant.h"
#include "engine/Director.h"
#include "engine/LayerColor.h"
#include "framework/widgets/ButtonPrice.h"
#include "framework/widgets/ButtonSprite.h"
#include "framework/widgets/WidgetStyle.h"
#include "games/taixiu/TaiXiuGameLayer.h"
#include "games/taixiu/TaiXiuGamePlay.h"
#include "games/taixiu/TaiXiuIconSprite.h"
#include "games/taixiu/TaiXiuNodes.h"
#include "games/taixiu/TaiXiuPlayerInfoSprite.h"
#include "model/RoomConfig.h"

namespace {

const engine::Color3B kTaiRed(255, 0, 0);
const engine::Color3B kTaiBetColour(255, 255, 0);
const engine::Color3B kXiuBetColour(0, 0, 0);

// The scaled size of a node (its box in the parent's space).
engine::Size boxSize(const engine::Node* node) {
  return node->getBoundingBox().size;
}

// A label that keeps its colour when the button it sits on is tinted.
engine::Label* untintedLabel(const std::string& text, float size) {
  engine::Label* label = engine::Label::createWithTTF(text, widgets::kTtfFont, size);
  label->setTag(TAG_NO_TINT);
  return label;
}

}  // namespace

// Builds one half and stores its parts in the members of that side; the caller anchors it and adds
// it to the layer. The x fractions are mirrored by hand: TÀI hangs by its right edge with the word
// at 0.6, XỈU by its left edge with the word at 0.4, so both words lie 0.4 of a width from the
// seam.
engine::Sprite* TaiXiuGameLayer::createHalfTable(int side) {
  const bool tai = side == TAI_XIU_PORT_TAI;
  engine::Sprite* half = taixiu::spriteOrEmpty("taixiu_half_table.png");
  half->setScale(GlobalConstant::ABSOLUTE_CONTENT_SCALE);
  const engine::Size size = half->getContentSize();
  const float x = (tai ? 0.6f : 0.4f) * size.width;

  engine::Sprite* light = taixiu::spriteOrEmpty("rotate_light_yellow_small.png");
  light->setPosition(x, 0.53f * size.height);
  light->setVisible(false);
  half->addChild(light);
  // The index is the side itself, which getSideLight relies on. The light is added before the
  // word, so it turns behind it.
  lights[side] = light;

  engine::Label* word = engine::Label::createWithTTF(tai ? "TÀI" : "XỈU", widgets::kTtfFont, 100);
  if (tai) word->setTextColor(widgets::opaque(kTaiRed));
  word->setPosition(x, 0.53f * size.height);
  half->addChild(word);

  engine::Label* total = engine::Label::createWithTTF("0", widgets::kTtfFont, 42);
  total->setPosition(x, 0.7f * size.height);
  half->addChild(total);

  engine::Label* range = engine::Label::createWithTTF(tai ? "(11 - 18)" : "(3 - 10)", widgets::kTtfFont, 24);
  range->setPosition(x, 0.38f * size.height);
  half->addChild(range);

  engine::Sprite* button = taixiu::spriteOrEmpty(tai ? "btn_money_tai.png" : "btn_money_xiu.png");
  button->setPosition(x, 0.29f * size.height);
  half->addChild(button);
  const engine::Size buttonSize = button->getContentSize();
  engine::Sprite* plus = taixiu::spriteOrEmpty("btn_plus_taixiu.png");
  plus->setPosition(0.85f * buttonSize.width, 0.55f * buttonSize.height);
  button->addChild(plus);
  engine::Label* myBet = untintedLabel("0", 24);
  myBet->setTextColor(widgets::opaque(tai ? kTaiBetColour : kXiuBetColour));
  // Anchored at its left edge, the amount grows to the right as digits are added, and its start
  // stays put.
  myBet->setAnchorPoint(engine::Vec2(0.f, 0.5f));
  myBet->setPosition(0.1f * buttonSize.width, 0.6f * buttonSize.height);
  button->addChild(myBet);

  engine::Sprite* users = taixiu::spriteOrEmpty("taixiu_users.png");
  const float usersX = (tai ? 0.35f : 0.65f) * size.width;
  users->setPosition(usersX, 0.53f * size.height);
  half->addChild(users);
  engine::Label* players = engine::Label::createWithTTF("0", widgets::kTtfFont, 24);
  players->setPosition(usersX, 0.46f * size.height);
  half->addChild(players);

  (tai ? taiWord : xiuWord) = word;
  (tai ? taiTotal : xiuTotal) = total;
  (tai ? taiButton : xiuButton) = button;
  (tai ? taiMyBet : xiuMyBet) = myBet;
  (tai ? taiPlayers : xiuPlayers) = players;
  return half;
}

// The halves come first because the dealer, status, close button and inner icon are placed from
// the seam and the half's scaled size. False means a button or the avatar widget could not be
// made; nodes added before that point stay on the layer, and members further down are not set by
// this call.
bool TaiXiuGameLayer::createGui() {
  engine::Director* director = engine::Director::getInstance();
  const engine::Size visible = director->getVisibleSize();
  const engine::Vec2 origin = director->getVisibleOrigin();
  // A square with the longer screen side covers the screen whether it is wide or tall.
  const float side = std::max(visible.width, visible.height);
  engine::LayerColor* dim = engine::LayerColor::create(engine::Color4B(0, 0, 0, 230), side, side);
  dim->setPosition(origin);
  addChild(dim, Z_BACKGROUND);

  // The halves meet at 0.48 of the width: TÀI on the left, XỈU mirrored on the right.
  const engine::Vec2 seam(origin.x + 0.48f * visible.width, origin.y + 0.55f * visible.height);
  taiHalf = createHalfTable(TAI_XIU_PORT_TAI);
  taiHalf->setAnchorPoint(engine::Vec2(1.f, 0.5f));
  taiHalf->setPosition(seam);
  addChild(taiHalf);
  xiuHalf = createHalfTable(TAI_XIU_PORT_XIU);
  xiuHalf->setFlippedX(true);
  xiuHalf->setAnchorPoint(engine::Vec2(0.f, 0.5f));
  xiuHalf->setPosition(seam);
  addChild(xiuHalf);
  const engine::Size half = boxSize(xiuHalf);
  // The halves are anchored at mid-height, so half the scaled height below the seam is their lower
  // edge. With a height of 400 the edge is 200 below the seam, and the dealer at 0.87 stands 348
  // above the edge, or 148 above the seam.
  const float halfBottom = seam.y - half.height / 2;

  dealer = taixiu::spriteOrEmpty("girl_dealer.png");
  dealer->setPosition(seam.x, halfBottom + 0.87f * half.height);
  addChild(dealer);

  statusLabel = engine::Label::createWithTTF(kChooseSideText, widgets::kTtfFont, 30);
  statusLabel->setPosition(seam.x, halfBottom + 0.17f * half.height);
  addChild(statusLabel);

  closeButton = taixiu::spriteOrEmpty("taixiu_close.png");
  closeButton->setName(kCloseButtonName);
  closeButton->setPosition(seam.x + half.width, seam.y + half.height / 2);
  addChild(closeButton, 1);

  innerIcon = TaiXiuIconSprite::create(taixiu::stillHeld(record));
  // Scaled before it is placed, since its box width is used to set its left edge against the
  // table's right edge.
  innerIcon->setScale(GlobalConstant::ABSOLUTE_CONTENT_SCALE);
  innerIcon->setPosition(seam.x + half.width + boxSize(innerIcon).width / 2, seam.y);
  addChild(innerIcon, Z_INNER_ICON);

  withdrawButton = ButtonSprite::create("btn_datlai.png", "Đặt Lại");
  doubleButton = ButtonSprite::create("btn_gapdoi.png", "Gấp Đôi");
  if (!withdrawButton || !doubleButton) return false;
  // The buttons stack upward from the bottom right corner, withdraw below double, with gaps of 10.
  // For two buttons 60 high the centres are 40 and 110 above the origin. Each is scaled before its
  // box is measured, and both start hidden.
  float stackTop = origin.y + 10;
  for (ButtonSprite* button : {withdrawButton, doubleButton}) {
    button->setScale(GlobalConstant::CONTENT_SCALE);
    button->setIsEnable(true);
    button->setVisible(false);
    const engine::Size size = boxSize(button);
    button->setPosition(origin.x + visible.width - 10 - size.width / 2, stackTop + size.height / 2);
    stackTop += size.height + 10;
    addChild(button, 1);
  }

  playerInfo = TaiXiuPlayerInfoSprite::create(MONEY_TYPE_ZUBO);
  if (!playerInfo) return false;
  addChild(playerInfo, 1);
  return true;
}

// Makes a button for each price item whose status is 1 and leaves the placing to
// placePriceButtons. It appends to priceButtons without clearing it, so the list should be empty
// beforehand. Without a record no button is made.
void TaiXiuGameLayer::createButtonBettingPrices() {
  TaiXiuGamePlay* shown = taixiu::stillHeld(record);
  if (shown == nullptr) return;
  const std::vector<PriceItem*>& items = shown->getListPrices();
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i] == nullptr || items[i]->getStatus() != 1) continue;
    // The number passed on is the item's position in the record's full list. Statuses 1, 0, 1 give
    // buttons numbered 0 and 2, which sit at positions 0 and 1 in priceButtons.
    ButtonPrice* button = ButtonPrice::create(MONEY_TYPE_ZUBO, items[i], static_cast<int>(i));
    if (!button) continue;
    button->setIsEnable(true);
    priceButtons.push_back(button);
    addChild(button, 1);
  }
  // selectedPriceIndex is compared with the position in priceButtons, not with the number the
  // button was created with.
  for (size_t i = 0; i < priceButtons.size(); ++i)
    priceButtons[i]->setOpacity(static_cast<int>(i) == selectedPriceIndex ? 255 : 70);
}

// One row centred on the seam, 10 apart, halfway between the screen's bottom and the bar.
void TaiXiuGameLayer::placePriceButtons() {
  // Besides saving work, this guard keeps the unsigned size() - 1 below from wrapping to a huge
  // width.
  if (priceButtons.empty()) return;
  const engine::Vec2 origin = engine::Director::getInstance()->getVisibleOrigin();
  // Gaps are counted first, then the scaled widths. Three buttons 100 wide make 320, so the row
  // starts 160 left of the seam with centres at -110, 0 and 110.
  float width = 10.f * static_cast<float>(priceButtons.size() - 1);
  for (ButtonPrice* button : priceButtons) width += boxSize(button).width;
  // Reads the history bar's box, so createBulletBar has to run before this.
  const float y = (origin.y + historyBar->getBoundingBox().getMinY()) / 2;
  float x = taiHalf->getPositionX() - width / 2;
  for (ButtonPrice* button : priceButtons) {
    const float w = boxSize(button).width;
    button->setPosition(x + w / 2, y);
    x += w + 10.f;
  }
}

// A node's position is given in its parent's space, so the parent converts it to world space. The
// payout uses the result both as the start of the dealer's chips and as the target of lost ones.
engine::Vec2 TaiXiuGameLayer::getDealerPosition() const {
  return dealer->getParent() ? dealer->getParent()->convertToWorldSpace(dealer->getPosition())
                             : dealer->getPosition();
}
