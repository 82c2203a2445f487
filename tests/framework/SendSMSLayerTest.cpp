/*
 * Walks the SMS dialog from choosing a phone network to handing the message to the phone. Each
 * test opens it over a shop screen with three networks and a known user name; tapping a network
 * marks it and builds the instruction, and the send button passes the matching text and number to
 * the bridge, then closes the dialog. Sending without a choice shows a hint and keeps the dialog
 * open. The fixture owns the syntax records and lends the dialog plain pointers, so their lifetime
 * is tested as well.
 */
#include <memory>
#include <string>
#include <vector>

#include "core/GameEventId.h"
#include "engine/RichText.h"
#include "framework/widgets/SendSMSLayer.h"
#include "model/SMSSyntax.h"

#include "SharedWidgetFixture.h"

namespace widgettest {
namespace {

// Fills the record through its JSON reader, so the keys must be the ones Deserialize looks for.
// The caller owns the result and must keep it as long as it lends out the plain pointer.
std::unique_ptr<SMSSyntax> makeSyntax(const std::string& command, const std::string& number,
                                      const std::string& picture) {
  Json::Value value(Json::objectValue);
  value["command"] = command;
  value["number"] = number;
  value["providerImage"] = picture;
  auto syntax = std::make_unique<SMSSyntax>();
  syntax->Deserialize(value);
  return syntax;
}

// The text of each rich-text run, in order.
std::vector<std::string> pieces(engine::ui::RichText* text) {
  // Flattens the lines into one list, so the result is the same whether or not the text was
  // wrapped between runs.
  std::vector<std::string> out;
  for (const auto& line : text->getLines()) {
    for (engine::Node* node : line) out.push_back(node->getSnapshotText());
  }
  return out;
}

class SendSMSLayerTest : public WidgetScreenTest {
 protected:
  void SetUp() override {
    WidgetScreenTest::SetUp();
    screen = runScreen("shop");
    // The instruction and the message include this user name, so the profile has to arrive before
    // a dialog is used.
    send(GAME_EVENT_PRIVATE_PROFILE_CHANGED, R"({"userName": "linhchi99"})");
    // The order here is the order of the buttons: index 0, 1 and 2 in the tests are these three
    // records.
    owned.push_back(makeSyntax("NAP ZB", "8785", "viettelCard.png"));
    owned.push_back(makeSyntax("ZB NAP", "8685", "vinaCard.png"));
    owned.push_back(makeSyntax("MB ZB", "8585", "mobiCard.png"));
    // The plain pointers stay valid when the owning vector grows, because the records themselves
    // do not move.
    for (auto& s : owned) syntaxes.push_back(s.get());
  }
  SendSMSLayer* open(bool noUserName, bool noSpace) {
    SendSMSLayer* dialog = SendSMSLayer::create("Nạp Zubo qua SMS", syntaxes, noUserName, noSpace);
    EXPECT_NE(dialog, nullptr);
    if (dialog) screen->addChild(dialog, SendSMSLayer::Z_ORDER);
    harness.step();
    return dialog;
  }
  // The instruction as the player reads it, and the rich-text runs.
  static std::string instructionText(SendSMSLayer* dialog) {
    // Gives an empty text while no network has been chosen, when there is no instruction to read.
    return dialog->getInstruction() ? dialog->getInstruction()->getSnapshotText() : "";
  }

