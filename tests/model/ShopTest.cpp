/*
 * Reads the shop, cash-out, exchange and leaderboard models from JSON and checks their fields,
 * defaults and nested lists. One large catalogue fixture serves both the field checks and the
 * lifetime checks. Several entries leave fields out, which shows the usual defaults: -1 for ids,
 * statuses and types, and 0 for amounts. The catalogue's age is measured with the wall clock, so
 * its tests run on a fixture that pins that clock before anything is read.
 */
#include <gtest/gtest.h>

#include "ModelTestUtil.h"
#include "engine/Clock.h"
#include "model/CashOut.h"
#include "model/Exchange.h"
#include "model/LeaderBoard.h"
#include "model/ShoppingConfig.h"

namespace {

using modeltest::parseOrDie;

// The start value is arbitrary, but it has to be set before a read, because the lifetime counts
// from there. The reset keeps the pinned time out of other tests.
class ShopTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::WallClock::setNowForTesting(1000000); }
  void TearDown() override { engine::WallClock::reset(); }
};

// The gaps are deliberate inputs: the second provider has no status, the SMS group has no id, and
// the in-app packages cover status 1, -1, missing and 0.
const char* const kCatalogue = R"({
  "scheduleTime": 60,
  "prepaidCard": {"id": 1, "status": 1, "platform": 2, "version": "v", "isDefault": true, "displayName": "Thẻ cào",
    "listPackages": [{"id": 3, "status": 1, "price": 10000, "displayPrice": "10K", "moneyType": 1,
      "amount": 5000000000, "displayTitle": "5 tỷ", "saleOff": 20, "displaySaleOff": "+20%"}],
    "listProviders": [{"provider": 0, "status": 1, "isDefault": true, "imageName": "vt.png", "providerName": "Viettel"},
      {"provider": 2}]},
  "sms": {"status": 0, "listPackages": [{"id": 9, "displayPrice": "15K", "imageName": "sms.png",
    "listSyntaxs": [{"number": "8785", "command": "NAP 1"}]}]},
  "inApp": {"status": 1, "listPackages": [{"status": 1, "packageName": "pkg.a", "amount": 7},
    {"status": -1, "packageName": "pkg.hidden"}, {"packageName": "pkg.nostatus"}, {"status": 0, "packageName": "pkg.b"}]}
})";

TEST_F(ShopTest, ReadsTheCatalogue) {
  bool ok = false;
  auto shop = modeltest::read<ShoppingConfig>(kCatalogue, &ok);
  // Later checks dereference what was read, so a failed read ends the test here.
  ASSERT_TRUE(ok);
  PrepaidCard* card = shop->getPrepaidCard();
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->getId(), 1);
  EXPECT_EQ(card->getPlatform(), 2);
  EXPECT_EQ(card->getVersion(), "v");
  EXPECT_TRUE(card->isDefault());
  EXPECT_EQ(card->getDisplayName(), "Thẻ cào");
  ASSERT_EQ(card->getListPackages().size(), 1u);
  PrepaidCardItem* item = card->getListPackages()[0];
  EXPECT_EQ(item->getPrice(), 10000);
  // 5000000000 doesn't fit in 32 bits, so this also guards the width of the amount.
  EXPECT_EQ(item->getAmount(), 5000000000u);
  EXPECT_EQ(item->getMoneyType(), 1);
  EXPECT_EQ(item->getDisplayTitle(), "5 tỷ");
  EXPECT_EQ(item->getSaleOff(), 20);
  EXPECT_EQ(item->getDisplaySaleOff(), "+20%");
  ASSERT_EQ(card->getListCardProviders().size(), 2u);
  EXPECT_EQ(card->getListCardProviders()[0]->getProviderName(), "Viettel");
  EXPECT_TRUE(card->getListCardProviders()[0]->isDefault());
  EXPECT_EQ(card->getListCardProviders()[1]->getProvider(), 2);
  // A missing status reads as -1, not 0, which matters because 0 still counts as available for
  // in-app items.
  EXPECT_EQ(card->getListCardProviders()[1]->getStatus(), -1);

  SMS* sms = shop->getSMS();
  ASSERT_NE(sms, nullptr);
  EXPECT_EQ(sms->getStatus(), 0);
  EXPECT_EQ(sms->getId(), -1);
  ASSERT_EQ(sms->getListSMSItems().size(), 1u);
  SMSItem* smsItem = sms->getListSMSItems()[0];
  EXPECT_EQ(smsItem->getDisplayPrice(), "15K");
  EXPECT_EQ(smsItem->getStatus(), -1);
  EXPECT_EQ(smsItem->getMoneyType(), -1);
  EXPECT_EQ(smsItem->getImageName(), "sms.png");
  ASSERT_EQ(smsItem->getListSyntaxs().size(), 1u);
  EXPECT_EQ(smsItem->getListSyntaxs()[0]->getCommand(), "NAP 1");

  InApp* inApp = shop->getInApp();
  ASSERT_NE(inApp, nullptr);
  // Counts pkg.a with status 1 and pkg.b with status 0. The explicit -1 and the missing status,
  // which also reads as -1, are left out.
  EXPECT_EQ(inApp->getTotalAvailableItem(), 2);
  // The query holds the names of the available packages only, in catalogue order.
  Json::Value expected = parseOrDie(R"({"listPackages": ["pkg.a", "pkg.b"]})");
  EXPECT_EQ(parseOrDie(inApp->getJsonListAvailablePackages()), expected);
  InAppItem* first = inApp->getListInAppItems()[0];
  // The local price is not taken from the JSON; it stays empty until it is set from outside.
  EXPECT_EQ(first->getLocalPrice(), "");
  first->setLocalPrice("22.000 ₫");
  EXPECT_EQ(first->getLocalPrice(), "22.000 ₫");
}

