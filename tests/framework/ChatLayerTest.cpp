/*
 * Drives the chat panel with taps, typing and the keyboard and checks what comes out. The panel
 * reports a picked emotion or a typed text to its delegate and hides; the delegate, here
 * RecordingRoom, does the sending, and the message is read back from the bridge. A touch listener
 * on the layer behind the panel counts what leaks through. The emotion grid's arithmetic is also
 * tested alone, without a panel.
 */
#include <json/json.h>

#include <string>
#include <vector>

#include "core/GlobalConstant.h"
#include "core/JsonRead.h"
#include "engine/Button.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouch.h"
#include "engine/KeyboardNotifier.h"
#include "engine/LayerColor.h"
#include "engine/SpriteFrameCache.h"
#include "framework/widgets/ChatLayer.h"
#include "framework/widgets/PublicChatMessage.h"

#include "SharedWidgetFixture.h"

namespace widgettest {
namespace {

// A room as the chat panel sees it: it sends what the panel reports.
class RecordingRoom : public ChatDelegate {
 public:
  // Sends through PublicChatMessage with a fixed player id, so the one bridge call the tests
  // expect comes from here. If the panel sent as well, the count would be 2.
  void onSelectEmotion(int emotionId) override {
    emotions.push_back(emotionId);
    PublicChatMessage::sendEmotion(emotionId, 4242);
  }
  void onFinishEditChatMessage(const char* text) override {
    // Copies the characters into a string, so the record outlasts the field being emptied after
    // sending.
    texts.emplace_back(text);
    PublicChatMessage::sendText(text, 4242);
  }
  std::vector<int> emotions;
  std::vector<std::string> texts;
};

// A parse failure is reported but does not stop the caller, which then goes on with whatever root
// holds.
Json::Value parse(const std::string& text) {
  Json::Value root;
  EXPECT_TRUE(jsonread::parse(text, root)) << text;
  return root;
}

// Puts a fresh panel, with a recording delegate, on a host layer before each test. The host stands
// for the room behind the panel, and roomTouches counts the touches it gets.
class ChatLayerTest : public SharedWidgetTest {
 protected:
  void SetUp() override {
    SharedWidgetTest::SetUp();
    host = runHost();
    // The room behind the panel counts the touches that reach it.
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // Counts a touch when it begins, so one tap adds one.
    listener->onTouchBegan = [this](engine::Touch*, engine::Event*) {
      ++roomTouches;
      return true;
    };
    // Ties the listener's priority to the host. The panel is a child of the host and is drawn
    // above it, so it gets touches first, and the room sees just what the panel lets pass.
    harness.director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, host);
    chat = ChatLayer::create(&room);
    ASSERT_NE(chat, nullptr);
    host->addChild(chat, 5);
    harness.step();
  }
  // The grid's buttons are tagged with their emotion id. An emotion whose picture is missing has
  // no button, and the result is then null.
  engine::ui::Button* emotion(int id) const {
    return static_cast<engine::ui::Button*>(chat->getEmotionView()->getChildByTag(id));
  }

