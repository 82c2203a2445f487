/*
 * Checks the name rules on their own, then the dialog that applies them before it hands a name on.
 * Tests reach the dialog in two ways: openWith builds it around a recording delegate, while an
 * empty playerName in the profile event makes the screen open its own, whose names go to the
 * server through the bridge. A tap on the register button either submits the name and shows a
 * spinner, or fades in a notice and submits nothing. Taps, frames and time are driven through the
 * harness, so fades and removals show after a step or an advance.
 */
#include <json/json.h>

#include <string>
#include <vector>

#include "core/CommonFunction.h"
#include "core/GameEventId.h"
#include "core/JsonRead.h"
#include "engine/ActionsLook.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouch.h"
#include "engine/LayerColor.h"
#include "framework/ScreenFactory.h"
#include "framework/widgets/PlayerNameRules.h"
#include "framework/widgets/RegisterPlayerNameLayer.h"

#include "SharedWidgetFixture.h"

namespace widgettest {
namespace {

// Stores each submitted name as its own string, so a test can check how often the dialog submitted
// and with what text, even after the dialog's buffer has changed.
class RecordingDelegate : public RegisterNameDelegate {
 public:
  void onSubmitPlayerNameClicked(const char* name) override { names.emplace_back(name); }
  std::vector<std::string> names;
};

// The rules run in the order empty, too short, too long, letters and digits, and the first one
// broken decides the notice. A null name counts as empty.
TEST(PlayerNameRulesTest, FirstFailingRuleWins) {
  struct Case {
    const char* name;
    const char* notice;  // null: accepted
  };
  const char* empty = "Bạn hãy nhập tên hiển thị.";
  const char* shortName = "Tên hiển thị phải ít nhất 6 ký tự";
  const char* longName = "Tên hiển thị phải nhỏ hơn 20 ký tự";
  const char* letters = "Tên hiển thị chỉ được chứa chữ cái và chữ số.";
  // Lengths are counted in bytes, so accented letters weigh more than one. Names that break two
  // rules pin the order: the last row also fails the letters rule, yet its 22 bytes get the length
  // notice.
  const Case cases[] = {
      {"", empty},
      {nullptr, empty},
      {"abc", shortName},
      {"abcde", shortName},  // 5 bytes
      {"a b", shortName},    // short comes before the letters rule
      {"abcdef", nullptr},   // 6 letters
      {"abc123", nullptr},
      {"ABCdef789", nullptr},
      {"abcdefghij0123456789", nullptr},    // exactly 20
      {"abcdefghij01234567890", longName},  // 21
      {"abc def", letters},                 // a space
      {"nguyễn", letters},                  // 8 bytes with a diacritic
      {"abc_def", letters},
      {"đđđđđđđđđđđ", longName},  // 11 characters but 22 bytes
  };
  for (const Case& c : cases) {
    // The trace needs a readable text, and one row has a null name.
    SCOPED_TRACE(c.name ? c.name : "(null)");
    const char* failure = PlayerNameRules::firstFailure(c.name);
    if (c.notice == nullptr) {
      EXPECT_EQ(failure, nullptr);
    } else {
      // STREQ on a null result would fail with a less direct message, so null is ruled out first.
      // A failure here ends the test, with the remaining rows unchecked.
      ASSERT_NE(failure, nullptr);
      EXPECT_STREQ(failure, c.notice);
    }
  }
}

class RegisterPlayerNameLayerTest : public WidgetScreenTest {
 protected:
  void SetUp() override {
    WidgetScreenTest::SetUp();
    // Installed before the screen starts, so the factory is ready when a test sends the profile
    // event that makes the screen open its own dialog.
    RegisterPlayerNameLayer::installInto(screenFactory());
    screen = runScreen("lobby");
  }
  // Goes round the screen's own way of opening the dialog, so submitted names reach the given
  // delegate and not the server. It uses EXPECT and a null check because a gtest ASSERT cannot be
  // used in a function that returns a value.
  RegisterPlayerNameLayer* openWith(RegisterNameDelegate* delegate) {
    RegisterPlayerNameLayer* dialog = RegisterPlayerNameLayer::create(delegate);
    EXPECT_NE(dialog, nullptr);
    if (dialog) screen->addChild(dialog, Z_ORDER_PLAYER_NAME_DIALOG);
    harness.step();
    return dialog;
  }
  // Types through an editing session, where the field's length limit applies, as
  // FieldCannotTakeATwentyFirstCharacter shows.
  void typeName(RegisterPlayerNameLayer* dialog, const std::string& name) {
    dialog->getNameField()->beginEditing();
    dialog->getNameField()->typeText(name);
    dialog->getNameField()->endEditing();
  }
  GameBaseLayer* screen = nullptr;
  // gtest builds a new fixture for each test, so the recorded names start empty.
  RecordingDelegate delegate;
};

TEST_F(RegisterPlayerNameLayerTest, NamelessProfileOpensTheDialog) {
  send(GAME_EVENT_PUBLIC_PROFILE_CHANGED, R"({"playerId": 5, "playerName": ""})");
  auto* dialog = dynamic_cast<RegisterPlayerNameLayer*>(screen->getRegisterPlayerNameLayer());
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->getParent(), screen);
  EXPECT_EQ(dialog->getLocalZOrder(), 1);
}

TEST_F(RegisterPlayerNameLayerTest, Layout) {
  RegisterPlayerNameLayer* dialog = openWith(&delegate);
  // The dim layer has to come first among the children, in line with its z-order of -1, which puts
  // it behind the box.
  auto* dim = dynamic_cast<engine::LayerColor*>(dialog->getChildren().front());
  ASSERT_NE(dim, nullptr);
  EXPECT_EQ(dim->getLocalZOrder(), -1);
  EXPECT_EQ(dim->getFillColor().a, 200);
  EXPECT_EQ(dialog->getBox()->getContentSize(), engine::Size(1022, 648));
  EXPECT_EQ(dialog->getBox()->getPosition(), engine::Vec2(640, 360));
  auto* title = dynamic_cast<engine::Label*>(harness.findByText("Chọn tên hiển thị"));
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->getFontSize(), 48);
  EXPECT_EQ(title->getFontName(), "UTM FacebookR K&T.ttf");
  auto* prompt =
      dynamic_cast<engine::Label*>(harness.findByText("Bạn vui lòng điền tên muốn hiển thị trong Game"));
  ASSERT_NE(prompt, nullptr);
  EXPECT_EQ(prompt->getFontSize(), 36);
  EXPECT_EQ(prompt->getAnchorPoint(), engine::Vec2(0, 0.5f));
  // Offsets are fractions of the 1013 x 419 inner panel: 0.15 x 1013 = 151.95 across and 0.9 x 419
  // = 377.1 up.
  EXPECT_EQ(prompt->getPosition(), engine::Vec2(0.15f * 1013, 0.9f * 419));
  engine::Label* notice = dialog->getNoticeLabel();
  EXPECT_EQ(notice->getFontSize(), 30);
  EXPECT_EQ(notice->getTextColor(), engine::Color4B(255, 0, 0, 255));
  EXPECT_EQ(notice->getOpacity(), 0);
  EXPECT_LT(notice->getPositionY(), prompt->getPositionY());
  auto* note = dynamic_cast<engine::Label*>(
      harness.findByText("Chú ý: Tên đăng nhập chứa các ký tự từ A-Z, từ 0-9\nĐộ dài từ 6-20 ký tự"));
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->getFontSize(), 32);
  EXPECT_EQ(note->getPosition(), engine::Vec2(0.15f * 1013, 0.3f * 419));

  engine::ui::EditBox* field = dialog->getNameField();
  // The field hangs on the dialog and not on the box, so its position is in dialog coordinates: y
  // = 432 is 72 above the box centre at 360.
  EXPECT_EQ(field->getParent(), dialog);
  EXPECT_EQ(field->getContentSize(), engine::Size(500, 80));
  EXPECT_FLOAT_EQ(field->getPositionX(), 640.f);
  EXPECT_NEAR(field->getPositionY(), 432.f, 0.001f);
  EXPECT_EQ(field->getBackground()->getSpriteFrameName(), "bg_text.png");
  EXPECT_EQ(field->getPlaceHolder(), "Tên Người Chơi");
  EXPECT_EQ(field->getPlaceholderFontColor(), engine::Color4B(128, 128, 128, 255));
  EXPECT_EQ(field->getPlaceholderFontSize(), 30);
  EXPECT_EQ(field->getFontSize(), 30);
  // Matches the longest name the rules accept, so typed ASCII text cannot run into the length
  // notice.
  EXPECT_EQ(field->getMaxLength(), 20);
  EXPECT_EQ(field->getInputMode(), engine::ui::EditBox::InputMode::SINGLE_LINE);
  EXPECT_EQ(field->getInputFlag(), engine::ui::EditBox::InputFlag::SENSITIVE);
  EXPECT_EQ(field->getReturnType(), engine::ui::EditBox::KeyboardReturnType::DONE);

  engine::Sprite* button = dialog->getRegisterButton();
  EXPECT_EQ(button->getSpriteFrameName(), "popup_button_yes.png");
  // centred in the strip below the panel (panel bottom at 0.55 x 648 - 419 / 2)
  EXPECT_FLOAT_EQ(button->getPositionX(), 511.f);
  // The panel's bottom is at 356.4 - 209.5 = 146.9, so the middle of the strip is at 73.45.
  EXPECT_FLOAT_EQ(button->getPositionY(), (0.55f * 648 - 209.5f) / 2);
  auto* label = dynamic_cast<engine::Label*>(harness.findByText("Đăng Ký"));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->getFontSize(), 44);
  EXPECT_EQ(label->getPosition(), engine::Vec2(140, 0.55f * 90));
  EXPECT_TRUE(harness.writeSnapshot(snapshotPath("player_name_dialog.svg")));
}