TEST_F(ShopTest, NothingOfferedGivesANullList) {
  auto inApp = modeltest::read<InApp>(R"({"listPackages": [{"status": -1, "packageName": "x"}, {}]})");
  EXPECT_EQ(inApp->getTotalAvailableItem(), 0);
  const Json::Value query = parseOrDie(inApp->getJsonListAvailablePackages());
  ASSERT_TRUE(query.isMember("listPackages"));
  // With nothing on offer the member is still present but holds null, not an empty array, so a
  // consumer must accept both forms.
  EXPECT_TRUE(query["listPackages"].isNull());
}

TEST_F(ShopTest, EmptyCatalogueAndLifetime) {
  auto shop = modeltest::read<ShoppingConfig>("{}");
  EXPECT_EQ(shop->getPrepaidCard(), nullptr);
  EXPECT_EQ(shop->getSMS(), nullptr);
  EXPECT_EQ(shop->getInApp(), nullptr);
  // Without a scheduleTime the catalogue lasts 300 seconds: fresh at 299, stale at exactly 300.
  engine::WallClock::advanceForTesting(299);
  EXPECT_FALSE(shop->isOutOfDate());
  engine::WallClock::advanceForTesting(1);
  EXPECT_TRUE(shop->isOutOfDate()) << "300 s by default";

  // This catalogue sets scheduleTime to 60. Its age starts at its own read, so the 300 seconds
  // already passed don't count, and it turns stale at 60.
  auto timed = modeltest::read<ShoppingConfig>(kCatalogue);
  engine::WallClock::advanceForTesting(59);
  EXPECT_FALSE(timed->isOutOfDate());
  engine::WallClock::advanceForTesting(1);
  EXPECT_TRUE(timed->isOutOfDate());
  // An explicit null group behaves like a missing one and creates no object.
  auto nulls = modeltest::read<ShoppingConfig>(R"({"prepaidCard": null, "sms": null, "inApp": null})");
  EXPECT_EQ(nulls->getInApp(), nullptr);
}

TEST_F(ShopTest, ClockSetBackCountsAsOutOfDate) {
  auto shop = modeltest::read<ShoppingConfig>("{}");
  // The age would be -10 seconds here. Treating that as stale avoids keeping a catalogue for too
  // long after the clock is set back.
  engine::WallClock::advanceForTesting(-10);
  EXPECT_TRUE(shop->isOutOfDate());
}

// Groups are read in order and the read stops at the first bad one. The card group before it is
// kept, the SMS object exists although its array input was refused, and the in-app group is never
// created even though its input was valid.
TEST_F(ShopTest, GroupOfWrongTypeFails) {
  bool ok = true;
  auto shop =
      modeltest::read<ShoppingConfig>(R"({"prepaidCard": {"status": 1}, "sms": [1], "inApp": {}})", &ok);
  EXPECT_FALSE(ok);
  ASSERT_NE(shop->getPrepaidCard(), nullptr);
  EXPECT_NE(shop->getSMS(), nullptr) << "the half-read group stays owned";
  EXPECT_EQ(shop->getInApp(), nullptr);
}

