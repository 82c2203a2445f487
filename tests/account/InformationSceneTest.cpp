// The profile screen: the header tabs, the profile tab's buttons by account and settings,
// the details grid, the VIP and rule pages loaded once with their loading states, phone
// security with its SMS dialogs and events 85 and 89, and the lobby's buttons.
#include <gmock/gmock.h>

#include "account/AccountFixture.h"
#include "account/AccountWiring.h"
#include "account/CashOutScene.h"
#include "account/ChangeAvatarScene.h"
#include "account/ChangePasswordLayer.h"
#include "account/ExchangeScene.h"
#include "account/FixedZone.h"
#include "account/InformationScene.h"
#include "account/LeaderBoardScene.h"
#include "account/MessageBoxScene.h"
#include "core/GameEventId.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "framework/ScreenFactory.h"
#include "framework/lobbykit/LobbySeams.h"
#include "framework/widgets/SendSMSLayer.h"

namespace accounttest {
namespace {

using testing::ElementsAre;

// Runs the profile screen from entry to leaving and reads its widgets. Three JSON texts held
// before the scene is built decide what it shows: the private profile gives account type and
// phone, the public one level and balances, and the settings the phone security, page addresses
// and SMS texts. Taps, finished page loads and events then change the running screen in place. A
// page is loaded at the first visit to its tab, and its result stays for later visits. The lobby
// seams and the factory are checked at the end without running a scene.
const std::string kSettings =
    R"({"listGames":[],"activeTelEnable":true,"vipRuleUrl":"https://zubo.example/vip",)"
    R"("gameRuleUrl":"https://zubo.example/rules",)"
    R"("activeSMSsyntax":[{"number":"8085","command":"ZB ON","providerImage":"viettelCard.png"}],)"
    R"("deActiveSMSsyntax":[{"number":"8086","command":"ZB OFF","providerImage":"viettelCard.png"}]})";
// The chip total is long enough to need two separators, 1,234,567, while 890 Zubo needs none.
const std::string kPublic =
    R"({"playerId":7,"playerName":"Lan","avatarId":4,"level":5,"levelProgress":40,"vipLevel":3,)"
    R"("vipLevelScore":10,"totalChip":1234567,"totalZubo":890,"winCounter":12,"loseCounter":3})";

// tel is left empty for an account without phone security. lastLogin is text holding milliseconds
// since 1970: 1500000000000 is 14 July 2017, 02:40:00 UTC.
std::string privateProfile(int type, const std::string& tel) {
  return R"({"userName":"lan99","type":)" + std::to_string(type) + R"(,"tel":")" + tel +
         R"(","lastLogin":"1500000000000"})";
}

class InformationSceneTest : public AccountTest {
 protected:
  // Login type 1 gets a password button and type 2, Facebook, does not. All state must be held
  // before the scene is created, because the buttons are built from it.
  InformationScene* openInformation(int loginType = 1, const std::string& tel = "0912345678",
                                    const std::string& settings = kSettings,
                                    GAME_TYPE type = GAME_TYPE_TIEN_LEN_MIEN_NAM) {
    holdState(privateProfile(loginType, tel), kPublic, settings);
    run(InformationScene::createScene(type));
    return screenAs<InformationScene>();
  }
  // Looks at the current screen's direct children and returns null when no dialog is open. A test
  // that opens a second dialog removes the first, since the search stops at the first match.
  SendSMSLayer* smsDialog() const {
    for (engine::Node* child : currentScreen()->getChildren()) {
      if (auto* dialog = dynamic_cast<SendSMSLayer*>(child)) return dialog;
    }
    return nullptr;
  }
  // Returns the first label among the direct children, or an empty text when there is none, so a
  // missing label fails the comparison instead of crashing the test.
  static std::string labelOf(engine::Node* button) {
    for (engine::Node* child : button->getChildren()) {
      if (auto* label = dynamic_cast<engine::Label*>(child)) return label->getString();
    }
    return "";
  }
  // Height as a share of the parent, so the expected positions hold for panels of different size.
  // The node must already have a parent with a height above zero.
  static float fractionY(engine::Node* node) {
    return node->getPositionY() / node->getParent()->getContentSize().height;
  }
};