TEST_F(RegisterPlayerNameLayerTest, RegistersNoGameEventListener) {
  engine::EventDispatcher* dispatcher = harness.director()->getEventDispatcher();
  // Counted before and after, so listeners that were there already do not matter. The refusal in
  // ServerRefusalShowsTheMessageAndRemovesTheSpinner therefore reaches the dialog without a game
  // event listener of its own.
  const size_t before = dispatcher->getListenerCount(CommonFunction::GLOBAL_GAME_EVENT);
  openWith(&delegate);
  EXPECT_EQ(dispatcher->getListenerCount(CommonFunction::GLOBAL_GAME_EVENT), before);
}

TEST_F(RegisterPlayerNameLayerTest, ValidNameShowsSpinnerAndGoesToTheDelegate) {
  RegisterPlayerNameLayer* dialog = openWith(&delegate);
  typeName(dialog, "abc123");
  harness.tapNode(dialog->getRegisterButton());
  EXPECT_EQ(delegate.names, std::vector<std::string>{"abc123"});
  // Looks at the first sound alone, which is the click of the button.
  EXPECT_EQ(sounds().front(), "sfx_select.mp3");
  EXPECT_NE(dialog->getChildByTag(TAG_LOADING_INDICATOR), nullptr);
  EXPECT_EQ(dialog->getNoticeLabel()->getOpacity(), 0);
}

