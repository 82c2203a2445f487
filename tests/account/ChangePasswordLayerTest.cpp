// The password change: the twelve rules in order, the popup's boxes and buttons, the
// command, event 87 saving the new password, and the popup's way out.
#include <gmock/gmock.h>

#include "account/AccountFixture.h"
#include "account/ChangePasswordLayer.h"
#include "account/InformationScene.h"
#include "account/PasswordChangeRules.h"
#include "core/CommonFunction.h"
#include "core/GameEventId.h"
#include "engine/AudioEngine.h"
#include "engine/SettingsStore.h"
#include "model/SavedLogin.h"

namespace accounttest {
namespace {

using testing::ElementsAre;

// Tests the password change at two levels: the rule function by itself, fed from a table of
// inputs, and the popup on a running profile screen. The popup tests open it with the screen's own
// button, type through the boxes' editing calls, tap agree or cancel, then read the message label,
// the sent command and the stored password. The new password reaches the store when the success
// event follows a sent change; the event alone stores nothing. Closing takes effect by the next
// harness step, so the tests step once before they look for the popup again.
struct RuleCase {
  const char* current;
  const char* fresh;
  const char* repeat;
  const char* error;  // null: the change may be sent
};

// GoogleTest finds this through the namespace of RuleCase and prints the three inputs of a failing
// case instead of its raw bytes.
void PrintTo(const RuleCase& c, std::ostream* os) {
  *os << "\"" << c.current << "\" \"" << c.fresh << "\" \"" << c.repeat << "\"";
}

class PasswordRulesTest : public testing::TestWithParam<RuleCase> {};

TEST_P(PasswordRulesTest, TheFirstFailingRuleGivesTheMessage) {
  const RuleCase& c = GetParam();
  const char* error = passwordchange::firstError(c.current, c.fresh, c.repeat);
  if (c.error) {
    ASSERT_NE(error, nullptr);
    EXPECT_STREQ(error, c.error);
  } else {
    // The message is streamed only when the check fails, and then error is not null, so a passing
    // row never streams a null pointer.
    EXPECT_EQ(error, nullptr) << error;
  }
}

// Lengths count bytes: 20 pass and 21 are refused. Rule 9 refuses a password made only of digits
// or only of letters, while "!!!!!!" has neither, gets past it and is stopped by rule 10. The
// repeat is compared with case: ABCDEF1 does not match abcdef1.
INSTANTIATE_TEST_SUITE_P(
    Rules, PasswordRulesTest,
    testing::Values(
        // 1 to 4: the current password
        RuleCase{"", "", "", "Bạn hãy nhập mật khẩu."},
        RuleCase{"abc12", "abcdef1", "abcdef1", "Mật khẩu phải ít nhất 6 ký tự."},
        RuleCase{"abcdefghij0123456789x", "abcdef1", "abcdef1", "Mật khẩu phải nhỏ hơn 20 ký tự."},
        RuleCase{"abcdefghij0123456789", "abcdef1", "abcdef1", nullptr},  // exactly 20 bytes
        RuleCase{"abc 123", "abcdef1", "abcdef1", "Mật khẩu chỉ chứa chữ, số và !,@,#,$,%"},
        RuleCase{"mậtkhẩu1", "abcdef1", "abcdef1", "Mật khẩu chỉ chứa chữ, số và !,@,#,$,%"},
        RuleCase{"ab!#$%@1", "abcdef1", "abcdef1", nullptr},
        // 5 to 10: the new password
        RuleCase{"abcdef1", "", "", "Bạn hãy nhập mật khẩu."},
        RuleCase{"abcdef1", "ab1", "ab1", "Mật khẩu phải ít nhất 6 ký tự."},
        RuleCase{"abcdef1", "abcdefghij0123456789x", "abcdefghij0123456789x",
                 "Mật khẩu phải nhỏ hơn 20 ký tự."},
        RuleCase{"abcdef1", "abc_def1", "abc_def1", "Mật khẩu chỉ chứa chữ, số và !,@,#,$,%"},
        RuleCase{"abcdef1", "123456", "123456", "Mật khẩu phải bao gồm cả chữ và số."},
        RuleCase{"abcdef1", "abcdef", "abcdef", "Mật khẩu phải bao gồm cả chữ và số."},
        RuleCase{"abcdef1", "aaaaaa", "aaaaaa", "Mật khẩu phải bao gồm cả chữ và số."},  // rule 9 before 10
        RuleCase{"abcdef1", "!!!!!!", "!!!!!!", "Mật khẩu quá đơn giản."},
        // 11 and 12: the repeat
        RuleCase{"abcdef1", "abcdef1", "", "Bạn hãy nhập lại mật khẩu"},
        RuleCase{"abcdef1", "abcdef1", "abcdef2", "Mật khẩu không khớp"},
        RuleCase{"abcdef1", "abcdef1", "ABCDEF1", "Mật khẩu không khớp"},
        RuleCase{"abcdef1", "abcdefg1", "abcdefg1", nullptr}));

TEST(PasswordRulesBytes, ANulByteIsNoValidCharacter) {
  // The explicit length keeps all 8 bytes: three letters, the NUL, then def1. Without it the
  // string would end at the NUL as "abc", and the minimum length of 6 would refuse it before the
  // character rule was reached.
  const std::string withNul("abc\0def1", 8);
  EXPECT_STREQ(passwordchange::firstError(withNul, "abcdef1", "abcdef1"),
               "Mật khẩu chỉ chứa chữ, số và !,@,#,$,%");
}

class ChangePasswordLayerTest : public AccountTest {
 protected:
  // Puts the login state in place before the screen is built, since the screen's buttons depend on
  // the account, then taps the password button and searches the screen's direct children. Returns
  // null when no popup was added. Also sets screen, which popupOpen needs.
  ChangePasswordLayer* openPopup() {
    holdLoginState();
    run(InformationScene::createScene(GAME_TYPE_TIEN_LEN_MIEN_NAM));
    screen = screenAs<InformationScene>();
    tapNode(screen->getChangePasswordButton());
    for (engine::Node* child : screen->getChildren()) {
      if (auto* popup = dynamic_cast<ChangePasswordLayer*>(child)) return popup;
    }
    return nullptr;
  }
  // Goes through a whole edit, because the trimming happens on the return key; setting the text
  // directly would skip it.
  static void type(engine::ui::EditBox* box, const std::string& text) {
    box->beginEditing();
    box->typeText(text);
    box->pressReturn();
  }
  // Searches again each time instead of testing a kept pointer, which would dangle once the popup
  // has been removed. Call openPopup first, as screen is null until then.
  bool popupOpen() const {
    for (engine::Node* child : screen->getChildren()) {
      if (dynamic_cast<ChangePasswordLayer*>(child)) return true;
    }
    return false;
  }
  InformationScene* screen = nullptr;
};

TEST_F(ChangePasswordLayerTest, ThePopupHasThreeHiddenBoxes) {
  ChangePasswordLayer* popup = openPopup();
  ASSERT_NE(popup, nullptr);
  for (const char* text :
       {"Đổi mật khẩu", "Mật khẩu cũ", "Mật khẩu mới", "Nhập lại mật khẩu", "Đồng ý", "Huỷ bỏ"}) {
    EXPECT_NE(harness.findByText(text), nullptr) << text;
  }
  const std::vector<std::pair<engine::ui::EditBox*, const char*>> boxes = {
      {popup->getCurrentBox(), "Nhập mật khẩu hiện tại"},
      {popup->getNewBox(), "Nhập mật khẩu mới"},
      {popup->getRepeatBox(), "Nhập lại mật khẩu"}};
  for (const auto& [box, placeholder] : boxes) {
    EXPECT_EQ(box->getPlaceHolder(), placeholder);
    EXPECT_EQ(box->getInputFlag(), engine::ui::EditBox::InputFlag::PASSWORD);
    EXPECT_EQ(box->getInputMode(), engine::ui::EditBox::InputMode::SINGLE_LINE);
    EXPECT_EQ(box->getReturnType(), engine::ui::EditBox::KeyboardReturnType::DONE);
    EXPECT_EQ(box->getMaxLength(), 20);
    EXPECT_FLOAT_EQ(box->getPositionX(), 639.f);
  }
  EXPECT_FLOAT_EQ(popup->getCurrentBox()->getPositionY(), 434.f);
  EXPECT_FLOAT_EQ(popup->getRepeatBox()->getPositionY(), 230.f);
  EXPECT_EQ(popup->getMessageLabel()->getString(), "");
  EXPECT_EQ(popup->getMessageLabel()->getTextColor(), engine::Color4B(255, 0, 0, 255));
}

TEST_F(ChangePasswordLayerTest, ARefusedChangeShowsTheRuleAndSendsNothing) {
  ChangePasswordLayer* popup = openPopup();
  type(popup->getCurrentBox(), "oldpass1");
  // Passes rules 1 to 8 and matches its repeat, but has no letter, so rule 9 is the one that must
  // answer.
  type(popup->getNewBox(), "123456");
  type(popup->getRepeatBox(), "123456");
  engine::AudioEngine::getInstance()->clearRecord();
  tapNode(popup->getAgreeButton());
  EXPECT_THAT(soundsPlayed(), ElementsAre("sfx_select.mp3"));
  EXPECT_EQ(popup->getMessageLabel()->getString(), "Mật khẩu phải bao gồm cả chữ và số.");
  EXPECT_TRUE(commands("zone.changePass").empty());
}

TEST_F(ChangePasswordLayerTest, AnAcceptedChangeIsSentAndSavedWhenTheServerConfirms) {
  engine::SettingsStore::getInstance()->setProtectedString(savedlogin::KEY_PASSWORD, "oldpass1");
  ChangePasswordLayer* popup = openPopup();
  // The return key trims spaces, tabs and line ends.
  type(popup->getCurrentBox(), "  oldpass1\t");
  EXPECT_EQ(popup->getCurrentBox()->getText(), "oldpass1");
  // The trailing space is trimmed too; left in, it would fail the character rule and would not
  // match the repeat.
  type(popup->getNewBox(), "newpass22 ");
  type(popup->getRepeatBox(), "newpass22");
  // Plants a message from an earlier refusal, so the empty label after the tap proves that an
  // accepted change clears it.
  popup->getMessageLabel()->setString("Mật khẩu không khớp");
  tapNode(popup->getAgreeButton());
  EXPECT_EQ(popup->getMessageLabel()->getString(), "");
  Json::Value expected;
  expected["oldPass"] = "oldpass1";
  expected["newPass"] = "newpass22";
  EXPECT_EQ(sentJson("zone.changePass"), expected);
  EXPECT_NE(popup->getChildByTag(TAG_LOADING_INDICATOR), nullptr);
  EXPECT_TRUE(popup->getCurrentBox()->isVisible());  // the indicator keeps what is shown

  send(GAME_EVENT_CHANGE_PASSWORD_SUCCESS, "Đổi mật khẩu thành công");
  EXPECT_EQ(engine::SettingsStore::getInstance()->getProtectedString(savedlogin::KEY_PASSWORD), "newpass22");
  EXPECT_EQ(popupMessage(), "Đổi mật khẩu thành công");
  harness.step();
  EXPECT_FALSE(popupOpen());
  // Removing the popup holds no game events.
  EXPECT_FALSE(CommonFunction::isPending());

  // The passwords travelled in the command only, never in the log.
  for (const std::string& line : harness.logLines()) {
    EXPECT_EQ(line.find("oldpass1"), std::string::npos) << line;
    EXPECT_EQ(line.find("newpass22"), std::string::npos) << line;
  }
}

TEST_F(ChangePasswordLayerTest, AConfirmationWithoutAChangeSentSavesNothing) {
  engine::SettingsStore::getInstance()->setProtectedString(savedlogin::KEY_PASSWORD, "oldpass1");
  ChangePasswordLayer* popup = openPopup();
  // Filled in but never agreed to: what gets saved must come from the change that was sent, not
  // from the box's current text.
  type(popup->getNewBox(), "typedbutnotsent1");
  send(GAME_EVENT_CHANGE_PASSWORD_SUCCESS, "Đổi mật khẩu thành công");
  EXPECT_EQ(engine::SettingsStore::getInstance()->getProtectedString(savedlogin::KEY_PASSWORD), "oldpass1");
  harness.step();
  EXPECT_TRUE(popupOpen());
}

TEST_F(ChangePasswordLayerTest, CancelClosesThePopupWithoutHoldingEvents) {
  ChangePasswordLayer* popup = openPopup();
  engine::AudioEngine::getInstance()->clearRecord();
  tapNode(popup->getCancelButton());
  EXPECT_THAT(soundsPlayed(), ElementsAre("sfx_select.mp3"));
  harness.step();
  EXPECT_FALSE(popupOpen());
  EXPECT_FALSE(CommonFunction::isPending());
  // The screen below still takes events and taps.
  send(GAME_EVENT_REMOVE_TEL_SUCCESS, R"({"message":"Đã huỷ"})");
  EXPECT_EQ(popupMessage(), "Đã huỷ");
  EXPECT_TRUE(commands("zone.changePass").empty());
}

}  // namespace
}  // namespace accounttest