TEST_F(InformationSceneTest, TheHeaderCarriesThreeTabsFromTheRight) {
  InformationScene* screen = openInformation();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->getTitleLabel()->getString(), "THÔNG TIN");
  engine::Sprite* rules = screen->getTabButton(InformationScene::RULES);
  engine::Sprite* vip = screen->getTabButton(InformationScene::VIP);
  engine::Sprite* profile = screen->getTabButton(InformationScene::PROFILE);
  EXPECT_EQ(labelOf(rules), "Quy định");
  EXPECT_EQ(labelOf(vip), "VIP");
  EXPECT_EQ(labelOf(profile), "Hồ sơ");
  const float w = rules->getBoundingBox().size.width;
  const float right = harness.director()->getVisibleSize().width;
  // Counted from the right edge with a margin of 20 and gaps of 10. With w = 200 and right = 1280
  // the centres would be 1160, 950 and 740.
  EXPECT_FLOAT_EQ(rules->getPositionX(), right - w / 2 - 20);
  EXPECT_FLOAT_EQ(vip->getPositionX(), right - w / 2 - 20 - (w + 10));
  EXPECT_FLOAT_EQ(profile->getPositionX(), right - w / 2 - 20 - 2 * (w + 10));
  EXPECT_EQ(profile->getName(), "btn_title_orange.png");
  EXPECT_EQ(vip->getName(), "btn_title_blue.png");
  EXPECT_TRUE(screen->getTabLayer(InformationScene::PROFILE)->isVisible());
  EXPECT_FALSE(screen->getTabLayer(InformationScene::VIP)->isVisible());
  // No request on entry; the ping and the screen name.
  for (const platform::JavaCall& call : bridge.callsTo("sendZoneExtensionRequest")) {
    // rfind from position 0 can match only at the start, so this is a prefix test; npos means the
    // request is not one of these.
    EXPECT_EQ(call.arg(0).rfind("zone.getM", 0), std::string::npos) << call.arg(0);
  }
  EXPECT_EQ(bridge.callsTo("updateTrackingScreenViewName").back().arg(0), "InformationScene");
}

TEST_F(InformationSceneTest, TheProfileButtonsFollowTheAccountAndTheSettings) {
  InformationScene* screen = openInformation(1, "0912345678");
  ASSERT_NE(screen->getChangePasswordButton(), nullptr);
  EXPECT_EQ(labelOf(screen->getChangeAvatarButton()), "Đổi Avatar");
  // The slots lie 0.16 apart: 0.4, 0.24 and 0.08. An account without the password button gives
  // that slot to security.
  EXPECT_FLOAT_EQ(fractionY(screen->getChangeAvatarButton()), 0.4f);
  EXPECT_EQ(labelOf(screen->getChangePasswordButton()), "Đổi mật khẩu");
  EXPECT_FLOAT_EQ(fractionY(screen->getChangePasswordButton()), 0.24f);
  ASSERT_NE(screen->getSecurityButton(), nullptr);
  EXPECT_FLOAT_EQ(fractionY(screen->getSecurityButton()), 0.08f);
  // The button's picture follows the phone number: this one offers removal when a number is held,
  // the green one offers registration when it is empty.
  EXPECT_EQ(screen->getSecurityButton()->getName(), "btn_long_grown.png");
  EXPECT_EQ(screen->getSecurityLabel()->getString(), "Huỷ Bảo Mật ĐT");

  // A Facebook account: no password button, the security button moves up.
  screen = openInformation(2, "");
  EXPECT_EQ(screen->getChangePasswordButton(), nullptr);
  ASSERT_NE(screen->getSecurityButton(), nullptr);
  EXPECT_FLOAT_EQ(fractionY(screen->getSecurityButton()), 0.24f);
  EXPECT_EQ(screen->getSecurityButton()->getName(), "btn_long_green.png");
  EXPECT_EQ(screen->getSecurityLabel()->getString(), "Bảo Mật ĐT");
  // There is no button to tap, so the handler is called directly; it has to refuse by itself and
  // not count on the button being absent.
  screen->buttonChangePasswordClicked();
  EXPECT_EQ(popupMessage(), "Tài khoản Facebook không sử dụng tính năng này.");

  // Phone security not offered: no button; called anyway, a notice.
  screen = openInformation(1, "", R"({"listGames":[]})");
  EXPECT_EQ(screen->getSecurityButton(), nullptr);
  screen->buttonSecurityClicked();
  EXPECT_EQ(popupMessage(), "Chức năng không khả dụng.");
  EXPECT_EQ(smsDialog(), nullptr);
}

