/*
 * Draws one betting square and keeps the chips laid on it, the player's own apart from everyone
 * else's. totalStake covers both lists and myStake the player's part, and the two labels show
 * these sums. The increase methods update list, sums and labels together. The methods that add or
 * remove whole lists touch the lists alone, so updateMoneyPrice must follow them before the sums
 * and labels match again. A win lights the square and may put a badge on the room, until
 * resetAllState brings back the resting look and empties the lists.
 */
#include "games/baucua/BauCuaItemSprite.h"

#include <algorithm>

#include "core/GameUtils.h"
#include "core/GlobalConstant.h"
#include "engine/Actions.h"
#include "engine/Ease.h"
#include "games/baucua/CommonConstant.h"
#include "games/cards/RoomNodes.h"
#include "model/RoomConfig.h"

namespace BauCua {

namespace {

// A missing chip, a missing price item and a price of zero or less all count as 0, so a negative
// price cannot turn into a huge unsigned stake.
uint64_t priceOf(const MoneySprite* chip) {
  const PriceItem* item = chip ? chip->getPriceItem() : nullptr;
  return item && item->getPrice() > 0 ? static_cast<uint64_t>(item->getPrice()) : 0;
}

uint64_t sumOf(const BauCuaItemSprite::Chips& chips) {
  uint64_t sum = 0;
  for (const auto& chip : chips) sum += priceOf(chip.get());
  return sum;
}

}  // namespace

BauCuaItemSprite* BauCuaItemSprite::create(BAU_CUA_ITEM face, engine::Node* room) {
  auto* square = createNode<BauCuaItemSprite>();
  if (square) square->build(face, room);
  return square;
}

void BauCuaItemSprite::build(BAU_CUA_ITEM itemFace, engine::Node* roomLayer) {
  face = itemFace;
  room = roomLayer;
  setSpriteFrame("square.png");
  const engine::Size size = getContentSize();
  const engine::Vec2 centre(size.width / 2, size.height / 2);

  engine::Sprite* decore = cards::spriteOrEmpty("square_decore.png");
  decore->setPosition(centre);
  addChild(decore);
  light = cards::spriteOrEmpty("rotate_light_yellow_small.png");
  light->setPosition(centre);
  light->setVisible(false);
  addChild(light);
  // The face is used directly as an index, so it must be one that listBauCuaItemName has an entry
  // for.
  engine::Sprite* picture = cards::spriteOrEmpty(CommonConstant::listBauCuaItemName[face]);
  picture->setPosition(centre);
  picture->setScale(0.7f);
  addChild(picture);

  totalLabel = engine::Label::createWithTTF("0", cards::kRoomFont, 26);
  totalLabel->setColor(engine::Color3B(255, 255, 0));
  totalLabel->setPosition(0.5f * size.width, 0.88f * size.height);
  addChild(totalLabel, 1, TAG_NO_TINT);
  myLabel = engine::Label::createWithTTF("0", cards::kRoomFont, 22);
  myLabel->setPosition(0.5f * size.width, 0.12f * size.height);
  addChild(myLabel, 1, TAG_NO_TINT);
}

void BauCuaItemSprite::writeLabels() {
  totalLabel->setString(GameUtils::convertMoneyToString(totalStake));
  myLabel->setString(GameUtils::convertMoneyToString(myStake));
}

// Returns a new list with the player's own chips first. The chips themselves are shared, not
// cloned.
BauCuaItemSprite::Chips BauCuaItemSprite::getListAllMoneySprites() const {
  Chips all = myChips;
  all.insert(all.end(), otherChips.begin(), otherChips.end());
  return all;
}

BauCuaItemSprite::Chips BauCuaItemSprite::getListAnotherMoneySprites(unsigned long long playerId) const {
  Chips theirs;
  for (const auto& chip : otherChips)
    if (chip->getPlayerId() == playerId) theirs.push_back(chip);
  return theirs;
}

// Gives one price per chip in list order, with 0 for a chip without a usable price, so positions
// match those in myChips.
std::vector<int32_t> BauCuaItemSprite::getMyChipPrices() const {
  std::vector<int32_t> prices;
  for (const auto& chip : myChips) prices.push_back(static_cast<int32_t>(priceOf(chip.get())));
  return prices;
}

void BauCuaItemSprite::increaseMyOrderPrice(MoneySprite* chip) {
  if (!chip) return;
  myStake += priceOf(chip);
  totalStake += priceOf(chip);
  myChips.emplace_back(chip);
  writeLabels();
}

void BauCuaItemSprite::increaseTotalOrderPrice(MoneySprite* chip) {
  if (!chip) return;
  totalStake += priceOf(chip);
  otherChips.emplace_back(chip);
  writeLabels();
}

void BauCuaItemSprite::resetMyOrderPrice() {
  // Takes only the player's part out of the total: 500 with 200 of their own leaves 300. The
  // comparison keeps the unsigned subtraction from wrapping round if the total is ever the
  // smaller. The chips are dropped from the list here but not removed from their parent node.
  totalStake = totalStake >= myStake ? totalStake - myStake : 0;
  myStake = 0;
  myChips.clear();
  writeLabels();
}

// Rebuilds both sums from the chips held now, whatever the stored values were.
void BauCuaItemSprite::updateMoneyPrice() {
  myStake = sumOf(myChips);
  totalStake = myStake + sumOf(otherChips);
  writeLabels();
}

void BauCuaItemSprite::removeListOtherMoneySprite(const Chips& chips) {
  for (const auto& chip : chips) {
    // Chips are matched by identity, not by price or player, so a clone of a held chip removes
    // nothing. Each passed chip removes at most one entry, and one that is not held is ignored.
    auto it = std::find_if(otherChips.begin(), otherChips.end(),
                           [&](const engine::RefPtr<MoneySprite>& held) { return held.get() == chip.get(); });
    if (it != otherChips.end()) otherChips.erase(it);
  }
}

void BauCuaItemSprite::addMoneyToListMyMoneySprite(const Chips& chips) {
  myChips.insert(myChips.end(), chips.begin(), chips.end());
}

void BauCuaItemSprite::addMoneyToListOtherMoneySprite(const Chips& chips) {
  otherChips.insert(otherChips.end(), chips.begin(), chips.end());
}

BauCuaItemSprite::Chips BauCuaItemSprite::clones(const Chips& chips, int n) {
  Chips copies;
  // Limits n to 0 to MAX_COPIES, so a negative count gives an empty list. Copies of one chip stand
  // together: chips A and B with n = 2 give A, A, B, B. They join neither the square's lists nor
  // its stakes.
  n = std::min(std::max(n, 0), MAX_COPIES);
  for (const auto& chip : chips) {
    for (int k = 0; k < n; ++k) {
      MoneySprite* copy = chip->createClone();
      if (!copy) continue;
      copies.emplace_back(copy);
      copy->release();  // the clone came retained once; the list holds it now
    }
  }
  return copies;
}

BauCuaItemSprite::Chips BauCuaItemSprite::getCloneListMyMoneySprites(int n) const {
  return clones(myChips, n);
}

BauCuaItemSprite::Chips BauCuaItemSprite::getCloneListOtherMoneySprites(int n) const {
  return clones(otherChips, n);
}

// Picks a point from 10 to 90 percent of the width and 30 to 70 percent of the height, between the
// label centres at 12 and 88 percent. On a square of 200 by 100, x runs from 20 to 180 and y from
// 30 to 70. The result is in world space, so it has to be converted for the node that will hold
// the chip.
engine::Vec2 BauCuaItemSprite::getRandomMoneyWorldSpacePos() const {
  const engine::Size size = getContentSize();
  const float x = static_cast<float>(GameUtils::getRandomNumber(10, 90)) / 100.f * size.width;
  const float y = static_cast<float>(GameUtils::getRandomNumber(30, 70)) / 100.f * size.height;
  return convertToWorldSpace(engine::Vec2(x, y));
}

void BauCuaItemSprite::setVisibleForMyPriceLabel(bool visible) {
  myLabel->setVisible(visible);
}

void BauCuaItemSprite::showWinEffect(int count) {
  // Stops the earlier rotation first, since a second call would otherwise add another and turn the
  // light faster.
  light->stopAllActions();
  light->setVisible(true);
  light->runAction(engine::RepeatForever::create(engine::RotateBy::create(5.f, 360.f)));
  setSpriteFrame("square_win.png");
  // A single hit shows only the light and the win frame, and hides a badge left from an earlier
  // call.
  if (count < 2) {
    if (badge) badge->setVisible(false);
    return;
  }
  const float scale = GlobalConstant::ABSOLUTE_CONTENT_SCALE;
  // The badge is made once and then reused. As a child of the room it needs the square's centre in
  // room space, worked out only here, so it would not follow a square that moved later. Without a
  // room there is no badge.
  if (!badge && room) {
    badge = cards::spriteOrEmpty("win_x2.png");
    const engine::Size size = getContentSize();
    badge->setPosition(
        room->convertToNodeSpace(convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2))));
    room->addChild(badge, 3);
  }
  if (!badge) return;
  badge->setSpriteFrame(count >= 3 ? "win_x3.png" : "win_x2.png");
  badge->stopAllActions();
  // A reused badge still has the values of its last run, so the start is set again: transparent
  // and at scale 2, from where it fades in and shrinks to its final scale in 0.3 seconds.
  badge->setOpacity(0);
  badge->setScale(2.f);
  badge->setVisible(true);
  badge->runAction(
      engine::Spawn::create(engine::FadeIn::create(0.3f),
                            engine::EaseElasticIn::create(engine::ScaleTo::create(0.3f, scale), 4.f)));
}

void BauCuaItemSprite::resetAllState() {
  light->stopAllActions();
  light->setVisible(false);
  setSpriteFrame("square.png");
  // The badge is hidden rather than removed, so that the next win can use it again.
  if (badge) {
    badge->stopAllActions();
    badge->setVisible(false);
  }
  totalStake = 0;
  myStake = 0;
  myChips.clear();
  otherChips.clear();
  writeLabels();
}

}  // namespace BauCua