TEST_F(RegisterPlayerNameLayerTest, FailingNameShowsItsNoticeFadingIn) {
  RegisterPlayerNameLayer* dialog = openWith(&delegate);
  typeName(dialog, "abc");
  harness.tapNode(dialog->getRegisterButton());
  EXPECT_TRUE(delegate.names.empty());
  EXPECT_EQ(dialog->getNoticeLabel()->getString(), "Tên hiển thị phải ít nhất 6 ký tự");
  EXPECT_EQ(dialog->getChildByTag(TAG_LOADING_INDICATOR), nullptr);
  // Halfway through the 0.5 s fade the opacity should be near 255 / 2 = 127; the bounds 100 and
  // 160 leave room for frame steps.
  harness.advance(0.25f);
  EXPECT_GT(dialog->getNoticeLabel()->getOpacity(), 100);
  EXPECT_LT(dialog->getNoticeLabel()->getOpacity(), 160);
  harness.advance(0.25f);
  EXPECT_EQ(dialog->getNoticeLabel()->getOpacity(), 255);

  // Seven characters pass both length rules, so the space is what fails. setText replaces the old
  // text, where typing could have added to it.
  dialog->getNameField()->setText("abc def");
  harness.tapNode(dialog->getRegisterButton());
  EXPECT_EQ(dialog->getNoticeLabel()->getString(), "Tên hiển thị chỉ được chứa chữ cái và chữ số.");
  EXPECT_LT(dialog->getNoticeLabel()->getOpacity(), 255);  // the fade starts again from 0
  EXPECT_TRUE(delegate.names.empty());
}

TEST_F(RegisterPlayerNameLayerTest, FieldCannotTakeATwentyFirstCharacter) {
  RegisterPlayerNameLayer* dialog = openWith(&delegate);
  typeName(dialog, "abcdefghij0123456789XYZ");
  EXPECT_EQ(dialog->getNameField()->getText(), "abcdefghij0123456789");
  harness.tapNode(dialog->getRegisterButton());
  EXPECT_EQ(delegate.names, std::vector<std::string>{"abcdefghij0123456789"});
}

