/*
 * Checks the text box: what it shows, how it limits and filters typing, and in which order it
 * tells its delegate and the keyboard observers about editing. One Recorder plays both roles and
 * writes into a single list, so the order between the two kinds of call can be compared. Tests
 * type through the box's own methods, such as typeText and pressReturn, or tap it through the
 * harness. setText stands for a change made by the program and reports nothing to the delegate.
 */
#include "engine/EditBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetFixture.h"
#include "engine/KeyboardNotifier.h"
#include "engine/TextMetrics.h"

namespace {

using engine::KeyboardNotificationInfo;
using engine::KeyboardNotifier;
using engine::Size;
using engine::Vec2;
using engine::ui::EditBox;
using engine::ui::Scale9Sprite;

// Records the delegate's and the keyboard's calls in one list, in order.
class Recorder : public engine::ui::EditBoxDelegate, public engine::KeyboardObserver {
 public:
  // Registering here means that keyboard calls are recorded from the start of the test, before a
  // box exists.
  Recorder() { KeyboardNotifier::getInstance()->addObserver(this); }
  void editBoxEditingDidBegin(EditBox*) override { calls.push_back("began"); }
  void editBoxEditingDidEnd(EditBox*) override { calls.push_back("ended"); }
  void editBoxTextChanged(EditBox*, const std::string& text) override { calls.push_back("changed:" + text); }
  void editBoxReturn(EditBox*) override { calls.push_back("return"); }
  void keyboardWillShow(KeyboardNotificationInfo& info) override {
    calls.push_back("willShow");
    // Keeps the keyboard's final rectangle, so a test can check the area it covers after the calls
    // have finished.
    shownRect = info.end;
  }
  void keyboardDidShow(KeyboardNotificationInfo&) override { calls.push_back("didShow"); }
  void keyboardWillHide(KeyboardNotificationInfo&) override { calls.push_back("willHide"); }
  void keyboardDidHide(KeyboardNotificationInfo&) override { calls.push_back("didHide"); }