  GameBaseLayer* screen = nullptr;
  std::vector<std::unique_ptr<SMSSyntax>> owned;
  std::vector<SMSSyntax*> syntaxes;
};

TEST_F(SendSMSLayerTest, Layout) {
  SendSMSLayer* dialog = open(false, false);
  engine::ui::Scale9Sprite* panel = dialog->getPanel();
  EXPECT_EQ(panel->getSpriteFrameName(), "bg_messagebox.png");
  EXPECT_EQ(panel->getContentSize(), engine::Size(1022, 648));
  EXPECT_EQ(panel->getPosition(), engine::Vec2(640, 360));
  EXPECT_NE(harness.findByText("Nạp Zubo qua SMS"), nullptr);
  auto* prompt = dynamic_cast<engine::Label*>(harness.findByText("Chọn nhà mạng"));
  ASSERT_NE(prompt, nullptr);
  EXPECT_EQ(prompt->getFontSize(), 36);
  EXPECT_EQ(prompt->getPosition(), engine::Vec2(511, 0.75f * 648));
  EXPECT_EQ(dialog->getHintLabel()->getString(), "");
  EXPECT_EQ(dialog->getHintLabel()->getTextColor(), engine::Color4B(255, 0, 0, 255));
  EXPECT_EQ(dialog->getHintLabel()->getPosition(), engine::Vec2(511, 0.67f * 648));
  // one row: step 0.7 x 200 + 20 = 160, centred on the panel
  const char* pictures[] = {"viettelCard.png", "vinaCard.png", "mobiCard.png"};
  // With a step of 160 around the middle at 511, the buttons sit at x = 351, 511 and 671, and y =
  // 324 is half the panel's height. The tag carries the index.
  for (int i = 0; i < 3; ++i) {
    engine::Sprite* button = dialog->getNetworkButton(i);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getSpriteFrameName(), pictures[i]);
    EXPECT_EQ(button->getTag(), i);
    EXPECT_FLOAT_EQ(button->getScale(), 0.7f);
    EXPECT_EQ(button->getPosition(), engine::Vec2(511 + 160.f * (i - 1), 324));
  }
  EXPECT_EQ(dialog->getSendButton()->getPosition(), engine::Vec2(715, 72));
  EXPECT_EQ(dialog->getSendButton()->getSpriteFrameName(), "popup_button_yes.png");
  EXPECT_EQ(dialog->getCancelButton()->getPosition(), engine::Vec2(306, 72));
  EXPECT_EQ(dialog->getCancelButton()->getSpriteFrameName(), "popup_button_no.png");
  EXPECT_NE(harness.findByText("Gửi SMS"), nullptr);
  EXPECT_NE(harness.findByText("Huỷ bỏ"), nullptr);
  // Before a choice there is no instruction at all, not an empty one, and the index is -1.
  EXPECT_EQ(dialog->getInstruction(), nullptr);
  EXPECT_EQ(dialog->getSelectedIndex(), -1);
  EXPECT_TRUE(harness.writeSnapshot(snapshotPath("sms_dialog.svg")));
}

TEST_F(SendSMSLayerTest, SendingBeforeChoosingShowsTheHint) {
  SendSMSLayer* dialog = open(false, false);
  harness.tapNode(dialog->getSendButton());
  EXPECT_EQ(dialog->getHintLabel()->getString(), "Bạn hãy chọn nhà mạng sử dụng để nhắn tin.");
  EXPECT_EQ(bridge.countOf("sendSMS"), 0u);
  // The dialog stays open, so the player can still choose a network and send.
  EXPECT_EQ(dialog->getParent(), screen);
  EXPECT_EQ(sounds(), std::vector<std::string>{"sfx_select.mp3"});
}

TEST_F(SendSMSLayerTest, InstructionAndMessageFollowTheFlags) {
  struct Case {
    bool noUserName;
    bool noSpace;
    std::vector<std::string> pieces;
    std::string message;
  };
  // noUserName drops the name's run altogether, and then noSpace has no effect. Otherwise noSpace
  // removes the blank before the name, turning "ZB NAP linhchi99" into "ZB NAPlinhchi99".
  const Case cases[] = {
      {false, false, {"Soạn:  ", "ZB NAP", " linhchi99", " gửi  ", "8685"}, "ZB NAP linhchi99"},
      {false, true, {"Soạn:  ", "ZB NAP", "linhchi99", " gửi  ", "8685"}, "ZB NAPlinhchi99"},
      {true, false, {"Soạn:  ", "ZB NAP", " gửi  ", "8685"}, "ZB NAP"},
      {true, true, {"Soạn:  ", "ZB NAP", " gửi  ", "8685"}, "ZB NAP"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.noUserName) + std::to_string(c.noSpace));
    bridge.clearCalls();
    // Each round opens its own dialog, and sending closes it. The reference keeps it alive for the
    // parent check at the end of the round.
    engine::RefPtr<SendSMSLayer> dialog(open(c.noUserName, c.noSpace));
    harness.tapNode(dialog->getNetworkButton(1));
    ASSERT_NE(dialog->getInstruction(), nullptr);
    EXPECT_EQ(pieces(dialog->getInstruction()), c.pieces);
    std::string shown;
    for (const auto& p : c.pieces) shown += p;
    // The readable text must be the runs joined as they are; the blanks belong to the runs and are
    // not added between them.
    EXPECT_EQ(instructionText(dialog.get()), shown);
    // the message handed to the phone is what the instruction shows after "Soạn:"
    harness.tapNode(dialog->getSendButton());
    auto calls = bridge.callsTo("sendSMS");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].arg(0), c.message);
    EXPECT_EQ(calls[0].arg(1), "8685");
    harness.step();
    EXPECT_EQ(dialog->getParent(), nullptr);
  }
}