// Return cleans up the text, from 10 characters to 7, but does not submit; that takes the register
// button.
TEST_F(RegisterPlayerNameLayerTest, ReturnKeyTrims) {
  RegisterPlayerNameLayer* dialog = openWith(&delegate);
  dialog->getNameField()->beginEditing();
  dialog->getNameField()->typeText("  player9 ");
  dialog->getNameField()->pressReturn();
  EXPECT_EQ(dialog->getNameField()->getText(), "player9");
  EXPECT_TRUE(delegate.names.empty());
}

TEST_F(RegisterPlayerNameLayerTest, ServerRefusalShowsTheMessageAndRemovesTheSpinner) {
  send(GAME_EVENT_PUBLIC_PROFILE_CHANGED, R"({"playerId": 5, "playerName": ""})");
  auto* dialog = dynamic_cast<RegisterPlayerNameLayer*>(screen->getRegisterPlayerNameLayer());
  ASSERT_NE(dialog, nullptr);
  typeName(dialog, "taken99");
  harness.tapNode(dialog->getRegisterButton());
  ASSERT_NE(dialog->getChildByTag(TAG_LOADING_INDICATOR), nullptr);
  // The payload of this event is the message itself, not JSON, and it goes into the notice
  // unchanged.
  send(GAME_EVENT_REGISTER_PLAYER_NAME_ERROR, "Tên hiển thị đã tồn tại");
  EXPECT_EQ(dialog->getNoticeLabel()->getString(), "Tên hiển thị đã tồn tại");
  // The notice text is there at once, but the spinner's removal is checked after a frame has run.
  harness.step();
  EXPECT_EQ(dialog->getChildByTag(TAG_LOADING_INDICATOR), nullptr);
  harness.advance(0.5f);
  EXPECT_EQ(dialog->getNoticeLabel()->getOpacity(), 255);
}

TEST_F(RegisterPlayerNameLayerTest, NameFromTheScreensDialogGoesToTheServer) {
  send(GAME_EVENT_PUBLIC_PROFILE_CHANGED, R"({"playerId": 5, "playerName": ""})");
  auto* dialog = dynamic_cast<RegisterPlayerNameLayer*>(screen->getRegisterPlayerNameLayer());
  ASSERT_NE(dialog, nullptr);
  typeName(dialog, "abc123");
  // Drops the calls made while the screen and the dialog were set up, so the count below belongs
  // to the tap.
  bridge.clearCalls();
  harness.tapNode(dialog->getRegisterButton());
  auto calls = bridge.callsTo("sendZoneExtensionRequest");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].arg(0), "zone.registerPlayerName");
  Json::Value params;
  ASSERT_TRUE(jsonread::parse(calls[0].arg(1), params));
  // Compared as a whole object, so a missing field or an extra one fails the test.
  Json::Value expected(Json::objectValue);
  expected["playerName"] = "abc123";
  EXPECT_EQ(params, expected);
}

TEST_F(RegisterPlayerNameLayerTest, SwallowsEveryTouchAndTintsTheButton) {
  // Counts touches that get through to the screen behind the dialog; it must stay at 0 even for a
  // tap in the far corner, outside the box.
  int reached = 0;
  auto* listener = engine::EventListenerTouchOneByOne::create();
  listener->onTouchBegan = [&](engine::Touch*, engine::Event*) {
    ++reached;
    return true;
  };
  harness.director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, screen);
  RegisterPlayerNameLayer* dialog = openWith(&delegate);
  harness.tap(engine::Vec2(10, 10));
  EXPECT_EQ(reached, 0);
  // With a valid name in the field, the empty list at the end can come just from lifting the
  // finger off the button, not from a failed rule.
  typeName(dialog, "abc123");
  const engine::Vec2 button = harness.worldCentre(dialog->getRegisterButton());
  harness.touchDown(button);
  EXPECT_EQ(dialog->getRegisterButton()->getColor(), engine::Color3B(166, 166, 166));
  harness.touchMove(engine::Vec2(button.x, button.y + 200));
  EXPECT_EQ(dialog->getRegisterButton()->getColor(), engine::Color3B::white());
  harness.touchUp(engine::Vec2(button.x, button.y + 200));
  EXPECT_TRUE(delegate.names.empty());
}

}  // namespace
}  // namespace widgettest
