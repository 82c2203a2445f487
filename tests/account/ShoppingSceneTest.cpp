// The shop: its tabs, the prepaid-card panel, the SMS panel and the store's packages.
#include <gmock/gmock.h>

#include "account/AccountFixture.h"
#include "account/ShopCatalogue.h"
#include "account/ShoppingScene.h"
#include "core/GameEventId.h"
#include "core/JsonRead.h"
#include "engine/AudioEngine.h"
#include "engine/Button.h"
#include "framework/widgets/SendSMSLayer.h"

namespace accounttest {
namespace {

using testing::ElementsAre;

class ShoppingSceneTest : public AccountTest {
 protected:
  // The scene must be running before the event goes out, because the shop gets its catalogue from
  // the event and not from createScene(). The login state is set up first for the same reason of
  // order.
  ShoppingScene* openShop(const std::string& catalogueJson) {
    holdLoginState();
    run(ShoppingScene::createScene(GAME_TYPE_TIEN_LEN_MIEN_NAM));
    send(GAME_EVENT_SHOPPING_INFO, catalogueJson);
    return screenAs<ShoppingScene>();
  }
  // Types within an editing session that is ended with return. The serial test depends on this
  // route to see the outer spaces trimmed.
  void type(engine::ui::EditBox* box, const std::string& text) {
    box->beginEditing();
    box->typeText(text);
    box->pressReturn();
  }
};

TEST_F(ShoppingSceneTest, TabsComeInAppSmsPrepaidAndTheLastDefaultWins) {
  // Prepaid and SMS are both marked as default. The tabs run in-app, SMS, prepaid although the
  // JSON holds prepaidCard first, so the last default in tab order is prepaid, and that is the one
  // selected.
  ShoppingScene* shop =
      openShop(catalogue(group(1, true, "Thẻ cào", kPrepaidPackages, kThreeProviders),
                         group(1, true, "SMS", kSmsPackages), group(1, false, "Store", kInAppPackages)));
  ASSERT_NE(shop, nullptr);
  ASSERT_EQ(shop->getTabs().size(), 3u);
  EXPECT_EQ(shop->getTabs()[0], shop->getInAppTab());
  EXPECT_EQ(shop->getTabs()[1], shop->getSmsTab());
  EXPECT_EQ(shop->getTabs()[2], shop->getPrepaidCardTab());
  // Index 0 has the greater x, so the first tab stands to the right of the second.
  EXPECT_GT(shop->getInAppTab()->getPositionX(), shop->getSmsTab()->getPositionX());
  EXPECT_EQ(shop->getSelectedTab(), shop->getPrepaidCardTab());
  EXPECT_TRUE(shop->getPrepaidCardPanel()->isVisible());
  EXPECT_FALSE(shop->getSmsPanel()->isVisible());
  // Selected without the player: no sound.
  EXPECT_TRUE(soundsPlayed().empty());
}

TEST_F(ShoppingSceneTest, ARepeatedCatalogueRebuildsTheTabsInsteadOfAddingMore) {
  // The empty in-app argument leaves that key out, hence two tabs and not three.
  const std::string json = catalogue(group(1, true, "Thẻ cào", kPrepaidPackages, kThreeProviders),
                                     group(1, false, "SMS", kSmsPackages), "");
  ShoppingScene* shop = openShop(json);
  send(GAME_EVENT_SHOPPING_INFO, json);
  EXPECT_EQ(shop->getTabs().size(), 2u);
  EXPECT_EQ(shop->getProviderPages()->getPageCount(), 3u);
  // Of the three SMS packages the one with status -1 gets no picture. Pictures added to the old
  // ones instead of replacing them would make four here.
  EXPECT_EQ(shop->getSmsPictures().size(), 2u);
  size_t visibleTabs = 0;
  // The tab list alone could be right while old buttons still took touches, so the touch list is
  // counted too. Tabs are recognised there by their two picture names.
  for (engine::Node* node : shop->getTouchList().nodes())
    visibleTabs += node->getName() == "btn_title_blue.png" || node->getName() == "btn_title_orange.png";
  EXPECT_EQ(visibleTabs, 2u);
}

TEST_F(ShoppingSceneTest, ProviderPagesOpenOnTheDefaultAndTheArrowsWrapAround) {
  ShoppingScene* shop =
      openShop(catalogue(group(1, true, "Thẻ cào", kPrepaidPackages, kThreeProviders), "", ""));
  engine::ui::PageView* pages = shop->getProviderPages();
  ASSERT_EQ(pages->getPageCount(), 3u);
  // kThreeProviders marks the second provider as default, so the view opens on index 1. The taps
  // then go 1 to 2, 2 round to 0, and back from 0 round to 2.
  EXPECT_EQ(pages->getCurrentPageIndex(), 1);
  tapNode(shop->getNextArrow());
  EXPECT_EQ(pages->getCurrentPageIndex(), 2);
  tapNode(shop->getNextArrow());
  EXPECT_EQ(pages->getCurrentPageIndex(), 0);
  tapNode(shop->getPreviousArrow());
  EXPECT_EQ(pages->getCurrentPageIndex(), 2);
  // One sound for each of the three taps, and none for opening on the default page.
  EXPECT_THAT(soundsPlayed(), ElementsAre("sfx_select.mp3", "sfx_select.mp3", "sfx_select.mp3"));
}

TEST_F(ShoppingSceneTest, SubmittingACardSendsTheNetworkOfThePageShownWithSerialAndCode) {
  ShoppingScene* shop =
      openShop(catalogue(group(1, true, "Thẻ cào", kPrepaidPackages, kThreeProviders), "", ""));
  tapNode(shop->getNextArrow());  // Mobi
  type(shop->getSerialBox(), "  123456789 ");
  // The spaces are gone from the box itself, not only from what is sent later.
  EXPECT_EQ(shop->getSerialBox()->getText(), "123456789");
  // A serial without a code sends nothing and says nothing.
  tapNode(shop->getSubmitButton());
  EXPECT_TRUE(commands("zone.submitPrepaidCard").empty());
  EXPECT_EQ(popupMessage(), "");
  type(shop->getCodeBox(), "987654321");
  tapNode(shop->getSubmitButton());
  Json::Value expected;
  // The default page 1 and one tap on the arrow lead to page 2, whose provider number in
  // kThreeProviders is 2 as well.
  expected["provider"] = 2;
  expected["serial"] = "123456789";
  expected["code"] = "987654321";
  EXPECT_EQ(sentJson("zone.submitPrepaidCard"), expected);
  EXPECT_TRUE(hasLoadingIndicator());
  // Card codes and serials never reach the log.
  EXPECT_FALSE(harness.logContains("987654321"));
  EXPECT_FALSE(harness.logContains("123456789"));
  // The answer is the server's text in the info popup.
  send(GAME_EVENT_SHOPPING_FAIL, "Thẻ không hợp lệ");
  EXPECT_EQ(popupTitle(), "Thông báo");
  EXPECT_EQ(popupMessage(), "Thẻ không hợp lệ");
  send(GAME_EVENT_SHOPPING_SUCCESS, "Nạp thẻ thành công");
  EXPECT_EQ(popupMessage(), "Nạp thẻ thành công");
}

TEST_F(ShoppingSceneTest, ProvidersNoneOfWhichIsActiveLeaveOnlyThePackages) {
  // One provider has status 0 and the other -1. The loop's second value is empty, so group()
  // leaves listProviders out. Both catalogues must give the same panel.
  const std::string off =
      R"({"provider":0,"status":0,"imageName":"viettelCard.png"},{"provider":1,"status":-1})";
  for (const std::string& providers : {std::string(off), std::string()}) {
    ShoppingScene* shop = openShop(catalogue(group(1, true, "Thẻ cào", kPrepaidPackages, providers), "", ""));
    EXPECT_EQ(shop->getProviderPages()->getPageCount(), 0u);
    EXPECT_FALSE(shop->getSubmitButton()->isVisible());
    EXPECT_FALSE(shop->getNextArrow()->isVisible());
    EXPECT_FALSE(shop->getSerialBox()->isVisible());
    // The package table does not depend on the providers: both packages have status 1 and keep
    // their rows.
    EXPECT_EQ(shop->numberOfCellsInTableView(shop->getPrepaidTable()), 2);
    // Pressing them anyway (they are hidden) finds no network and sends nothing.
    shop->getSerialBox()->setText("1");
    // With both boxes filled, a missing serial or code cannot be the reason that nothing is sent.
    // Only the lack of a provider page remains.
    shop->getCodeBox()->setText("2");
    // The handlers are called directly since the buttons are hidden. With zero pages there is no
    // index to wrap to, and the call has to cope with that.
    shop->buttonNextClicked();
    shop->buttonSubmitCardClicked();
    EXPECT_TRUE(commands("zone.submitPrepaidCard").empty());
  }
}

TEST_F(ShoppingSceneTest, PackageRowsShowPriceSaleOffAndTitle) {
  ShoppingScene* shop =
      openShop(catalogue(group(1, true, "Thẻ cào", kPrepaidPackages, kThreeProviders), "", ""));
  // Only the second package has a sale-off (10, shown as "+10%"), and the column's heading is
  // visible for this list.
  EXPECT_TRUE(shop->getSaleOffColumnLabel()->isVisible());
  engine::ui::TableView* table = shop->getPrepaidTable();
  ASSERT_EQ(shop->numberOfCellsInTableView(table), 2);
  engine::ui::TableViewCell* second = shop->tableCellAtIndex(table, 1);
  // The cell's labels are found by tag: 1 is the price, 2 the title, 3 the sale-off. Tags changed
  // in the scene must be changed here too.
  EXPECT_EQ(dynamic_cast<engine::Label*>(second->getChildByTag(1))->getString(), "20.000");
  EXPECT_EQ(dynamic_cast<engine::Label*>(second->getChildByTag(2))->getString(), "220");
  EXPECT_EQ(dynamic_cast<engine::Label*>(second->getChildByTag(3))->getString(), "+10%");
  engine::ui::TableViewCell* first = shop->tableCellAtIndex(table, 0);
  // The first package has saleOff 0 and no displaySaleOff. Its label still exists, with an empty
  // text.
  EXPECT_EQ(dynamic_cast<engine::Label*>(first->getChildByTag(3))->getString(), "");
}

TEST_F(ShoppingSceneTest, SmsPicturesOfActivePackagesOpenTheSmsDialog) {
  ShoppingScene* shop = openShop(catalogue("", group(1, true, "SMS", kSmsPackages), ""));
  ASSERT_EQ(shop->getSmsPictures().size(), 2u);  // the -1 package takes no place
  // The pictures follow the catalogue's order, statuses 1 and 0. Both stand in one row, but only
  // the active one is in the touch list.
  engine::Sprite* active = shop->getSmsPictures()[0];
  engine::Sprite* inactive = shop->getSmsPictures()[1];
  EXPECT_GT(inactive->getPositionX(), active->getPositionX());
  EXPECT_FLOAT_EQ(inactive->getPositionY(), active->getPositionY());
  EXPECT_TRUE(shop->getTouchList().contains(active));
  EXPECT_FALSE(shop->getTouchList().contains(inactive));
  // Searches the shop's direct children afresh on each call and gives null when no dialog is
  // there, so it serves both before and after the taps.
  auto dialogOf = [shop]() -> SendSMSLayer* {
    for (engine::Node* child : shop->getChildren()) {
      if (auto* sms = dynamic_cast<SendSMSLayer*>(child)) return sms;
    }
    return nullptr;
  };
  // The inactive picture is tapped first, so the dialog found later can only come from the active
  // one.
  tapNode(inactive);
  EXPECT_EQ(dialogOf(), nullptr);
  tapNode(active);
  SendSMSLayer* dialog = dialogOf();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->getLocalZOrder(), 5);
  ASSERT_EQ(dialog->getSyntaxes().size(), 1u);
  EXPECT_EQ(dialog->getSyntaxes()[0].command, "NAP15");
  EXPECT_NE(harness.findByText("NẠP ZUBO QUA SMS"), nullptr);
}

TEST_F(ShoppingSceneTest, TheInAppPanelAsksTheStoreOnceAndShowsItsPrices) {
  ShoppingScene* shop = openShop(catalogue(group(1, false, "Thẻ cào", kPrepaidPackages, kThreeProviders), "",
                                           group(1, false, "Store", kInAppPackages)));
  // Neither group is a default, and the catalogue alone does not make the shop ask for prices. The
  // tap on the in-app tab brings the single request.
  EXPECT_EQ(bridge.countOf("getInAppPackageInformation"), 0u);
  tapNode(shop->getInAppTab());
  ASSERT_EQ(bridge.countOf("getInAppPackageInformation"), 1u);
  Json::Value query;
  ASSERT_TRUE(jsonread::parse(bridge.callsTo("getInAppPackageInformation")[0].arg(0), query));
  Json::Value expected;
  // Packages with status 1 and 0 are asked for, in catalogue order. zubo.gone has status -1 and is
  // left out.
  expected["listPackages"].append("zubo.small");
  expected["listPackages"].append("chip.small");
  EXPECT_EQ(query, expected);
  EXPECT_TRUE(hasLoadingIndicator());

  // The answer mixes a known package, a name the catalogue lacks and a bare number. The last two
  // are passed over without spoiling the price of the first.
  send(GAME_EVENT_INAPP_INFO_SUCCESS, R"([{"packageName":"zubo.small","price":"22.000 đ"},
                                          {"packageName":"unknown","price":"1 đ"}, 5])");
  EXPECT_FALSE(hasLoadingIndicator());
  ASSERT_EQ(shop->getInAppButtons().size(), 2u);
  EXPECT_NE(harness.findByText("22.000 đ"), nullptr);
  EXPECT_NE(harness.findByText("1,99 $"), nullptr);  // no store price: the catalogue's
  EXPECT_EQ(harness.findByText("1 đ"), nullptr);
  // chip.small has status 0, so its button is shown but disabled. That is why the tap on it
  // further down leaves the purchase count at 1.
  EXPECT_FALSE(shop->getInAppButtons()[1]->isEnabled());

