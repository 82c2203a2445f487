// The cash-out confirmation: the price table, the summary, the one-time password, the
// cash-out commands, the success popup and the ways back.
#include <gmock/gmock.h>

#include "account/AccountFixture.h"
#include "account/CashOutConfirmScene.h"
#include "account/CashOutScene.h"
#include "account/CashOutSuccessLayer.h"
#include "core/CJsonSerializer.h"
#include "core/GameEventId.h"
#include "core/JsonRead.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "framework/widgets/SendSMSLayer.h"
#include "model/CashOut.h"

namespace accounttest {
namespace {

using testing::ElementsAre;

// Drives the confirmation screen from a chosen card or item to the command, the success popup and
// the ways out. The fixture parses one card group and one goods group, and openConfirmation pushes
// the screen over a cash-out screen, so the scene stack starts at two and tests can tell a pop
// from a full replacement. Tests then type a code, tap buttons and send game events, and read the
// results from the recorded commands, sounds, popups and opened lobbies. The parsed groups have to
// exist before a scene is created from them.
constexpr const char* kCardGroup =
    R"({"status":1,"listProviders":[{"provider":1,"status":1,"imageName":"vinaCard.png","providerName":"Vina"}],)"
    R"("listPackages":[{"id":31,"status":1,"requireMoney":120,"displayMoney":"10K"},)"
    R"({"id":32,"status":-1,"requireMoney":240,"displayMoney":"20K"},)"
    R"({"id":33,"status":1,"requireMoney":300,"displayMoney":"50K"},)"
    R"({"id":34,"status":-1,"requireMoney":600,"displayMoney":"100K"},)"
    R"({"id":35,"status":1,"requireMoney":1200,"displayMoney":"200K"}]})";
// The goods group has no provider list, which is why goods are opened with a provider index of -1.
constexpr const char* kGoodGroup =
    R"({"status":1,"listPackages":[{"id":41,"status":1,"requireMoney":300,"displayMoney":"300","moneyType":1,)"
    R"("goodName":"Áo thun","imageLink":"http://img/ao.png"}]})";

class CashOutConfirmSceneTest : public AccountTest {
 protected:
  void SetUp() override {
    AccountTest::SetUp();
    card.reset(new CashOutCard());
    good.reset(new CashOutGood());
    // A fatal failure in SetUp keeps the test body from running, so no test works on a half-read
    // group.
    ASSERT_TRUE(CJsonSerializer::Deserialize(card.get(), kCardGroup));
    ASSERT_TRUE(CJsonSerializer::Deserialize(good.get(), kGoodGroup));
  }
  // The cash-out screen with the confirmation pushed over it, as the player reaches it.
  CashOutConfirmScene* openConfirmation(bool forCard, const std::string& tel = "0912345678") {
    // The player holds 5000 chips and 300 Zubo. An empty tel stands for a player without an
    // activated phone.
    holdLoginState(5000, 300, tel);
    run(CashOutScene::createScene(GAME_TYPE_BAU_CUA));
    // The last two arguments are indexes, not ids. For cards, 0 and 2 pick the provider Vina and
    // package 33 (50K for 300); for goods, -1 and 0 pick item 41.
    engine::Scene* scene =
        forCard ? CashOutConfirmScene::createScene(GAME_TYPE_BAU_CUA, card.get(), nullptr, 0, 2)
                : CashOutConfirmScene::createScene(GAME_TYPE_BAU_CUA, nullptr, good.get(), -1, 0);
    harness.director()->pushScene(scene);
    harness.step();
    // Calls and sounds recorded while the two screens opened are dropped, so a test sees what its
    // own steps cause.
    bridge.clearCalls();
    engine::AudioEngine::getInstance()->clearRecord();
    return screenAs<CashOutConfirmScene>();
  }
  // Goes through the whole edit, from focus to the return key, so the screen's handling of
  // finished input runs before the test reads the box or the buttons.
  void typeOtp(CashOutConfirmScene* screen, const std::string& text) {
    screen->getOtpBox()->beginEditing();
    screen->getOtpBox()->typeText(text);
    screen->getOtpBox()->pressReturn();
  }

