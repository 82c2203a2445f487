/*
 * Shows a dialog where one tap picks a network and a later tap hands the composed text and number
 * to the phone. selectedIndex_ ties the steps together: each network button carries its index in
 * syntaxes_ as a tag, and the border, the preview and the sending all follow the chosen index. One
 * touch list routes the taps. Once closing_ is set it ignores them while the layer waits for its
 * removal.
 */
#include "framework/widgets/SendSMSLayer.h"

#include "core/GameUtils.h"
#include "core/GlobalConstant.h"
#include "core/NativeHelper.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/SpriteFrameCache.h"
#include "framework/GameBaseLayer.h"
#include "framework/widgets/PopupFrame.h"
#include "framework/widgets/WidgetStyle.h"
#include "model/PrivateUserProfile.h"
#include "model/SMSSyntax.h"

namespace {

constexpr float kPieceSize = 36.f;

// The user name of the account as the phone should send it ("" before the private profile
// has arrived).
std::string currentUserName() {
  // Read on each call rather than stored, so a profile that arrives while the dialog is open is
  // used from the next call on.
  const PrivateUserProfile* profile = GameBaseLayer::getPrivateUserProfile();
  return profile ? profile->getUserName() : std::string();
}

void addPiece(engine::ui::RichText* text, const std::string& piece, const engine::Color3B& colour) {
  text->pushBackElement(
      engine::ui::RichElementText::create(0, colour, 255, piece, widgets::kTtfFont, kPieceSize));
}

}  // namespace