  // Shown again: the store is not asked again.
  tapNode(shop->getPrepaidCardTab());
  tapNode(shop->getInAppTab());
  EXPECT_EQ(bridge.countOf("getInAppPackageInformation"), 1u);

  tapNode(shop->getInAppButtons()[0]);
  ASSERT_EQ(bridge.countOf("buyInAppPackage"), 1u);
  EXPECT_EQ(bridge.callsTo("buyInAppPackage")[0].arg(0), "zubo.small");
  EXPECT_TRUE(hasLoadingIndicator());
  tapNode(shop->getInAppButtons()[1]);
  EXPECT_EQ(bridge.countOf("buyInAppPackage"), 1u);
}

TEST_F(ShoppingSceneTest, AnInAppGroupWithNothingOfferedAsksTheStoreNothing) {
  // Both packages have status -1 and the second has no name either. With no names to ask for, the
  // price question counts as asked although the bridge is never called.
  ShoppingScene* shop = openShop(
      catalogue("", "", group(1, true, "Store", R"({"status":-1,"packageName":"a"},{"status":-1})")));
  EXPECT_TRUE(shop->getInAppPanel()->isVisible());
  EXPECT_TRUE(shop->isInAppPriceAsked());
  EXPECT_EQ(bridge.countOf("getInAppPackageInformation"), 0u);
  EXPECT_TRUE(shop->getInAppButtons().empty());
}