  engine::Layer* host = nullptr;
  ChatLayer* chat = nullptr;
  RecordingRoom room;
  int roomTouches = 0;
};

TEST_F(ChatLayerTest, InputBarLayout) {
  // visible 1280 x 720; send 120 x 96, emotion button 100 x 96
  EXPECT_EQ(chat->getSendButton()->getPosition(), engine::Vec2(1210, 360));
  // Margins of 10: 10 + 100 / 2 = 60 here, and 1280 - 10 - 120 / 2 = 1210 for the send button.
  EXPECT_EQ(chat->getEmotionButton()->getPosition(), engine::Vec2(60, 360));
  EXPECT_EQ(chat->getEmotionButton()->getSpriteFrameName(), "button_chat_enable.png");
  EXPECT_EQ(chat->getEmotionIcon()->getSpriteFrameName(), "icon_emotion_enable.png");
  EXPECT_EQ(chat->getEmotionIcon()->getPosition(), engine::Vec2(50, 48));
  engine::ui::EditBox* field = chat->getTextField();
  // The width is what the two buttons and four gaps of 10 leave: 1280 - 120 - 100 - 40 = 1020. The
  // field so runs from 120 to 1140.
  EXPECT_EQ(field->getContentSize(), engine::Size(1020, 96));
  EXPECT_EQ(field->getBoundingBox().getMaxX(), 1140);  // 10 left of the send button
  EXPECT_EQ(field->getPositionY(), 360);
  EXPECT_EQ(field->getBackground()->getSpriteFrameName(), "text_chat_input.png");
  EXPECT_EQ(field->getInputMode(), engine::ui::EditBox::InputMode::SINGLE_LINE);
  EXPECT_EQ(field->getInputFlag(), engine::ui::EditBox::InputFlag::SENSITIVE);
  EXPECT_EQ(field->getReturnType(), engine::ui::EditBox::KeyboardReturnType::DONE);
  EXPECT_EQ(field->getFontSize(), 30);
  EXPECT_EQ(field->getPlaceholderFontSize(), 30);
  EXPECT_EQ(field->getPlaceholderFontColor(), engine::Color4B(128, 128, 128, 255));
  EXPECT_EQ(field->getMaxLength(), 50);
  auto* dim = dynamic_cast<engine::LayerColor*>(chat->getChildren().front());
  ASSERT_NE(dim, nullptr);
  // Below zero, so the dark layer is drawn behind the panel's own content.
  EXPECT_EQ(dim->getLocalZOrder(), -1);
  EXPECT_EQ(dim->getFillColor(), engine::Color4B(0, 0, 0, 200));
  EXPECT_EQ(dim->getContentSize(), engine::Size(1280, 720));
}

// Uses no fixture, because the layout is worked out from two sizes alone.
TEST(EmotionGridTest, Arithmetic) {
  struct Case {
    float width;
    float cell;
    int columns;
    int rows;
  };
  const Case cases[] = {
      {1280, 96, 12, 5},  // 1280 / 101 = 12.67; a partial last row of 6
      {960, 96, 9, 6},    // 54 = 6 full rows of 9
      {500, 96, 4, 14},   // 56 cells for 54 emotions
      {1010, 96, 10, 6},  // exactly ten steps of 101
      {1009, 96, 9, 6},   // just short of ten
      {50, 96, 1, 54},    // fits no cell: one column, no division by zero
      {0, 96, 1, 54},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    auto grid = widgets::EmotionGrid::layout(c.width, engine::Size(c.cell, c.cell));
    EXPECT_EQ(grid.columns, c.columns);
    EXPECT_EQ(grid.rows, c.rows);
    // The width left over is shared among the columns: for 1280 it is (1280 - 12 x 96) / 12 =
    // 10.67. For width 50 it is negative, 50 - 96 = -46, which puts the single column's centre at
    // 0.5 x (96 - 46) = 25, the middle of the width.
    EXPECT_FLOAT_EQ(grid.spacing, (c.width - c.columns * c.cell) / c.columns);
    // Rows use a fixed gap of 5, unlike columns: 5 rows of 101 make 505.
    EXPECT_EQ(grid.content, engine::Size(c.width, c.rows * (c.cell + 5)));
    // emotion i at column i mod c, row i div c
    for (int i : {0, 1, c.columns, 53}) {
      const int column = i % c.columns;
      const int row = i / c.columns;
      const engine::Vec2 p = grid.positionOf(i);
      EXPECT_FLOAT_EQ(p.x, (column + 0.5f) * (c.cell + grid.spacing));
      // y grows upwards while rows count from the top, so the row's offset is subtracted from the
      // content height. Emotion 53 in 12 columns is column 5, row 4, so y is 505 - 4.5 x 101 =
      // 50.5.
      EXPECT_FLOAT_EQ(p.y, grid.content.height - (row + 0.5f) * (c.cell + 5));
    }
    // every row is used and the last cell ends inside the content
    EXPECT_GE(grid.positionOf(53).y - (c.cell + 5) / 2, -0.001f);
  }
}

TEST_F(ChatLayerTest, EmotionGridInTheScrollView) {
  engine::ui::ScrollView* view = chat->getEmotionView();
  // The view fills the space below the input bar: the bar's centre at 360, less half its height of
  // 96, less a gap of 10, gives 302.
  EXPECT_EQ(view->getContentSize(), engine::Size(1280, 360 - 48 - 10));
  EXPECT_EQ(view->getPosition(), engine::Vec2(0, 0));
  EXPECT_EQ(view->getBackGroundColorType(), engine::ui::ScrollView::BackGroundColorType::SOLID);
  EXPECT_EQ(view->getDirection(), engine::ui::ScrollView::Direction::VERTICAL);
  const auto& grid = chat->getEmotionGrid();
  EXPECT_EQ(grid.cell, engine::Size(96, 96));  // 80 x 1.2
  EXPECT_EQ(grid.columns, 12);
  // The content is 505 high in a view of 302, so it has to scroll.
  EXPECT_EQ(view->getInnerContainerSize(), engine::Size(1280, 5 * 101));
  for (int id = 0; id < 54; ++id) {
    engine::ui::Button* button = emotion(id);
    ASSERT_NE(button, nullptr) << id;
    EXPECT_EQ(button->getNormalPictureName(), "emotion_" + std::to_string(id) + ".png");
    EXPECT_EQ(button->getPosition(), grid.positionOf(id));
    EXPECT_TRUE(button->isPressedActionEnabled());
  }
  // the last, partial row is reached by scrolling
  engine::ui::Button* last = emotion(53);
  // With the content's top at the view's top of 302, the last centre is 505 - 50.5 = 454.5 further
  // down, at -152.5. After the jump to the bottom it is at 50.5, where a tap can reach it.
  EXPECT_LT(harness.worldCentre(last).y, 0.f);
  view->jumpToBottom();
  const engine::Vec2 centre = harness.worldCentre(last);
  EXPECT_GT(centre.y, 0.f);
  EXPECT_LT(centre.y, view->getContentSize().height);
  harness.tapNode(last);
  EXPECT_EQ(room.emotions, std::vector<int>{53});
}

TEST_F(ChatLayerTest, PickingAnEmotionReportsSendsAndHides) {
  harness.tapNode(emotion(7));
  EXPECT_EQ(room.emotions, std::vector<int>{7});
  EXPECT_EQ(sounds(), std::vector<std::string>{"sfx_select.mp3"});
  EXPECT_FALSE(chat->isVisible());
  // The native text field has a visibility of its own that must follow the panel's.
  EXPECT_FALSE(chat->getTextField()->isNativeViewVisible());
  auto calls = bridge.callsTo("sendPublicMessage");
  ASSERT_EQ(calls.size(), 1u);
  Json::Value message = parse(calls[0].arg(0));
  EXPECT_EQ(message["msgType"], 1);
  EXPECT_EQ(message["emotionId"], 7);
  // The player id is passed as a number but travels as a string. The size check below rules out
  // extra keys.
  EXPECT_EQ(message["playerId"], "4242");
  EXPECT_EQ(message.size(), 3u);
  EXPECT_EQ(roomTouches, 0);
}

TEST_F(ChatLayerTest, SendingATextReportsItUnchangedAndEmptiesTheField) {
  engine::ui::EditBox* field = chat->getTextField();
  field->beginEditing();
  field->typeText("  chào cả nhà ");
  harness.tapNode(chat->getSendButton());
  // The spaces at both ends survive: the send button passes on the text as typed, and trimming
  // belongs to the return key.
  EXPECT_EQ(room.texts, std::vector<std::string>{"  chào cả nhà "});
  EXPECT_EQ(field->getText(), "");
  EXPECT_FALSE(chat->isVisible());
  EXPECT_EQ(sounds(), std::vector<std::string>{"sfx_select.mp3"});
  auto calls = bridge.callsTo("sendPublicMessage");
  ASSERT_EQ(calls.size(), 1u);
  Json::Value message = parse(calls[0].arg(0));
  EXPECT_EQ(message["msgType"], 2);
  EXPECT_EQ(message["msg"], "  chào cả nhà ");
  EXPECT_EQ(message["playerId"], "4242");
  EXPECT_EQ(message.size(), 3u);
}

// An empty field is no message, so the panel stays open and the delegate hears nothing. The click
// sound still plays, since it belongs to the tap and not to the sending.
TEST_F(ChatLayerTest, SendingAnEmptyFieldDoesNothing) {
  harness.tapNode(chat->getSendButton());
  EXPECT_TRUE(room.texts.empty());
  EXPECT_TRUE(chat->isVisible());
  EXPECT_EQ(bridge.countOf("sendPublicMessage"), 0u);
  EXPECT_EQ(sounds(), std::vector<std::string>{"sfx_select.mp3"});
}

// Return just tidies the field, removing spaces and tabs at both ends. The player still has to tap
// the send button.
TEST_F(ChatLayerTest, ReturnKeyTrimsAndSendsNothing) {
  engine::ui::EditBox* field = chat->getTextField();
  field->beginEditing();
  field->typeText(" \t hello \t");
  field->pressReturn();
  EXPECT_EQ(field->getText(), "hello");
  EXPECT_TRUE(room.texts.empty());
  EXPECT_TRUE(chat->isVisible());
}

TEST_F(ChatLayerTest, FieldTakesFiftyCharactersNotBytes) {
  engine::ui::EditBox* field = chat->getTextField();
  field->beginEditing();
  std::string typed;
  for (int i = 0; i < 51; ++i) typed += "ư";  // two bytes each
  field->typeText(typed);
  // 51 letters of two bytes are 102 bytes; the field keeps 50 letters, which is 100 bytes. A limit
  // in bytes would have stopped at 25 letters.
  EXPECT_EQ(field->getText().size(), 100u);  // 50 characters
  // One more byte is refused as well, because the field already holds 50 characters.
  field->typeText("a");
  EXPECT_EQ(field->getText().size(), 100u);
  harness.tapNode(chat->getSendButton());
  ASSERT_EQ(room.texts.size(), 1u);
  EXPECT_EQ(room.texts[0], typed.substr(0, 100));
}

// While the field is being edited the emotion button shows its disabled pictures, yet it must
// still react to a tap, which brings back the enabled ones and leaves the panel open.
TEST_F(ChatLayerTest, EditingGreysTheEmotionButtonAndATapRestoresIt) {
  chat->getTextField()->beginEditing();
  EXPECT_EQ(chat->getEmotionButton()->getSpriteFrameName(), "button_chat_disable.png");
  EXPECT_EQ(chat->getEmotionIcon()->getSpriteFrameName(), "icon_emotion_disable.png");
  chat->getTextField()->endEditing();
  harness.tapNode(chat->getEmotionButton());
  EXPECT_EQ(chat->getEmotionButton()->getSpriteFrameName(), "button_chat_enable.png");
  EXPECT_EQ(chat->getEmotionIcon()->getSpriteFrameName(), "icon_emotion_enable.png");
  EXPECT_EQ(sounds(), std::vector<std::string>{"sfx_select.mp3"});
  EXPECT_TRUE(chat->isVisible());
}

TEST_F(ChatLayerTest, KeyboardMovesTheBarAndShrinksTheGrid) {
  chat->getTextField()->beginEditing();  // will-show and did-show
  const float keyboard = engine::KeyboardNotifier::keyboardRect().size.height;
  ASSERT_GT(keyboard, 0.f);
  // The bar's centre lies half its height above the keyboard, so its lower edge rests on the
  // keyboard's top. With a keyboard of 300 the centre would be at 348.
  const float y = keyboard + 48;
  EXPECT_FLOAT_EQ(chat->getTextField()->getPositionY(), y);
  EXPECT_FLOAT_EQ(chat->getSendButton()->getPositionY(), y);
  EXPECT_FLOAT_EQ(chat->getEmotionButton()->getPositionY(), y);
  // The grid takes the keyboard's height, so it ends where the bar begins.
  EXPECT_EQ(chat->getEmotionView()->getContentSize(), engine::Size(1280, keyboard));
  EXPECT_TRUE(harness.logContains("ChatLayer::keyboardWillShow"));
  EXPECT_TRUE(harness.logContains("ChatLayer::keyboardDidShow"));
}

TEST_F(ChatLayerTest, TouchAboveTheBarClosesWithoutSending) {
  chat->getTextField()->setText("pending");
  // The bar's top edge is at 360 + 48 = 408, so y 600 is above it. Closing drops the touch too:
  // the room must not act on the tap that closed the panel.
  harness.tap(engine::Vec2(640, 600));
  EXPECT_FALSE(chat->isVisible());
  EXPECT_TRUE(room.texts.empty());
  EXPECT_EQ(roomTouches, 0);
  EXPECT_TRUE(sounds().empty());
}

TEST_F(ChatLayerTest, TouchOnTheGridBackgroundDoesNothing) {
  // between the first two cells of the top row
  const engine::Vec2 gap(106.5f, harness.worldCentre(emotion(0)).y);
  harness.tap(gap);
  EXPECT_TRUE(chat->isVisible());
  EXPECT_TRUE(room.emotions.empty());
  EXPECT_EQ(roomTouches, 0);
  EXPECT_TRUE(sounds().empty());
}

TEST_F(ChatLayerTest, HiddenPanelLetsTouchesReachTheRoom) {
  chat->setVisible(false);
  EXPECT_FALSE(chat->getTextField()->isNativeViewVisible());
  // Taps the place where the hidden button would be; the touch must go through to the room.
  harness.tapNode(chat->getSendButton());
  EXPECT_EQ(roomTouches, 1);
  harness.tap(engine::Vec2(640, 600));
  EXPECT_EQ(roomTouches, 2);
  chat->setVisible(true);
  EXPECT_TRUE(chat->getTextField()->isNativeViewVisible());
  // Visible again, the panel takes the touch on its grid area, so the count stays at 2.
  harness.tap(engine::Vec2(640, 100));
  EXPECT_EQ(roomTouches, 2);
}

TEST_F(ChatLayerTest, PressTintAndLiftElsewhere) {
  chat->getTextField()->setText("hi");
  const engine::Vec2 send = harness.worldCentre(chat->getSendButton());
  harness.touchDown(send);
  EXPECT_EQ(chat->getSendButton()->getColor(), engine::Color3B(166, 166, 166));
  // 80 below the centre is outside the button, whose half height is 48. Leaving it ends the press
  // and clears the tint.
  harness.touchMove(engine::Vec2(send.x, send.y - 80));
  EXPECT_EQ(chat->getSendButton()->getColor(), engine::Color3B::white());
  harness.touchUp(send);  // lifted over it again, but the press was lost
  EXPECT_TRUE(room.texts.empty());
  EXPECT_TRUE(chat->isVisible());
}

TEST_F(ChatLayerTest, NullDelegateStillHides) {
  ChatLayer* lone = ChatLayer::create(nullptr);
  // Order 6 puts this panel above the fixture's own at 5, so the tap lands on it. Hiding must not
  // depend on there being a delegate to report to.
  host->addChild(lone, 6);
  harness.step();
  harness.tapNode(static_cast<engine::Node*>(lone->getEmotionView()->getChildByTag(0)));
  EXPECT_FALSE(lone->isVisible());
}

TEST_F(ChatLayerTest, EmotionWithoutPictureIsLeftOut) {
  // The fixture's panel already has its buttons, so the frame is removed first and a second panel
  // is built to meet the gap. Later ids keep their own tags: 10 is still found under 10.
  engine::SpriteFrameCache::getInstance()->removeSpriteFrameByName("emotion_9.png");
  ChatLayer* other = ChatLayer::create(&room);
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(other->getEmotionView()->getChildByTag(9), nullptr);
  EXPECT_NE(other->getEmotionView()->getChildByTag(10), nullptr);
  EXPECT_TRUE(harness.logContains("no picture for emotion 9"));
}

TEST_F(ChatLayerTest, Snapshot) {
  chat->getTextField()->setText("Chơi tiếp không?");
  // Checks that the picture could be written; its content is not compared with anything.
  EXPECT_TRUE(harness.writeSnapshot(snapshotPath("chat_panel.svg")));
}

}  // namespace
}  // namespace widgettest
