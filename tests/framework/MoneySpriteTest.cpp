/*
 * Checks the chip picture and the price button, which both pick their image from a money type and
 * a picture number and may carry a price. Prices are built from JSON and freed early in some
 * tests, to show that the widgets hold copies. The clone test also fixes who owns the reference to
 * a cloned chip.
 */
#include <memory>

#include "engine/Label.h"
#include "framework/widgets/ButtonPrice.h"
#include "framework/widgets/MoneySprite.h"
#include "model/RoomConfig.h"

#include "SharedWidgetFixture.h"

namespace widgettest {
namespace {

// Fills the item through Deserialize, the way parsed JSON would, with status fixed at 1. The
// caller owns the result and may destroy it before the widgets.
std::unique_ptr<PriceItem> makePrice(int id, int price, const std::string& display) {
  Json::Value value(Json::objectValue);
  value["id"] = id;
  value["status"] = 1;
  value["price"] = price;
  value["display"] = display;
  auto item = std::make_unique<PriceItem>();
  item->Deserialize(value);
  return item;
}

class MoneySpriteTest : public SharedWidgetTest {};

TEST_F(MoneySpriteTest, PriceButtonShowsChipAndDisplayText) {
  auto item = makePrice(3, 5000, "5K");
  ButtonPrice* button = ButtonPrice::create(MONEY_TYPE_CHIP, item.get(), 2);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->getSpriteFrameName(), "btn_money.png");
  EXPECT_EQ(button->getMoneyImageName(), "chip_2.png");
  EXPECT_EQ(button->getMoneySpriteId(), 2);
  ASSERT_EQ(button->getChildrenCount(), 2u);
  auto* chip = dynamic_cast<engine::Sprite*>(button->getChildren()[0]);
  ASSERT_NE(chip, nullptr);
  EXPECT_EQ(chip->getSpriteFrameName(), "chip_2.png");
  EXPECT_EQ(chip->getPosition(), engine::Vec2(60, 72));
  auto* label = dynamic_cast<engine::Label*>(button->getChildren()[1]);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->getString(), "5K");
  EXPECT_EQ(label->getFontSize(), 32);
  EXPECT_EQ(label->getPosition(), engine::Vec2(60, 30));
  // A new button reports itself as not enabled before any call. The grey tint is checked only
  // after an explicit setIsEnable(false).
  EXPECT_FALSE(button->isEnable());
  button->setIsEnable(false);
  EXPECT_EQ(button->getColor(), engine::Color3B(166, 166, 166));
  button->setIsEnable(true);
  EXPECT_TRUE(button->isEnable());
  EXPECT_EQ(button->getColor(), engine::Color3B::white());
}

TEST_F(MoneySpriteTest, ChipPictureFollowsMoneyType) {
  struct Case {
    int moneyType;
    const char* picture;
  };
  // Only type 1 selects the zubo picture. Type 0 and the values 7 and -1, which fall outside the
  // two types, give the chip picture, so picture number 4 becomes zubo_4.png or chip_4.png.
  for (const Case& c :
       {Case{0, "chip_4.png"}, Case{1, "zubo_4.png"}, Case{7, "chip_4.png"}, Case{-1, "chip_4.png"}}) {
    SCOPED_TRACE(c.moneyType);
    MoneySprite* chip = MoneySprite::create(static_cast<MONEY_TYPE>(c.moneyType), 9, nullptr, 4);
    ASSERT_NE(chip, nullptr);
    EXPECT_EQ(chip->getSpriteFrameName(), c.picture);
    EXPECT_EQ(chip->getMoneyImageName(), c.picture);
    ButtonPrice* button = ButtonPrice::create(static_cast<MONEY_TYPE>(c.moneyType), nullptr, 4);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getMoneyImageName(), c.picture);
  }
}

TEST_F(MoneySpriteTest, MissingChipPictureGivesNull) {
  // No picture exists for number 42, so create returns null instead of a blank sprite, and callers
  // have to check. The missing price is not the cause: the test above creates both widgets without
  // one.
  EXPECT_EQ(MoneySprite::create(MONEY_TYPE_CHIP, 1, nullptr, 42), nullptr);
  EXPECT_EQ(ButtonPrice::create(MONEY_TYPE_ZUBO, nullptr, 42), nullptr);
}

TEST_F(MoneySpriteTest, WidgetsKeepTheirOwnCopyOfThePrice) {
  auto item = makePrice(5, 10000, "10K");
  ButtonPrice* button = ButtonPrice::create(MONEY_TYPE_ZUBO, item.get(), 1);
  MoneySprite* chip = MoneySprite::create(MONEY_TYPE_ZUBO, 77, item.get(), 1);
  item.reset();  // the game settings replaced their price list
  ASSERT_NE(button->getPriceItem(), nullptr);
  EXPECT_EQ(button->getPriceItem()->getId(), 5);
  EXPECT_EQ(button->getPriceItem()->getPrice(), 10000);
  EXPECT_EQ(button->getPriceItem()->getDisplay(), "10K");
  EXPECT_EQ(button->getPriceItem()->getStatus(), 1);
  ASSERT_NE(chip->getPriceItem(), nullptr);
  EXPECT_EQ(chip->getPriceItem()->getPrice(), 10000);
  EXPECT_EQ(chip->getPlayerId(), 77u);
}

TEST_F(MoneySpriteTest, CloneOutlivesTheChipItCameFrom) {
  auto item = makePrice(2, 500, "500");
  engine::Layer* board = runHost();
  // The player id is the largest unsigned 64-bit value, so any narrowing or signed conversion on
  // its way into the clone would show.
  MoneySprite* chip = MoneySprite::create(MONEY_TYPE_ZUBO, 18446744073709551615ull, item.get(), 3);
  chip->setScale(0.5f);
  board->addChild(chip);
  // Unlike create, createClone hands its caller a reference that must be released. That is why the
  // clone survives the pool being drained below.
  MoneySprite* clone = chip->createClone();
  ASSERT_NE(clone, nullptr);
  EXPECT_EQ(clone->getReferenceCount(), 1u);  // the caller's reference, nothing in the pool
  board->removeChild(chip);
  harness.step();  // the pool drains; the original is gone
  EXPECT_EQ(clone->getMoneyType(), MONEY_TYPE_ZUBO);
  EXPECT_EQ(clone->getMoneyImageName(), "zubo_3.png");
  EXPECT_EQ(clone->getPlayerId(), 18446744073709551615ull);
  EXPECT_FLOAT_EQ(clone->getScale(), 0.5f);
  ASSERT_NE(clone->getPriceItem(), nullptr);
  EXPECT_EQ(clone->getPriceItem()->getPrice(), 500);
  // Add first, release second: the board takes the count to 2 and the release brings it back to 1.
  // In the other order the count would reach 0 and the clone would be destroyed before the board
  // could hold it.
  board->addChild(clone);
  clone->release();
  EXPECT_EQ(clone->getReferenceCount(), 1u);  // now only the board holds it
}

}  // namespace
}  // namespace widgettest