TEST_F(InformationSceneTest, TheDetailsGridShowsTheAccount) {
  // POSIX counts the offset westwards, so UTC-7 is seven hours ahead of UTC and 02:40 becomes
  // 09:40. It must exist before the screen formats the date, and lives until the test ends.
  FixedZone zone("UTC-7");
  InformationScene* screen = openInformation();
  for (const char* text :
       {"Tài khoản:", "lan99", "Cấp độ:", "VIP LEVEL 3", "Điện Thoại:", "Số ván thắng:", "12", "Số ván thua:",
        "3", "Tổng số Chip:", "Tổng số Zubo:", "Đăng nhập cuối:", "14/07/2017", "09:40:00", "Lan", "ID: 7"}) {
    EXPECT_NE(harness.findByText(text), nullptr) << text;
  }
  EXPECT_EQ(screen->getPhoneLabel()->getString(), "0912345678");
  EXPECT_EQ(screen->getChipLabel()->getString(), "1,234,567");
  EXPECT_EQ(screen->getZuboLabel()->getString(), "890");
  EXPECT_EQ(screen->getChipLabel()->getTextColor(), engine::Color4B(232, 172, 65, 255));
  EXPECT_EQ(screen->getZuboLabel()->getTextColor(), engine::Color4B(247, 108, 122, 255));
  // Column 2 of row 3.5 of the details panel, anchored at its left.
  const engine::Size details = screen->getDetailsPanel()->getContentSize();
  EXPECT_FLOAT_EQ(screen->getPhoneLabel()->getPositionX(), 0.28f * details.width);
  // A sixth of the height is one row, counted from the bottom: with a height of 600 the label sits
  // at 350.
  EXPECT_FLOAT_EQ(screen->getPhoneLabel()->getPositionY(), details.height / 6 * 3.5f);
  EXPECT_FLOAT_EQ(screen->getZuboLabel()->getPositionX(), 0.78f * details.width);
  EXPECT_NE(harness.findByName("avatar_4.png"), nullptr);
}