  // The fixture owns both groups and passes raw pointers to the screens. They live until the
  // fixture is destroyed, which comes after TearDown.
  std::unique_ptr<CashOutCard> card;
  std::unique_ptr<CashOutGood> good;
};

TEST_F(CashOutConfirmSceneTest, ThePriceTableListsEveryPackageAndTheSummaryTheChoice) {
  CashOutConfirmScene* screen = openConfirmation(true);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->getTitleLabel()->getString(), "XÁC NHẬN ĐỔI THƯỞNG");
  // Packages with status -1 count here too: the table has five rows, while the cash-out screen
  // makes buttons for just three of the same kind of list.
  EXPECT_EQ(screen->numberOfCellsInTableView(screen->getPriceTable()), 5);
  // Row 4 is package 35. Tag 1 holds the face value and tag 2 the price, where 1200 is shown with
  // a thousands separator.
  engine::ui::TableViewCell* cell = screen->tableCellAtIndex(screen->getPriceTable(), 4);
  EXPECT_EQ(static_cast<engine::Label*>(cell->getChildByTag(1))->getString(), "200K");
  EXPECT_EQ(static_cast<engine::Label*>(cell->getChildByTag(2))->getString(), "1,200");
  for (const char* text : {"Mệnh giá", "Số Zubo", "Tên tài khoản:", "Người chơi",
                           "Số điện thoại:", "0912345678", "Nhà mạng:", "Vina", "Mệnh giá thẻ:", "50K",
                           "Thanh Toán:", "300", "Lẫy mã OTP", "Huỷ bỏ", "Xác nhận"}) {
    EXPECT_NE(harness.findByText(text), nullptr) << text;
  }
  EXPECT_EQ(screen->getOtpBox()->getPlaceHolder(), "Nhập mã OTP");
  // Before a code is entered the green picture is on the OTP button and the confirm button has the
  // other one. Entering a code swaps them.
  EXPECT_EQ(screen->getOtpButton()->getName(), "btn_long_green.png");
  EXPECT_EQ(screen->getSubmitButton()->getName(), "btn_long_grown.png");
}

TEST_F(CashOutConfirmSceneTest, TheOtpIsTrimmedAndHighlightsTheConfirmButton) {
  CashOutConfirmScene* screen = openConfirmation(true);
  typeOtp(screen, "  123456\t");
  EXPECT_EQ(screen->getOtpBox()->getText(), "123456");
  EXPECT_EQ(screen->getOtpButton()->getName(), "btn_long_grown.png");
  EXPECT_EQ(screen->getSubmitButton()->getName(), "btn_long_green.png");
  // The one-time password must not reach the log.
  EXPECT_FALSE(harness.logContains("123456"));
  tapNode(screen->getSubmitButton());
  // The command carries values from the records, not the indexes: provider index 0 is sent as 1
  // and card index 2 as id 33. The whole object is compared, so an extra field fails as well.
  Json::Value expected;
  expected["otp"] = "123456";
  expected["type"] = 0;
  expected["provider"] = 1;
  expected["cardId"] = 33;
  EXPECT_EQ(sentJson("zone.requestCashOutCard"), expected);
  EXPECT_TRUE(hasLoadingIndicator());
}

TEST_F(CashOutConfirmSceneTest, AnOtpOfOnlySpacesIsRefusedWithTheRedNote) {
  CashOutConfirmScene* screen = openConfirmation(true);
  // Trimming leaves nothing, so this counts as no code: the buttons keep their pictures, the note
  // appears and no command goes out.
  typeOtp(screen, "   ");
  EXPECT_EQ(screen->getOtpButton()->getName(), "btn_long_green.png");
  EXPECT_EQ(screen->getSubmitButton()->getName(), "btn_long_grown.png");
  tapNode(screen->getSubmitButton());
  EXPECT_EQ(screen->getNoteLabel()->getString(), "Xin vui lòng nhập mã otp");
  EXPECT_TRUE(commands("zone.requestCashOutCard").empty());
}

TEST_F(CashOutConfirmSceneTest, GoodsSendTypeOneWithTheItemAndNoNetwork) {
  CashOutConfirmScene* screen = openConfirmation(false);
  EXPECT_NE(harness.findByText("Vật phẩm"), nullptr);
  EXPECT_NE(harness.findByText("Vật Phẩm:"), nullptr);
  EXPECT_EQ(screen->numberOfCellsInTableView(screen->getPriceTable()), 1);
  typeOtp(screen, "777");
  tapNode(screen->getSubmitButton());
  Json::Value expected;
  expected["otp"] = "777";
  expected["type"] = 1;
  expected["itemId"] = 41;
  EXPECT_EQ(sentJson("zone.requestCashOutItem"), expected);
}

TEST_F(CashOutConfirmSceneTest,
       WithoutAnActivatedPhoneSubmitRefusesAndTheOtpButtonLeadsToTheInformationScreen) {
  CashOutConfirmScene* screen = openConfirmation(true, "");
  EXPECT_NE(harness.findByText("Đăng ký OTP"), nullptr);
  // A code is typed although no phone is activated, so the refusal can only come from the missing
  // phone and not from an empty box.
  typeOtp(screen, "123");
  tapNode(screen->getSubmitButton());
  EXPECT_EQ(popupMessage(), "Xin vui lòng kích hoạt số điện thoại để nhận mã OTP");
  EXPECT_TRUE(commands("zone.requestCashOutCard").empty());
  screen->closeShowingPopUp();
  // Without a phone the same button leads to the information screen, opened with 8, the number of
  // GAME_TYPE_BAU_CUA.
  tapNode(screen->getOtpButton());
  EXPECT_THAT(informationScreens, ElementsAre(8));
  finishFade();
  // Nothing of the cash-out stays under the information screen.
  EXPECT_EQ(harness.director()->getSceneStackSize(), 1u);
  EXPECT_NE(dynamic_cast<StandInScreen*>(currentScreen()), nullptr);
}

TEST_F(CashOutConfirmSceneTest, WithAnActivatedPhoneTheOtpButtonOpensTheSmsDialog) {
  CashOutConfirmScene* screen = openConfirmation(true);
  tapNode(screen->getOtpButton());
  SendSMSLayer* dialog = nullptr;
  for (engine::Node* child : screen->getChildren()) {
    if (auto* sms = dynamic_cast<SendSMSLayer*>(child)) dialog = sms;
  }
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->getLocalZOrder(), 5);
  EXPECT_NE(harness.findByText("GỬI SMS LẤY MÃ OTP"), nullptr);
  EXPECT_EQ(soundsPlayed().front(), "sfx_select.mp3");
}