TEST_F(ShoppingSceneTest, StorePricesThatAreNotAnArrayLogThePlayerOut) {
  // The first text is no JSON at all. The second is valid JSON, but an object where an array is
  // needed.
  for (const char* text : {"not json", R"({"packageName":"zubo.small"})"}) {
    openShop(catalogue("", "", group(1, true, "Store", kInAppPackages)));
    send(GAME_EVENT_INAPP_INFO_SUCCESS, text);
    EXPECT_EQ(popupMessage(), "Có lỗi xảy ra") << text;
  }
}

}  // namespace
}  // namespace accounttest

namespace accounttest {
namespace {

TEST_F(ShoppingSceneTest, TheStoreGridWaitsForThePricesAndARepeatedCatalogueRebuildsIt) {
  // The group is the default, so its panel opens with the catalogue and the store is asked at
  // once, without a tap.
  const std::string json = catalogue("", "", group(1, true, "Store", kInAppPackages));
  ShoppingScene* shop = openShop(json);
  EXPECT_EQ(bridge.countOf("getInAppPackageInformation"), 1u);
  // The catalogue has prices of its own, but no button appears before the store has answered.
  EXPECT_TRUE(shop->getInAppButtons().empty());
  send(GAME_EVENT_INAPP_INFO_SUCCESS, R"([{"packageName":"zubo.small","price":"22.000 đ"}])");
  ASSERT_EQ(shop->getInAppButtons().size(), 2u);
  send(GAME_EVENT_SHOPPING_INFO, json);
  // The second catalogue rebuilds the grid from the prices already received: two buttons and two
  // children, not four, and no second request.
  EXPECT_EQ(shop->getInAppButtons().size(), 2u);
  EXPECT_EQ(shop->getInAppPanel()->getChildrenCount(), 2u);
  EXPECT_EQ(bridge.countOf("getInAppPackageInformation"), 1u);
}

}  // namespace
}  // namespace accounttest