SendSMSLayer* SendSMSLayer::create(std::string title, const std::vector<SMSSyntax*>& syntaxes,
                                   bool noUserName, bool noSpace) {
  auto* layer = new SendSMSLayer();
  if (!layer->initWith(title, syntaxes, noUserName, noSpace)) {
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

// With command "AB" and user name "lan" the result is "AB lan", or "ABlan" with noSpace. With
// noUserName it is "AB" and noSpace has no effect. An empty user name still leaves the space after
// the command.
std::string SendSMSLayer::composeMessage(const std::string& command, const std::string& userName,
                                         bool noUserName, bool noSpace) {
  if (noUserName) return command;
  return command + (noSpace ? "" : " ") + userName;
}

bool SendSMSLayer::initWith(const std::string& title, const std::vector<SMSSyntax*>& syntaxes,
                            bool noUserName, bool noSpace) {
  if (!engine::Layer::init()) return false;
  // Null records are skipped, so an index here can differ from the caller's: from {A, null, B}, B
  // gets index 1.
  for (const SMSSyntax* syntax : syntaxes) {
    if (syntax)
      syntaxes_.push_back(Syntax{syntax->getCommand(), syntax->getNumber(), syntax->getProviderImage()});
  }
  noUserName_ = noUserName;
  noSpace_ = noSpace;
  addChild(widgets::createDim(200), -1);

  panel_ = engine::ui::Scale9Sprite::createWithSpriteFrameName("bg_messagebox.png");
  if (!panel_) return false;
  panel_->setContentSize(engine::Size(PANEL_WIDTH, PANEL_HEIGHT));
  panel_->setPosition(widgets::visibleCentre());
  panel_->setScale(GlobalConstant::ABSOLUTE_CONTENT_SCALE);
  addChild(panel_);
  const float w = PANEL_WIDTH;
  const float h = PANEL_HEIGHT;

  engine::Label* titleLabel = widgets::createText(title, 48);
  titleLabel->setPosition(w / 2, 0.9306f * h);
  panel_->addChild(titleLabel);
  if (!widgets::addContentPanel(panel_, engine::Size(1013, 419), engine::Vec2(w / 2, 0.55f * h)))
    return false;

  engine::Label* prompt = widgets::createText("Chọn nhà mạng", 36);
  prompt->setPosition(w / 2, 0.75f * h);
  panel_->addChild(prompt);
  hint_ = widgets::createText("", 30);
  hint_->setTextColor(widgets::opaque(widgets::kRed));
  hint_->setPosition(w / 2, 0.67f * h);
  panel_->addChild(hint_);

  // Needs syntaxes_ and panel_ to be set already, since it makes one button per syntax and adds it
  // to the panel.
  if (!addNetworkButtons()) return false;

  sendButton_ = widgets::createPopupButton("popup_button_yes.png", "Gửi SMS");
  cancelButton_ = widgets::createPopupButton("popup_button_no.png", "Huỷ bỏ");
  if (!sendButton_ || !cancelButton_) return false;
  sendButton_->setPosition(715, 72);
  cancelButton_->setPosition(306, 72);
  panel_->addChild(sendButton_);
  panel_->addChild(cancelButton_);
  buttons_.add(sendButton_);
  buttons_.add(cancelButton_);

  // A node that is neither bottom button is a network button, and its tag is the index to choose.
  // The closing_ test keeps a second tap, arriving before the layer is gone, from sending the SMS
  // twice.
  buttons_.listenOn(this, [this](engine::Node* button) {
    if (closing_) return;
    if (button == sendButton_) {
      sendClicked();
    } else if (button == cancelButton_) {
      cancelClicked();
    } else {
      chooseNetwork(button->getTag());
    }
  });
  return true;
}

bool SendSMSLayer::addNetworkButtons() {
  // Filled with nulls first, so that a skipped picture leaves a gap and later buttons keep the
  // index of their syntax.
  networkButtons_.assign(syntaxes_.size(), nullptr);
  if (syntaxes_.empty()) return true;
  const auto card = engine::SpriteFrameCache::getInstance()->getOriginalSize("viettelCard.png");
  // The row is centred on the panel with one step between button centres. If the card picture is
  // 300 wide, the step is 0.7 * 300 + 20 = 230, and three networks stand at 511 - 230 = 281, then
  // 511 and 741.
  const float step = 0.7f * (card ? card->width : 0.f) + 20;
  const float firstX = PANEL_WIDTH / 2 - step * (static_cast<float>(syntaxes_.size()) - 1) / 2;
  for (size_t i = 0; i < syntaxes_.size(); ++i) {
    engine::Sprite* button = engine::Sprite::createWithSpriteFrameName(syntaxes_[i].providerImage);
    if (!button) {
      engine::log("SendSMSLayer: no picture for network %zu", i);
      continue;
    }
    button->setScale(0.7f);
    button->setTag(static_cast<int>(i));
    button->setPosition(firstX + step * static_cast<float>(i), 0.5f * PANEL_HEIGHT);
    panel_->addChild(button);
    networkButtons_[i] = button;
    buttons_.add(button);
  }
  return true;
}

engine::Sprite* SendSMSLayer::getNetworkButton(int index) const {
  return index >= 0 && static_cast<size_t>(index) < networkButtons_.size() ? networkButtons_[index] : nullptr;
}

void SendSMSLayer::chooseNetwork(int index) {
  GameUtils::playSoundEffect(SFX_SELECT);
  engine::Sprite* button = getNetworkButton(index);
  // An index out of range or without a picture cannot be chosen, and choosing the current network
  // again keeps its border and preview. The sound has played in either case.
  if (button == nullptr || index == selectedIndex_) return;
  // sendClicked writes its request into the hint only while nothing is selected, so the first
  // choice is the one that has to clear it.
  if (selectedIndex_ < 0) {
    hint_->setString("");
  }
  // The old border and preview leave the panel before their pointers are overwritten; otherwise
  // they would stay on screen beside the new ones.
  if (border_) {
    border_->removeFromParent();
    border_ = nullptr;
  }
  if (instruction_) {
    instruction_->removeFromParent();
    instruction_ = nullptr;
  }
  selectedIndex_ = index;

  border_ = engine::Sprite::createWithSpriteFrameName("avatar_select_border.png");
  if (border_) {
    // The bounding box already includes the button's 0.7 scale. The border is stretched to 10 more
    // than the box in each direction: for a box 210 wide and a border picture 110 wide, the
    // horizontal scale is 220 / 110 = 2.
    const engine::Size box = button->getBoundingBox().size;
    const engine::Size picture = border_->getContentSize();
    border_->setScale((box.width + 10) / picture.width, (box.height + 10) / picture.height);
    border_->setPosition(button->getPosition());
    panel_->addChild(border_);
  }
  showInstruction(syntaxes_[index]);
}

void SendSMSLayer::showInstruction(const Syntax& syntax) {
  instruction_ = engine::ui::RichText::create();
  // With this off, the text is laid out in the size set next, about 940 wide (0.92 * 1022),
  // instead of taking its size from the pieces.
  instruction_->ignoreContentAdaptWithSize(false);
  instruction_->setContentSize(engine::Size(0.92f * PANEL_WIDTH, 30));
  instruction_->setPosition(0.5f * PANEL_WIDTH, 0.3f * PANEL_HEIGHT);
  addPiece(instruction_, "Soạn:  ", widgets::kReleasedTint);
  addPiece(instruction_, syntax.command, widgets::kOrange);
  // Repeats the rule of composeMessage piece by piece so that the parts can be coloured. A change
  // to the message format has to be made in both places.
  if (!noUserName_) addPiece(instruction_, (noSpace_ ? "" : " ") + currentUserName(), widgets::kOrange);
  addPiece(instruction_, " gửi  ", widgets::kReleasedTint);
  addPiece(instruction_, syntax.number, widgets::kOrange);
  panel_->addChild(instruction_);
}

void SendSMSLayer::sendClicked() {
  GameUtils::playSoundEffect(SFX_SELECT);
  // Without a choice the dialog stays open and asks for one. Past this test the index is valid,
  // because chooseNetwork stores it only after getNetworkButton has found a button for it.
  if (selectedIndex_ < 0) {
    hint_->setString("Bạn hãy chọn nhà mạng sử dụng để nhắn tin.");
    return;
  }
  const Syntax& syntax = syntaxes_[selectedIndex_];
  const std::string message = composeMessage(syntax.command, currentUserName(), noUserName_, noSpace_);
  NativeHelper::sendSMS(message.c_str(), syntax.number.c_str());
  closeOnNextFrame();
}

void SendSMSLayer::cancelClicked() {
  GameUtils::playSoundEffect(SFX_SELECT);
  closeOnNextFrame();
}

// The click handler is still running inside the listener that belongs to this layer. Removing the
// layer at once could destroy buttons_ and the running callback, so the removal waits for the
// scheduler and closing_ blocks taps until then.
void SendSMSLayer::closeOnNextFrame() {
  closing_ = true;
  scheduleOnce([this](float) { removeFromParentAndCleanup(true); }, 0.f, "close");
}