TEST_F(CashOutConfirmSceneTest, CancelPopsBackToTheCashOutScreen) {
  CashOutConfirmScene* screen = openConfirmation(true);
  tapNode(screen->getCancelButton());
  EXPECT_THAT(soundsPlayed(), ElementsAre("sfx_select.mp3"));
  EXPECT_NE(screenAs<CashOutScene>(), nullptr);
  // The cash-out screen underneath was kept, so returning to it must not request the information
  // again.
  EXPECT_TRUE(commands("zone.getCashOutInfo").empty());
}

TEST_F(CashOutConfirmSceneTest, SuccessShowsTheTransactionCodeAndOkReturnsToTheLobbyAlone) {
  CashOutConfirmScene* screen = openConfirmation(true);
  typeOtp(screen, "123456");
  tapNode(screen->getSubmitButton());
  // The event's text is the transaction code, which the popup shows as it came.
  send(GAME_EVENT_CASHOUT_SUCCESS, "GD-0042");
  EXPECT_FALSE(hasLoadingIndicator());
  CashOutSuccessLayer* popup = nullptr;
  for (engine::Node* child : screen->getChildren()) {
    if (auto* layer = dynamic_cast<CashOutSuccessLayer*>(child)) popup = layer;
  }
  ASSERT_NE(popup, nullptr);
  // Order 10 puts the popup above the SMS dialog, which is added with order 5.
  EXPECT_EQ(popup->getLocalZOrder(), 10);
  for (const char* text :
       {"ĐỔI THƯỞNG THÀNH CÔNG", "Bạn đã đổi thưởng thành công thẻ ", "Vina 50K", "Mã giao dịch: ", "GD-0042",
        "Xin vui lòng nhận mã thẻ trong hòm thư. Xin cảm ơn!", "Đồng ý"}) {
    EXPECT_NE(harness.findByText(text), nullptr) << text;
  }
  EXPECT_THAT(soundsPlayed(), testing::Contains("sfx_bonus.mp3"));
  // Only the OK button reacts.
  tapNode(screen->getBackButton());
  EXPECT_EQ(screenAs<CashOutConfirmScene>(), screen);
  tapNode(popup->getOkButton());
  EXPECT_THAT(lobbies, ElementsAre(8));
  finishFade();
  // The stack held two scenes before OK. One is left, so the cash-out screen was dropped together
  // with the confirmation.
  EXPECT_EQ(harness.director()->getSceneStackSize(), 1u);
  EXPECT_NE(dynamic_cast<StandInScreen*>(currentScreen()), nullptr);
}