TEST_F(InformationSceneTest, ThePagesLoadOnceAndShowOnlyWhenLoaded) {
  InformationScene* screen = openInformation();
  engine::ui::WebView* vip = screen->getWebView(InformationScene::VIP);
  engine::ui::WebView* rules = screen->getWebView(InformationScene::RULES);
  ASSERT_TRUE(vip && rules);
  EXPECT_TRUE(vip->isBackgroundTransparent());
  EXPECT_EQ(vip->getLoadCount(), 0);
  // Placed at (10, 10) of the tab's panel, 20 smaller than the scaled panel.
  engine::ui::Scale9Sprite* panel = screen->getContentPanel(InformationScene::VIP);
  // The panel's inner point is turned into world coordinates, because the web view's position is
  // compared with a point on the screen, not inside the panel.
  const engine::Vec2 corner = panel->convertToWorldSpace(engine::Vec2(10, 10));
  EXPECT_FLOAT_EQ(vip->getPositionX(), corner.x);
  EXPECT_FLOAT_EQ(vip->getPositionY(), corner.y);
  EXPECT_FLOAT_EQ(vip->getContentSize().width, panel->getBoundingBox().size.width - 20);

  tapNode(screen->getTabButton(InformationScene::VIP));
  EXPECT_THAT(soundsPlayed(), ElementsAre("sfx_select.mp3"));
  EXPECT_TRUE(screen->getTabLayer(InformationScene::VIP)->isVisible());
  EXPECT_FALSE(screen->getTabLayer(InformationScene::PROFILE)->isVisible());
  EXPECT_EQ(screen->getTabButton(InformationScene::VIP)->getName(), "btn_title_orange.png");
  EXPECT_EQ(screen->getTabButton(InformationScene::PROFILE)->getName(), "btn_title_blue.png");
  EXPECT_EQ(vip->getLastURL(), "https://zubo.example/vip");
  EXPECT_TRUE(screen->isPageRequested(InformationScene::VIP));
  EXPECT_TRUE(hasLoadingIndicator());
  // Requested but not loaded: the view stays off the screen and the indicator shows until
  // simulateLoad reports the result.
  EXPECT_FALSE(vip->isShownOnScreen());
  vip->simulateLoad("https://zubo.example/vip", true);
  EXPECT_FALSE(hasLoadingIndicator());
  EXPECT_TRUE(vip->isShownOnScreen());

  tapNode(screen->getTabButton(InformationScene::PROFILE));
  EXPECT_FALSE(vip->isVisible());
  tapNode(screen->getTabButton(InformationScene::VIP));
  // Coming back shows the page already loaded: the count stays at 1 and no indicator appears.
  EXPECT_EQ(vip->getLoadCount(), 1);
  EXPECT_FALSE(hasLoadingIndicator());
  EXPECT_TRUE(vip->isShownOnScreen());

  // The rules page fails: hidden, and it stays hidden.
  tapNode(screen->getTabButton(InformationScene::RULES));
  EXPECT_FALSE(vip->isVisible());
  EXPECT_EQ(rules->getLastURL(), "https://zubo.example/rules");
  rules->simulateLoad("https://zubo.example/rules", false);
  EXPECT_FALSE(hasLoadingIndicator());
  EXPECT_FALSE(rules->isVisible());
  tapNode(screen->getTabButton(InformationScene::VIP));
  tapNode(screen->getTabButton(InformationScene::RULES));
  // A failed load counts as the one attempt; returning to the tab neither asks again nor shows the
  // empty view.
  EXPECT_EQ(rules->getLoadCount(), 1);
  EXPECT_FALSE(rules->isVisible());

  // The pages navigate only on http and https.
  EXPECT_FALSE(vip->simulateLoad("file:///sdcard/x.html", true));
}

TEST_F(InformationSceneTest, APopupHidesTheLoadedPage) {
  InformationScene* screen = openInformation();
  tapNode(screen->getTabButton(InformationScene::VIP));
  engine::ui::WebView* vip = screen->getWebView(InformationScene::VIP);
  vip->simulateLoad("https://zubo.example/vip", true);
  ASSERT_TRUE(vip->isVisible());
  screen->showInfoMessage("Thông tin");
  EXPECT_FALSE(vip->isVisible());
  screen->closeShowingPopUp2(true);
  // Closing the popup brings the page back, as the VIP tab is still the open one.
  EXPECT_TRUE(vip->isVisible());
}