TEST(CashOutTest, ReadsCardsAndGoods) {
  auto cards = modeltest::read<CashOutCard>(R"({"status": 1, "isDefault": true, "listPackages": [
      {"id": 4, "status": 1, "requireMoney": 4294967296, "displayMoney": "50K", "moneyType": 1, "imageLink": "l"}],
      "listProviders": [{"provider": 1, "providerName": "Vina"}]})");
  EXPECT_TRUE(cards->isDefault());
  ASSERT_EQ(cards->getListPackages().size(), 1u);
  // 4294967296 is 2^32, so the card price must be kept in 64 bits.
  EXPECT_EQ(cards->getListPackages()[0]->getRequireMoney(), 4294967296u);
  EXPECT_EQ(cards->getListPackages()[0]->getDisplayMoney(), "50K");
  EXPECT_EQ(cards->getListCardProviders()[0]->getProviderName(), "Vina");

  auto goods = modeltest::read<CashOutGood>(R"({"listPackages": [
      {"id": 1, "requireMoney": 4294967296, "goodName": "Điện thoại", "moneyType": 1, "imageLink": "http://x/p.png"},
      {"id": 2, "requireMoney": 4294967301}, {"id": 3}]})");
  ASSERT_EQ(goods->getListItems().size(), 3u);
  // Goods store the price in 32 bits, unlike cards: 2^32 becomes 0, and 4294967301, which is 2^32
  // + 5, becomes 5.
  EXPECT_EQ(goods->getListItems()[0]->getRequireMoney(), 0u) << "low 32 bits";
  EXPECT_EQ(goods->getListItems()[0]->getGoodName(), "Điện thoại");
  EXPECT_EQ(goods->getListItems()[1]->getRequireMoney(), 5u);
  EXPECT_EQ(goods->getListItems()[2]->getMoneyType(), -1);
  EXPECT_EQ(goods->getStatus(), -1);
}

TEST(ExchangeTest, ReadsItems) {
  auto exchange =
      modeltest::read<Exchange>(R"({"status": 1, "listPackages": [{"id": 2, "status": 1, "fromType": 1,
      "fromAmount": 10, "displayFromAmount": "10", "toType": 0, "toAmount": 10000000000, "displayToAmount": "10 B",
      "saleOff": 5, "displaySaleOff": "5%", "imageName": "ex.png"}, {}]})");
  ASSERT_EQ(exchange->getListExchangeItems().size(), 2u);
  ExchangeItem* item = exchange->getListExchangeItems()[0];
  EXPECT_EQ(item->getFromType(), 1);
  EXPECT_EQ(item->getToType(), 0);
  // Both kinds of amount in an exchange may be large; 10000000000 is beyond 32 bits.
  EXPECT_EQ(item->getToAmount(), 10000000000u);
  EXPECT_EQ(item->getDisplayToAmount(), "10 B");
  EXPECT_EQ(item->getImageName(), "ex.png");
  // An empty object still produces an item, so the list length matches the input. Its type is -1,
  // which can't be confused with the valid type 0 used above.
  ExchangeItem* blank = exchange->getListExchangeItems()[1];
  EXPECT_EQ(blank->getId(), -1);
  EXPECT_EQ(blank->getFromType(), -1);
  EXPECT_EQ(blank->getFromAmount(), 0u);
}

TEST(LeaderBoardTest, ReadsEntriesInRankOrder) {
  auto board = modeltest::read<LeaderBoard>(R"({"leaderBoardType": 2, "listTopItems": [
      {"playerName": "An", "avatarId": 3, "level": 9, "amount": "1,000", "itemName": "x", "time": "t"},
      {"playerName": "Bình"}]})");
  EXPECT_EQ(board->getLeaderBoardType(), 2);
  ASSERT_EQ(board->getListItems().size(), 2u);
  // Amounts arrive as ready-made display text here, so the separator is kept and nothing is
  // parsed.
  EXPECT_EQ(board->getListItems()[0]->getAmount(), "1,000");
  EXPECT_EQ(board->getListItems()[0]->getAvatarId(), 3);
  EXPECT_EQ(board->getListItems()[1]->getPlayerName(), "Bình");
  EXPECT_EQ(board->getListItems()[1]->getLevel(), 0);
  // A null list gives an empty board, and the missing type reads as -1.
  auto empty = modeltest::read<LeaderBoard>(R"({"listTopItems": null})");
  EXPECT_EQ(empty->getLeaderBoardType(), -1);
  EXPECT_TRUE(empty->getListItems().empty());
}

}  // namespace