TEST_F(CashOutConfirmSceneTest, AHiddenSuccessPopupTakesNoTouch) {
  CashOutConfirmScene* screen = openConfirmation(true);
  // The success event is sent without a submit before it, and the popup still appears.
  send(GAME_EVENT_CASHOUT_SUCCESS, "GD-1");
  for (engine::Node* child : screen->getChildren()) {
    if (dynamic_cast<CashOutSuccessLayer*>(child)) child->setVisible(false);
  }
  // The visible popup keeps taps from the buttons below, so a Cancel tap that works here shows
  // that a hidden one lets them through.
  tapNode(screen->getCancelButton());
  EXPECT_NE(screenAs<CashOutScene>(), nullptr);
  EXPECT_TRUE(lobbies.empty());
}

TEST_F(CashOutConfirmSceneTest, TheGoodsSuccessNamesTheGoodsAfterItsSentence) {
  openConfirmation(false);
  send(GAME_EVENT_CASHOUT_SUCCESS, "GD-7");
  EXPECT_NE(harness.findByText("Bạn đã đổi thưởng thành công "), nullptr);
  EXPECT_NE(harness.findByText("Áo thun"), nullptr);
  EXPECT_NE(harness.findByText("Xin kiểm tra hòm thư để có thông tin chi tiết. Xin cảm ơn!"), nullptr);
}

TEST_F(CashOutConfirmSceneTest, AChoiceOutsideItsGroupMakesNoScreen) {
  // Each call breaks one bound: provider 1 of a single provider, package 5 of five (last index 4),
  // item -1, and finally no group at all. The result is nullptr and not a half-built scene.
  EXPECT_EQ(CashOutConfirmScene::createScene(GAME_TYPE_TALA, card.get(), nullptr, 1, 0), nullptr);
  EXPECT_EQ(CashOutConfirmScene::createScene(GAME_TYPE_TALA, card.get(), nullptr, 0, 5), nullptr);
  EXPECT_EQ(CashOutConfirmScene::createScene(GAME_TYPE_TALA, nullptr, good.get(), -1, -1), nullptr);
  EXPECT_EQ(CashOutConfirmScene::createScene(GAME_TYPE_TALA, nullptr, nullptr, -1, 0), nullptr);
}

}  // namespace
}  // namespace accounttest
