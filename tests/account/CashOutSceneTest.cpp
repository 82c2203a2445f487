// Cash-out: event 78, the tabs, the network and card rows, the confirm rules, goods and
// their pictures, and the confirmation screen pushed on top.
#include <gmock/gmock.h>

#include "account/AccountFixture.h"
#include "account/CashOutConfirmScene.h"
#include "account/CashOutScene.h"
#include "core/GameEventId.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/Image.h"
#include "engine/TextureCache.h"
#include "support/PictureFixtures.h"

namespace accounttest {
namespace {

using testing::ElementsAre;

// Covers the cash-out screen from the information reply to the pushed confirmation. Small builders
// put together the JSON reply, and openCashOut sets the balances, runs the screen and then
// delivers the reply as an event, because tabs and rows are built from that event. The tests then
// tap networks, cards and goods and check the selection, the popup messages and the choice handed
// to the confirmation. Most expected positions and counts follow from the status fields in these
// constants, where -1 hides an entry without shifting the indexes of the others.
constexpr const char* kProviders =
    R"([{"provider":0,"status":1,"imageName":"viettelCard.png","providerName":"Viettel"},)"
    R"({"provider":1,"status":-1,"imageName":"vinaCard.png","providerName":"Vina"},)"
    R"({"provider":2,"status":1,"isDefault":true,"imageName":"mobiCard.png","providerName":"Mobi"}])";
// Packages at indexes 0, 2 and 4 are shown. With the default balance of 300, index 2 costs exactly
// the balance and index 4 one more, which gives both sides of the price check.
constexpr const char* kPackages = R"([{"id":31,"status":1,"requireMoney":120,"displayMoney":"10K"},)"
                                  R"({"id":32,"status":-1,"requireMoney":240,"displayMoney":"20K"},)"
                                  R"({"id":33,"status":1,"requireMoney":300,"displayMoney":"50K"},)"
                                  R"({"id":34,"status":-1,"requireMoney":600,"displayMoney":"100K"},)"
                                  R"({"id":35,"status":1,"requireMoney":301,"displayMoney":"200K"}])";
// Money type 1 is paid in Zubo and 0 in chips. Type 7 matches neither balance, so even a price of
// 1 cannot be paid.
constexpr const char* kGoods =
    R"([{"id":41,"status":1,"requireMoney":300,"displayMoney":"300","moneyType":1,"goodName":"Áo thun",)"
    R"("imageLink":"http://img/ao.png"},)"
    R"({"id":42,"status":1,"requireMoney":5000,"displayMoney":"5.000","moneyType":0,"goodName":"Mũ",)"
    R"("imageLink":"http://img/mu.png"},)"
    R"({"id":43,"status":1,"requireMoney":1,"displayMoney":"1","moneyType":7,"goodName":"Lạ","imageLink":""}])";

std::string cardGroup(bool isDefault, const std::string& providers = kProviders) {
  return std::string(R"({"status":1,"isDefault":)") + (isDefault ? "true" : "false") +
         R"(,"listProviders":)" + providers + R"(,"listPackages":)" + kPackages + "}";
}
std::string goodGroup(bool isDefault) {
  return std::string(R"({"status":1,"isDefault":)") + (isDefault ? "true" : "false") + R"(,"listPackages":)" +
         kGoods + "}";
}
// An empty argument becomes a JSON null, which the screen treats as a group that is not offered.
std::string info(const std::string& card, const std::string& good) {
  return R"({"cashOutCard":)" + (card.empty() ? "null" : card) + R"(,"cashOutGood":)" +
         (good.empty() ? "null" : good) + "}";
}

class CashOutSceneTest : public AccountTest {
 protected:
  // Balances come here as Zubo first and chips second, the reverse of holdLoginState. A call
  // ending in 300, 4999 means 300 Zubo and 4999 chips.
  CashOutScene* openCashOut(const std::string& infoJson, uint64_t zubo = 300, uint64_t chips = 5000,
                            const std::string& tel = "0912345678") {
    holdLoginState(chips, zubo, tel);
    run(CashOutScene::createScene(GAME_TYPE_TIEN_LEN_MIEN_NAM));
    // The reply is sent after the screen runs, since the screen has to be listening for the event
    // by then.
    send(GAME_EVENT_CASHOUT_INFO, infoJson);
    return screenAs<CashOutScene>();
  }
  CashOutConfirmScene* confirmation() const { return screenAs<CashOutConfirmScene>(); }
};

TEST_F(CashOutSceneTest, BothGroupsGiveTwoTabsAndTheDefaultCardTabIsSelected) {
  CashOutScene* screen = openCashOut(info(cardGroup(true), goodGroup(false)));
  ASSERT_NE(screen, nullptr);
  EXPECT_THAT(commands("zone.getCashOutInfo"), ElementsAre(""));
  EXPECT_FALSE(hasLoadingIndicator());
  ASSERT_EQ(screen->getTabs().size(), 2u);
  EXPECT_TRUE(screen->getCardTab()->isVisible());
  EXPECT_TRUE(screen->getGoodTab()->isVisible());
  EXPECT_EQ(screen->getSelectedTab(), screen->getCardTab());
  EXPECT_EQ(screen->getCardTab()->getName(), "btn_title_orange.png");
  EXPECT_TRUE(screen->getCardPanel()->isVisible());
  EXPECT_FALSE(screen->getGoodPanel()->isVisible());
  EXPECT_NE(harness.findByText("Thẻ Cào"), nullptr);
  EXPECT_NE(harness.findByText("Vật Phẩm"), nullptr);
  EXPECT_NE(harness.findByText("ĐỔI THƯỞNG"), nullptr);
}

TEST_F(CashOutSceneTest, ASingleGroupHidesItsTabAndShowsItsPanelEvenWhenNotDefault) {
  // With one group there is nothing to switch between, so the tab is selected but hidden, and
  // isDefault being false does not matter.
  CashOutScene* screen = openCashOut(info("", goodGroup(false)));
  ASSERT_EQ(screen->getTabs().size(), 1u);
  EXPECT_FALSE(screen->getGoodTab()->isVisible());
  EXPECT_EQ(screen->getSelectedTab(), screen->getGoodTab());
  EXPECT_TRUE(screen->getGoodPanel()->isVisible());
  EXPECT_EQ(screen->getCardTab(), nullptr);
}

TEST_F(CashOutSceneTest, GroupsThatAreNotOfferedGiveNoTab) {
  // A status of 0 and a null group have the same effect. The loading indicator must still go away,
  // or the empty screen would stay blocked.
  CashOutScene* screen = openCashOut(R"({"cashOutCard":{"status":0},"cashOutGood":null})");
  EXPECT_TRUE(screen->getTabs().empty());
  EXPECT_FALSE(screen->getCardPanel()->isVisible());
  EXPECT_FALSE(screen->getGoodPanel()->isVisible());
  EXPECT_FALSE(hasLoadingIndicator());
}

TEST_F(CashOutSceneTest, ARepeatedReplyRebuildsTabsAndRows) {
  const std::string json = info(cardGroup(true), goodGroup(false));
  CashOutScene* screen = openCashOut(json);
  // The second, identical reply must replace the first. If rows were added to the old ones, the
  // counts would be 4, 6 and 6 instead of 2, 3 and 3.
  send(GAME_EVENT_CASHOUT_INFO, json);
  EXPECT_EQ(screen->getTabs().size(), 2u);
  EXPECT_EQ(screen->getProviderRow()->getChildrenCount(), 2u);
  EXPECT_EQ(screen->getCardRow()->getChildrenCount(), 3u);
  EXPECT_EQ(screen->getGoodRow()->getChildrenCount(), 3u);
}

TEST_F(CashOutSceneTest, UnreadableInformationLogsThePlayerOut) {
  // Three different faults: text that is not JSON, JSON that is an array and not an object, and a
  // field of the wrong type. Each one is run on a newly opened screen.
  for (const char* text : {"not json", "[1]", R"({"cashOutCard":{"status":"on"}})"}) {
    CashOutScene* screen = openCashOut(text);
    EXPECT_EQ(popupMessage(), "Có lỗi xảy ra") << text;
    EXPECT_TRUE(screen->getTabs().empty());
  }
}

TEST_F(CashOutSceneTest, NetworksArePlacedByTheirShownPlaceAndTheDefaultIsPreselected) {
  CashOutScene* screen = openCashOut(info(cardGroup(true), ""));
  // The list has one slot for each provider in the reply, with nullptr for a hidden one, so an
  // index here is also the index into the provider list.
  const auto& buttons = screen->getProviderButtons();
  ASSERT_EQ(buttons.size(), 3u);
  EXPECT_EQ(buttons[1], nullptr);  // status -1: no button
  ASSERT_NE(buttons[0], nullptr);
  ASSERT_NE(buttons[2], nullptr);
  // A button 200 wide at scale 0.7 takes 140, and a gap of 20 makes the step 160. Network 2 is one
  // step from network 0 because the hidden one between them takes no room.
  const float step = 0.7f * 200 + 20;
  EXPECT_FLOAT_EQ(buttons[2]->getPositionX() - buttons[0]->getPositionX(), step);
  // Two shown networks centred on the inner panel.
  const float width = screen->getProviderRow()->getContentSize().width;
  // Two buttons 160 apart centred on the row put the first one 80 left of the middle.
  EXPECT_FLOAT_EQ(buttons[0]->getPositionX(), width / 2 - step / 2);
  // The reply marks the provider at index 2 as default. Tag 10 is the selection mark, so it must
  // be on that button and not on the other.
  EXPECT_EQ(screen->getSelectedProvider(), 2);
  EXPECT_NE(buttons[2]->getChildByTag(10), nullptr);
  EXPECT_EQ(buttons[0]->getChildByTag(10), nullptr);
  // The card row: shown packages only, placed by their shown place.
  const auto& cards = screen->getCardButtons();
  ASSERT_EQ(cards.size(), 5u);
  EXPECT_EQ(cards[1], nullptr);
  // Cards 0, 2 and 4 stand at shown places 0, 1 and 2, so neighbours are 240 apart, a width of 200
  // plus a gap of 40.
  EXPECT_FLOAT_EQ(cards[2]->getPositionX() - cards[0]->getPositionX(), 200 + 40);
  EXPECT_FLOAT_EQ(cards[4]->getPositionX() - cards[2]->getPositionX(), 200 + 40);
  EXPECT_EQ(cards[0]->getNormalPictureName(), "mobi_card_background.png");
}

TEST_F(CashOutSceneTest, ConfirmingChecksNetworkThenCardThenBalance) {
  CashOutScene* screen = openCashOut(info(cardGroup(true), ""));
  // A network is already preselected, so the first complaint is about the missing card.
  tapNode(screen->getConfirmButton());
  EXPECT_EQ(popupMessage(), "Xin vui lòng chọn mệnh giá thẻ");
  screen->closeShowingPopUp();
  tapNode(screen->getCardButtons()[4]);  // 301 for a balance of 300
  EXPECT_EQ(screen->getSelectedCard(), 4);
  EXPECT_EQ(screen->getCardButtons()[4]->getNormalPictureName(), "mobi_card_background_selected.png");
  EXPECT_NE(screen->getCardButtons()[4]->getChildByTag(10), nullptr);
  screen->closeShowingPopUp();
  tapNode(screen->getConfirmButton());
  EXPECT_EQ(popupMessage(), "Bạn chưa đủ tiền để đổi lấy thẻ này.");
  screen->closeShowingPopUp();
  // Changing the network forgets the card and redraws the cards for it.
  tapNode(screen->getProviderButtons()[0]);
  EXPECT_EQ(screen->getSelectedProvider(), 0);
  // -1 means no card. The old choice must not carry over to another network.
  EXPECT_EQ(screen->getSelectedCard(), -1);
  EXPECT_EQ(screen->getCardButtons()[4]->getNormalPictureName(), "viettel_card_background.png");
  EXPECT_EQ(screen->getCardButtons()[4]->getChildByTag(10), nullptr);
  // A price of 300 against a balance of 300 passes, so the check refuses only when the price is
  // higher.
  tapNode(screen->getCardButtons()[2]);  // exactly the balance
  tapNode(screen->getConfirmButton());
  EXPECT_EQ(popupMessage(), "");
  finishFade();
  ASSERT_NE(confirmation(), nullptr);
  EXPECT_EQ(harness.director()->getSceneStackSize(), 2u);
  EXPECT_TRUE(confirmation()->getChoice().card);
  // The choice carries the provider's own number and the package id 33, not the card's index 2.
  EXPECT_EQ(confirmation()->getChoice().provider, 0);
  EXPECT_EQ(confirmation()->getChoice().itemId, 33);
}

TEST_F(CashOutSceneTest, WithoutAShownNetworkThereIsNoCardAndConfirmAsksForANetwork) {
  CashOutScene* screen =
      openCashOut(info(cardGroup(true, R"([{"provider":0,"status":-1,"imageName":"viettelCard.png"}])"), ""));
  // No network can be preselected when the one provider is hidden. The card row then stays empty
  // although the reply does contain packages.
  EXPECT_EQ(screen->getSelectedProvider(), -1);
  EXPECT_EQ(screen->getCardRow()->getChildrenCount(), 0u);
  tapNode(screen->getConfirmButton());
  EXPECT_EQ(popupMessage(), "Xin vui lòng chọn nhà mạng");
}

TEST_F(CashOutSceneTest, GoodsArePaidInTheirOwnMoneyType) {
  CashOutScene* screen = openCashOut(info("", goodGroup(true)), 300, 4999);
  ASSERT_EQ(screen->getGoodButtons().size(), 3u);
  EXPECT_THAT(bridge.callsTo("loadImageFromUrl").size(), 3u);
  // Tapping an item checks the balance at once; goods have no separate confirm step on this
  // screen.
  tapNode(screen->getGoodButtons()[1]);  // 5 000 chips, 4 999 held
  EXPECT_EQ(popupMessage(), "Bạn chưa đủ tiền để đổi vật phẩm này.");
  screen->closeShowingPopUp();
  tapNode(screen->getGoodButtons()[2]);  // a money type without a balance
  EXPECT_EQ(popupMessage(), "Bạn chưa đủ tiền để đổi vật phẩm này.");
  screen->closeShowingPopUp();
  engine::AudioEngine::getInstance()->clearRecord();
  tapNode(screen->getGoodButtons()[0]);  // 300 Zubo, 300 held
  // An item that can be paid for opens the confirmation without a sound of its own.
  EXPECT_TRUE(soundsPlayed().empty());
  finishFade();
  ASSERT_NE(confirmation(), nullptr);
  EXPECT_FALSE(confirmation()->getChoice().card);
  EXPECT_EQ(confirmation()->getChoice().itemId, 41);
}

TEST_F(CashOutSceneTest, GoodsPicturesReplaceTheSpinnerOfTheirItem) {
  CashOutScene* screen = openCashOut(info("", goodGroup(true)));
  engine::ui::Button* shirt = screen->getGoodButtons()[0];
  engine::ui::Button* hat = screen->getGoodButtons()[1];
  // Tag 1 is the spinner shown while the picture loads.
  ASSERT_NE(shirt->getChildByTag(1), nullptr);
  const size_t children = shirt->getChildrenCount();
  // A picture that belongs to none of the goods must leave the spinners alone.
  send(GAME_EVENT_LOAD_IMAGE_SUCCESS, "http://img/other.png");
  EXPECT_NE(shirt->getChildByTag(1), nullptr);
  engine::Image image;
  ASSERT_TRUE(image.initWithImageData(testing_support::makeRgbaPng(4, 4)));
  // The event carries just the address, so the picture has to be in the cache under the last part
  // of that address, ao.png, before the event is sent.
  engine::TextureCache::getInstance()->addImage(&image, "ao.png");
  send(GAME_EVENT_LOAD_IMAGE_SUCCESS, "http://img/ao.png");
  EXPECT_EQ(shirt->getChildByTag(1), nullptr);
  EXPECT_EQ(shirt->getChildrenCount(), children);  // the spinner out, the picture in
  // A failed load also ends the wait: the spinner goes although no picture takes its place.
  send(GAME_EVENT_LOAD_IMAGE_FAIL, "http://img/mu.png");
  EXPECT_EQ(hat->getChildByTag(1), nullptr);
}

TEST_F(CashOutSceneTest, PictureEventsOnAScreenWithoutGoodsDoNothing) {
  CashOutScene* screen = openCashOut(info(cardGroup(true), ""));
  // Picture events can reach a screen that has no goods group, so the handler has to cope with a
  // null group on success and on failure.
  send(GAME_EVENT_LOAD_IMAGE_SUCCESS, "http://img/ao.png");
  send(GAME_EVENT_LOAD_IMAGE_FAIL, "http://img/ao.png");
  EXPECT_EQ(screen->getGoodGroup(), nullptr);
}

TEST_F(CashOutSceneTest, ComingBackFromTheConfirmationAsksNothingAgain) {
  CashOutScene* screen = openCashOut(info(cardGroup(true), ""));
  tapNode(screen->getCardButtons()[0]);
  tapNode(screen->getConfirmButton());
  finishFade();
  ASSERT_NE(confirmation(), nullptr);
  engine::AudioEngine::getInstance()->clearRecord();
  tapNode(confirmation()->getBackButton());
  EXPECT_THAT(soundsPlayed(), ElementsAre("sfx_back.mp3"));
  harness.step();
  EXPECT_EQ(currentScreen(), screen);
  EXPECT_EQ(harness.director()->getSceneStackSize(), 1u);
  // The one request is the one made on opening. The covered screen kept its data, so coming back
  // adds none.
  EXPECT_EQ(commands("zone.getCashOutInfo").size(), 1u);
  EXPECT_EQ(bridge.countOf("updateTrackingScreenViewName"), 3u);  // cash-out, confirmation, cash-out
}

TEST_F(CashOutSceneTest, ACoveredCashOutScreenLeavesCustomErrorsToTheConfirmation) {
  CashOutScene* screen = openCashOut(info(cardGroup(true), ""));
  tapNode(screen->getCardButtons()[0]);
  tapNode(screen->getConfirmButton());
  finishFade();
  send(GAME_EVENT_SFS_CUSTOM_ERROR, R"({"cmd":"zone.requestCashOutCard","msg":"Sai mã OTP","action":2})");
  EXPECT_EQ(popupMessage(), "Sai mã OTP");
  // Both screens are alive when the error arrives. The popup belongs to the one on top, and the
  // covered screen must not show a second copy.
  EXPECT_EQ(screen->getChildByTag(TAG_POPUP_MESSAGE), nullptr);
}

}  // namespace
}  // namespace accounttest