TEST_F(SendSMSLayerTest, InstructionLayoutAndColours) {
  SendSMSLayer* dialog = open(false, false);
  harness.tapNode(dialog->getNetworkButton(0));
  engine::ui::RichText* text = dialog->getInstruction();
  ASSERT_NE(text, nullptr);
  // The area is 0.92 x 1022 = 940.24 wide, centred on the panel and 0.3 x 648 = 194.4 up.
  EXPECT_EQ(text->getContentSize(), engine::Size(0.92f * 1022, 30));
  EXPECT_EQ(text->getPosition(), engine::Vec2(511, 0.3f * 648));
  EXPECT_FALSE(text->isIgnoreContentAdaptWithSize());
  // Two fixed texts, the command, the user name and the number.
  ASSERT_EQ(text->getElementCount(), 5u);
  EXPECT_EQ(dialog->getHintLabel()->getString(), "");
}

TEST_F(SendSMSLayerTest, ChoosingAnotherNetworkMovesTheBorder) {
  SendSMSLayer* dialog = open(false, false);
  harness.tapNode(dialog->getNetworkButton(0));
  // Choosing another network replaces the border, so the first one is held to check that it has
  // really left the panel.
  engine::RefPtr<engine::Sprite> border(dialog->getSelectBorder());
  ASSERT_TRUE(border);
  EXPECT_EQ(border->getSpriteFrameName(), "avatar_select_border.png");
  EXPECT_EQ(border->getPosition(), dialog->getNetworkButton(0)->getPosition());
  // the button's size (0.7 x 200 by 0.7 x 120) plus 10
  EXPECT_FLOAT_EQ(border->getBoundingBox().size.width, 150.f);
  // 0.7 x 120 = 84, plus 10 gives 94. The bounding box is used because it includes the scale.
  EXPECT_FLOAT_EQ(border->getBoundingBox().size.height, 94.f);

  harness.tapNode(dialog->getNetworkButton(2));
  EXPECT_EQ(dialog->getSelectedIndex(), 2);
  EXPECT_EQ(border->getParent(), nullptr);
  ASSERT_NE(dialog->getSelectBorder(), nullptr);
  EXPECT_EQ(dialog->getSelectBorder()->getPosition(), dialog->getNetworkButton(2)->getPosition());
  EXPECT_EQ(instructionText(dialog), "Soạn:  MB ZB linhchi99 gửi  8585");
  // getInstruction shows just the current text; counting the panel's children would reveal an old
  // one left underneath.
  int instructions = 0;
  for (engine::Node* child : dialog->getPanel()->getChildren()) {
    if (dynamic_cast<engine::ui::RichText*>(child)) ++instructions;
  }
  EXPECT_EQ(instructions, 1);

  engine::ui::RichText* shown = dialog->getInstruction();
  harness.tapNode(dialog->getNetworkButton(2));  // the same network again changes nothing
  // The same pointer means the instruction was not rebuilt. The tap still clicks, which makes
  // three sounds for three taps.
  EXPECT_EQ(dialog->getInstruction(), shown);
  EXPECT_EQ(sounds().size(), 3u);
}