TEST_F(InformationSceneTest, APageAddressThatIsNoWebAddressIsNeverLoaded) {
  InformationScene* screen =
      openInformation(1, "", R"({"listGames":[],"vipRuleUrl":"file:///data/vip.html","gameRuleUrl":""})");
  tapNode(screen->getTabButton(InformationScene::VIP));
  // A file address and an empty one are turned down before any load starts. No indicator may
  // appear either, as no load result would come to take it away.
  EXPECT_EQ(screen->getWebView(InformationScene::VIP)->getLoadCount(), 0);
  EXPECT_FALSE(hasLoadingIndicator());
  EXPECT_FALSE(screen->getWebView(InformationScene::VIP)->isVisible());
  tapNode(screen->getTabButton(InformationScene::RULES));
  EXPECT_EQ(screen->getWebView(InformationScene::RULES)->getLoadCount(), 0);
}

TEST_F(InformationSceneTest, PhoneSecurityOpensTheSmsDialogAndFollowsEvents85And89) {
  InformationScene* screen = openInformation(1, "0912345678");
  tapNode(screen->getSecurityButton());
  SendSMSLayer* dialog = smsDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->getLocalZOrder(), 5);
  EXPECT_NE(harness.findByText("HUỶ BỎ BẢO MẬT SỐ ĐIỆN THOẠI"), nullptr);
  ASSERT_EQ(dialog->getSyntaxes().size(), 1u);
  // With a phone number held, the dialog takes the removal list from the settings, whose command
  // is ZB OFF.
  EXPECT_EQ(dialog->getSyntaxes()[0].command, "ZB OFF");
  dialog->removeFromParent();

  send(GAME_EVENT_REMOVE_TEL_SUCCESS, R"({"message":"Đã huỷ bảo mật"})");
  EXPECT_EQ(popupMessage(), "Đã huỷ bảo mật");
  EXPECT_EQ(screen->getPhoneLabel()->getString(), "");
  EXPECT_EQ(screen->getSecurityButton()->getName(), "btn_long_green.png");
  EXPECT_EQ(screen->getSecurityLabel()->getString(), "Bảo Mật ĐT");
  screen->closeShowingPopUp();

  tapNode(screen->getSecurityButton());
  ASSERT_NE(smsDialog(), nullptr);
  EXPECT_NE(harness.findByText("ĐĂNG KÝ BẢO MẬT SỐ ĐIỆN THOẠI"), nullptr);
  EXPECT_EQ(smsDialog()->getSyntaxes()[0].command, "ZB ON");
  smsDialog()->removeFromParent();

  // The balances come along with the activation.
  send(GAME_EVENT_PUBLIC_PROFILE_CHANGED,
       R"({"playerId":7,"playerName":"Lan","totalChip":42,"totalZubo":5000})");
  // The new balances came with the profile event just before; after this event they are shown
  // along with the new phone and button. 5000 appears as 5,000.
  send(GAME_EVENT_ACTIVATE_TEL_SUCCESS, R"({"tel":"0987654321","message":"Đăng ký thành công"})");
  EXPECT_EQ(popupMessage(), "Đăng ký thành công");
  EXPECT_EQ(screen->getPhoneLabel()->getString(), "0987654321");
  EXPECT_EQ(screen->getSecurityButton()->getName(), "btn_long_grown.png");
  EXPECT_EQ(screen->getSecurityLabel()->getString(), "Huỷ Bảo Mật ĐT");
  EXPECT_EQ(screen->getChipLabel()->getString(), "42");
  EXPECT_EQ(screen->getZuboLabel()->getString(), "5,000");
}

TEST_F(InformationSceneTest, WithoutPhoneSecurityTheEventsRefreshThePhoneOnly) {
  InformationScene* screen = openInformation(1, "", R"({"listGames":[]})");
  // The phone is redrawn even though no security button exists, so the handler must cope with its
  // absence.
  send(GAME_EVENT_ACTIVATE_TEL_SUCCESS, R"({"tel":"0911","message":"ok","isShow":false})");
  EXPECT_EQ(screen->getPhoneLabel()->getString(), "0911");
  EXPECT_EQ(screen->getSecurityButton(), nullptr);
  // Unreadable text gives the error notice and leaves the phone as it was, 0911.
  send(GAME_EVENT_REMOVE_TEL_SUCCESS, "not json");
  EXPECT_EQ(popupMessage(), "Có lỗi xảy ra");
  EXPECT_EQ(screen->getPhoneLabel()->getString(), "0911");
}