  std::vector<std::string> calls;
  engine::Rect shownRect;
};

class EditBoxTest : public testsupport::WidgetFixture {
 protected:
  EditBox* makeBox() {
    EditBox* box = EditBox::create(Size(500.f, 80.f), Scale9Sprite::createWithSpriteFrameName("bg_text.png"));
    box->setPosition(Vec2(400.f, 400.f));
    // The fixture owns the recorder and the box is given only its address.
    box->setDelegate(&recorder_);
    scene_->addChild(box);
    return box;
  }
  Recorder recorder_;
};

TEST_F(EditBoxTest, TheBackgroundTakesTheBoxSizeAndThePlaceholderShowsWhenEmpty) {
  EditBox* box = makeBox();
  box->setPlaceHolder("Tên Người Chơi");
  box->setPlaceholderFontColor(engine::Color3B(128, 128, 128));
  box->setPlaceholderFontSize(30.f);
  box->setFontSize(30.f);
  EXPECT_EQ(box->getBackground()->getContentSize(), Size(500.f, 80.f));
  // With no text in the box, the snapshot text is the placeholder; getText would not return it.
  EXPECT_EQ(box->getSnapshotText(), "Tên Người Chơi");
  box->setText("abc");
  EXPECT_EQ(box->getText(), "abc");
  EXPECT_EQ(box->getTextLabel()->getString(), "abc");
  EXPECT_TRUE(recorder_.calls.empty());  // setText is not the player's typing
}

TEST_F(EditBoxTest, TheMaximumLengthCountsLettersAndNeverCutsOne) {
  EditBox* box = makeBox();
  box->setMaxLength(20);
  box->beginEditing();
  box->typeText("Đăng nhập");
  box->typeText(" thành công rồi nhé");  // 9 + 19 = 28 letters: cut at 20
  // The first 9 letters leave room for 11, and a space, thành, a space and công take exactly 1 + 5
  // + 1 + 4 = 11.
  EXPECT_EQ(box->getText(), "Đăng nhập thành công");
  EXPECT_EQ(engine::text::codePointCount(box->getText()), 20u);
  // The count is taken after the box is full, so an equal count later proves that a rejected
  // letter sends no changed call.
  const size_t changes = recorder_.calls.size();
  box->typeText("ư");  // full: nothing changes, no call
  EXPECT_EQ(recorder_.calls.size(), changes);

  // A 50-letter chat line of Vietnamese text (2- and 3-byte letters).
  box->setMaxLength(50);
  box->setText("");
  std::string line;
  for (int i = 0; i < 30; ++i) line += "ệ";
  box->typeText(line);
  // The second line meets a box that already holds 30 letters, so only 20 of its 30 fit.
  box->typeText(line);
  EXPECT_EQ(engine::text::codePointCount(box->getText()), 50u);
  EXPECT_EQ(box->getText().size(), 150u);  // 50 whole three-byte letters

  box->setMaxLength(0);  // no limit
  // Without a limit the whole line is added: 50 + 30 = 80.
  box->typeText(line);
  EXPECT_EQ(engine::text::codePointCount(box->getText()), 80u);
  box->setMaxLength(3);
  // The limit holds for setText too. It counts letters and not bytes: Đ and ă take two bytes each,
  // so a cut after three bytes would have split ă.
  box->setText("Đăng");
  EXPECT_EQ(box->getText(), "Đăn");
}

TEST_F(EditBoxTest, DelegateAndKeyboardCallsComeInOrder) {
  EditBox* box = makeBox();
  box->typeText("ab");  // typing into a box not yet editing begins editing
  box->deleteBackward();
  box->pressReturn();
  // The keyboard calls lie between began and ended: it is shown after editing has begun and hidden
  // after return, and ended comes last. Two edits give two changed calls, each with the full text
  // at that moment.
  EXPECT_EQ(recorder_.calls,
            (std::vector<std::string>{"began", "willShow", "didShow", "changed:ab", "changed:a", "return",
                                      "willHide", "didHide", "ended"}));
  // The keyboard covers the lower 40 % of the visible area.
  EXPECT_EQ(recorder_.shownRect, engine::Rect(0.f, 0.f, 1280.f, 288.f));
  EXPECT_FALSE(KeyboardNotifier::getInstance()->isKeyboardShown());
}

TEST_F(EditBoxTest, ATapBeginsEditingAndHidingEndsIt) {
  EditBox* box = makeBox();
  harness_.tap(Vec2(400.f, 400.f));
  EXPECT_TRUE(box->isEditing());
  EXPECT_TRUE(KeyboardNotifier::getInstance()->isKeyboardShown());
  // Hiding the box ends editing in the normal way, with the delegate's ended call. The tap that
  // follows shows that a hidden box cannot be brought back into editing by touch.
  box->setVisible(false);
  EXPECT_FALSE(box->isEditing());
  EXPECT_FALSE(box->isNativeViewVisible());
  harness_.tap(Vec2(400.f, 400.f));
  EXPECT_FALSE(box->isEditing());
  EXPECT_EQ(recorder_.calls.back(), "ended");
}

TEST_F(EditBoxTest, LeavingTheSceneWhileEditingHidesTheKeyboardWithoutDelegateCalls) {
  EditBox* box = makeBox();
  box->beginEditing();
  // Drops the calls made by beginEditing, so that only what the removal causes is compared.
  recorder_.calls.clear();
  box->removeFromParent();
  EXPECT_FALSE(KeyboardNotifier::getInstance()->isKeyboardShown());
  // No ended call appears here, unlike when a box is hidden. Code that relies on ended to save the
  // text does not hear it when the box leaves the scene.
  EXPECT_EQ(recorder_.calls, (std::vector<std::string>{"willHide", "didHide"}));
}

TEST_F(EditBoxTest, InputModesAndThePasswordFlag) {
  EditBox* box = makeBox();
  box->setInputMode(EditBox::InputMode::NUMERIC);
  // NUMERIC keeps the digits only: the letter, the hyphen and the line break are dropped one by
  // one, and the rest of the input still goes in.
  box->typeText("09a1-2\n");
  EXPECT_EQ(box->getText(), "0912");
  box->setInputMode(EditBox::InputMode::SINGLE_LINE);
  box->setInputFlag(EditBox::InputFlag::PASSWORD);
  box->setText("");
  // SINGLE_LINE drops the line break and joins the two parts into seven letters. The password flag
  // leaves getText alone and shows one dot per letter, so there are seven dots and not one per
  // byte.
  box->typeText("mật\nkhẩu");
  EXPECT_EQ(box->getText(), "mậtkhẩu");
  EXPECT_EQ(box->getSnapshotText(), "•••••••");
}

TEST_F(EditBoxTest, SettersAfterTheTextChangeWhatIsShownAtOnce) {
  // Screens set the look in any order, often after a saved value was put in the box.
  EditBox* box = makeBox();
  box->setPlaceHolder("Mật khẩu");
  // The box is still empty, so the label is showing the placeholder and takes its colour at once,
  // with full opacity added.
  box->setPlaceholderFontColor(engine::Color3B(10, 20, 30));
  EXPECT_EQ(box->getTextLabel()->getTextColor(), engine::Color4B(10, 20, 30, 255));
  box->setText("s3cret");
  // Now that there is text, the label follows the font colour and no longer the placeholder's.
  box->setFontColor(engine::Color3B(200, 100, 0));
  EXPECT_EQ(box->getTextLabel()->getTextColor(), engine::Color4B(200, 100, 0, 255));
  // A password already in the box is hidden as soon as the flag is set, and shown again
  // when it is taken off.
  box->setInputFlag(EditBox::InputFlag::PASSWORD);
  EXPECT_EQ(box->getSnapshotText(), "••••••");
  EXPECT_EQ(box->getTextLabel()->getString(), "••••••");
  // Setting another flag replaces PASSWORD, and SENSITIVE does not mask the text.
  box->setInputFlag(EditBox::InputFlag::SENSITIVE);
  EXPECT_EQ(box->getSnapshotText(), "s3cret");
}

TEST_F(EditBoxTest, KeyboardObserversCanBeNotifiedDirectlyAndRemoved) {
  KeyboardNotificationInfo info;
  info.end = engine::Rect(0, 0, 100, 50);
  // Sent straight through the notifier with no box involved, as observers do not depend on an edit
  // box being the source.
  KeyboardNotifier::getInstance()->dispatchKeyboardWillShow(info);
  EXPECT_EQ(recorder_.calls, (std::vector<std::string>{"willShow"}));
  KeyboardNotifier::getInstance()->removeObserver(&recorder_);
  KeyboardNotifier::getInstance()->dispatchKeyboardDidShow(info);
  // Still the one call from before the removal, so didShow did not reach the recorder.
  EXPECT_EQ(recorder_.calls.size(), 1u);
}

}  // namespace