TEST_F(SendSMSLayerTest, CancelClosesOutsideTheTouchHandler) {
  SendSMSLayer* dialog = open(false, false);
  engine::RefPtr<SendSMSLayer> held(dialog);
  // Measured while the dialog is on the screen, since it is gone once the finger lifts.
  const engine::Vec2 cancel = harness.worldCentre(dialog->getCancelButton());
  harness.touchDown(cancel);
  EXPECT_EQ(dialog->getCancelButton()->getColor(), engine::Color3B(166, 166, 166));
  harness.touchUp(cancel);  // the frame's timers run after its input
  EXPECT_EQ(dialog->getCancelButton()->getColor(), engine::Color3B::white());
  EXPECT_EQ(dialog->getParent(), nullptr);
  EXPECT_EQ(bridge.countOf("sendSMS"), 0u);
}

TEST_F(SendSMSLayerTest, SwallowsTouchesAndLiftingElsewhereDoesNothing) {
  SendSMSLayer* dialog = open(false, false);
  const engine::Vec2 network = harness.worldCentre(dialog->getNetworkButton(0));
  harness.touchDown(network);
  // 150 up is well clear of the button, which reaches 42 from its centre (half of 0.7 x 120), so
  // lifting there chooses nothing.
  harness.touchMove(engine::Vec2(network.x, network.y + 150));
  harness.touchUp(engine::Vec2(network.x, network.y + 150));
  EXPECT_EQ(dialog->getSelectedIndex(), -1);
  // Outside the panel, whose left edge is at 640 - 511 = 129: a tap beside it neither closes the
  // dialog nor makes a sound.
  harness.tap(engine::Vec2(5, 5));
  EXPECT_EQ(dialog->getParent(), screen);
  EXPECT_TRUE(sounds().empty());
}

TEST_F(SendSMSLayerTest, ReplacedSyntaxRecordsCannotHurtAnOpenDialog) {
  SendSMSLayer* dialog = open(false, false);
  // Destroys the records while the dialog is open. The taps below work because the dialog has its
  // own copy of what it needs and does not go back to the lent pointers.
  owned.clear();  // the game settings were parsed again
  syntaxes.clear();
  harness.tapNode(dialog->getNetworkButton(0));
  harness.tapNode(dialog->getSendButton());
  auto calls = bridge.callsTo("sendSMS");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].arg(0), "NAP ZB linhchi99");
  EXPECT_EQ(calls[0].arg(1), "8785");
}

TEST_F(SendSMSLayerTest, NoSyntaxesAndMissingNetworkPicture) {
  std::vector<SMSSyntax*> none;
  SendSMSLayer* empty = SendSMSLayer::create("SMS", none, false, false);
  ASSERT_NE(empty, nullptr);
  // An empty list gives a dialog without buttons, and asking for one returns null.
  EXPECT_EQ(empty->getNetworkButton(0), nullptr);

  owned.push_back(makeSyntax("X", "1", "unknownCard.png"));
  syntaxes.push_back(owned.back().get());
  SendSMSLayer* dialog = open(false, false);
  // A network whose picture is unknown is left out and logged with its index, while the ones
  // before it keep their buttons.
  EXPECT_EQ(dialog->getNetworkButton(3), nullptr);
  EXPECT_NE(dialog->getNetworkButton(2), nullptr);
  EXPECT_TRUE(harness.logContains("no picture for network 3"));
}

TEST_F(SendSMSLayerTest, DoubleTapOnSendSendsOnce) {
  SendSMSLayer* dialog = open(false, false);
  harness.tapNode(dialog->getNetworkButton(0));
  // Measured once, before the first tap; afterwards the button is no longer on the screen to be
  // measured.
  const engine::Vec2 sendPoint = harness.worldCentre(dialog->getSendButton());
  harness.touchDown(sendPoint);
  harness.touchUp(sendPoint);
  harness.touchDown(sendPoint);  // the dialog left in the frame before: nothing there now
  harness.touchUp(sendPoint);
  EXPECT_EQ(bridge.countOf("sendSMS"), 1u);
}

}  // namespace
}  // namespace widgettest