TEST_F(InformationSceneTest, TheButtonsOpenTheAvatarScreenAndThePasswordPopup) {
  // A game type other than the helper's default, so the checks further down prove it is passed
  // along.
  InformationScene* screen = openInformation(1, "", kSettings, GAME_TYPE_BAU_CUA);
  tapNode(screen->getChangePasswordButton());
  ChangePasswordLayer* popup = nullptr;
  for (engine::Node* child : screen->getChildren()) {
    if (auto* p = dynamic_cast<ChangePasswordLayer*>(child)) popup = p;
  }
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->getLocalZOrder(), 5);
  popup->removeFromParent();

  tapNode(screen->getChangeAvatarButton());
  // The new screen is reached through a fade, so it is looked up after the fade has ended.
  finishFade();
  auto* avatars = screenAs<ChangeAvatarScene>();
  ASSERT_NE(avatars, nullptr);
  EXPECT_EQ(avatars->getGameType(), GAME_TYPE_BAU_CUA);
  // Back from the avatars: the information screen of the same game type, silently.
  engine::AudioEngine::getInstance()->clearRecord();
  tapNode(avatars->getBackButton());
  finishFade();
  EXPECT_TRUE(soundsPlayed().empty());
  EXPECT_THAT(informationScreens, ElementsAre(GAME_TYPE_BAU_CUA));
}

TEST_F(InformationSceneTest, LeavingHidesThePages) {
  InformationScene* screen = openInformation();
  tapNode(screen->getTabButton(InformationScene::VIP));
  screen->getWebView(InformationScene::VIP)->simulateLoad("https://zubo.example/vip", true);
  ASSERT_TRUE(screen->getWebView(InformationScene::VIP)->isVisible());
  tapNode(screen->getBackButton());
  // Checked before the fade ends: the page has to vanish as soon as leaving begins, not with the
  // screen.
  EXPECT_FALSE(screen->getWebView(InformationScene::VIP)->isVisible());
  finishFade();
  EXPECT_THAT(lobbies, ElementsAre(GAME_TYPE_TIEN_LEN_MIEN_NAM));
}

// The lobby's avatar, leaderboard and mail buttons reach these screens through the lobby
// seams.
TEST_F(InformationSceneTest, TheLobbyButtonsOpenTheAccountScreens) {
  account::registerAccountLobbySeams(lobbykit::lobbySeams());
  holdLoginState();
  // The screen's layer is the first child of its scene. A null or empty scene gives null, and the
  // cast of null is null, so the assertion fails instead of the test crashing.
  auto layerOf = [](engine::Scene* scene) -> engine::Node* {
    return scene && !scene->getChildren().empty() ? scene->getChildren().front() : nullptr;
  };
  // The game types 3, 8 and 5 differ, so each check shows that its own number was handed through.
  engine::Scene* board = lobbykit::createAccountScene(lobbykit::AccountScreen::LEADER_BOARD, 3);
  ASSERT_NE(dynamic_cast<LeaderBoardScene*>(layerOf(board)), nullptr);
  EXPECT_EQ(dynamic_cast<LeaderBoardScene*>(layerOf(board))->getGameType(), 3);
  engine::Scene* mail = lobbykit::createAccountScene(lobbykit::AccountScreen::MESSAGE_BOX, 8);
  ASSERT_NE(dynamic_cast<MessageBoxScene*>(layerOf(mail)), nullptr);
  EXPECT_EQ(dynamic_cast<MessageBoxScene*>(layerOf(mail))->getGameType(), 8);
  EXPECT_NE(lobbykit::createAccountScene(lobbykit::AccountScreen::INFORMATION, 5), nullptr);
  EXPECT_THAT(informationScreens, ElementsAre(5));

  // Without the test's stand-in, the factory's information screen is the real one.
  ScreenFactory factory;
  account::registerAccountScreens(factory);
  // Asserted, because the next line calls it and an unset callback cannot be called.
  ASSERT_TRUE(factory.createInformationScene);
  EXPECT_NE(dynamic_cast<InformationScene*>(layerOf(factory.createInformationScene(1))), nullptr);
}

}  // namespace
}  // namespace accounttest
