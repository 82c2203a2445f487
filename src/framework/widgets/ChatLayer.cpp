/*
 * Builds the chat panel and turns touches on it into calls to the room's delegate. One swallowing
 * touch listener feeds the two sprite buttons through a shared touch list, and the button that a
 * lifted touch yields decides what runs; the emotions are engine buttons with click callbacks of
 * their own. A picked emotion and a sent text both end in setVisible(false), which also drops a
 * press in progress. The edit box calls back to swap the emotion button's look and to trim the
 * text, and the keyboard callbacks move the bar and resize the grid.
 */
#include "framework/widgets/ChatLayer.h"

#include "core/GameUtils.h"
#include "core/GlobalConstant.h"
#include "core/StringUtils.h"
#include "engine/Button.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouch.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/Scale9Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "framework/widgets/WidgetStyle.h"

namespace {

constexpr float kFieldHeight = 96.f;

}  // namespace

ChatLayer* ChatLayer::create(ChatDelegate* delegate) {
  auto* layer = new ChatLayer();
  if (!layer->initWith(delegate)) {
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

// Returns false at the first missing picture, and create then deletes the layer. The send button
// is placed before the field because the field's position is derived from it.
bool ChatLayer::initWith(ChatDelegate* delegate) {
  if (!engine::Layer::init()) return false;
  delegate_ = delegate;
  const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  const float W = visible.width;
  const float H = visible.height;

  dim_ = engine::LayerColor::create(engine::Color4B(0, 0, 0, 200), W, H);
  addChild(dim_, -1);

  sendButton_ = engine::Sprite::createWithSpriteFrameName("button_chat_send.png");
  emotionButton_ = engine::Sprite::createWithSpriteFrameName("button_chat_enable.png");
  emotionIcon_ = engine::Sprite::createWithSpriteFrameName("icon_emotion_enable.png");
  auto* fieldBackground = engine::ui::Scale9Sprite::createWithSpriteFrameName("text_chat_input.png");
  if (!sendButton_ || !emotionButton_ || !emotionIcon_ || !fieldBackground) return false;

  const float barY = H / 2;
  const engine::Size sendSize = sendButton_->getContentSize();
  const engine::Size emotionSize = emotionButton_->getContentSize();
  sendButton_->setPosition(W - 10 - sendSize.width / 2, barY);
  addChild(sendButton_);
  emotionButton_->setPosition(emotionSize.width / 2 + 10, barY);
  addChild(emotionButton_);
  emotionIcon_->setPosition(emotionSize.width / 2, emotionSize.height / 2);
  emotionButton_->addChild(emotionIcon_);

  // The 40 is four gaps of 10: at both screen edges and on both sides of the field. With W 1000,
  // an emotion button 100 wide and a send button 150 wide, the field is 710 wide; its right edge
  // is at 830 and its left edge at 120, 10 past the emotion button.
  const engine::Size fieldSize(W - emotionSize.width - sendSize.width - 40, kFieldHeight);
  textField_ = engine::ui::EditBox::create(fieldSize, fieldBackground);
  const float fieldRight = sendButton_->getPositionX() - sendSize.width / 2 - 10;
  textField_->setPosition(fieldRight - fieldSize.width / 2, barY);
  textField_->setInputMode(engine::ui::EditBox::InputMode::SINGLE_LINE);
  textField_->setInputFlag(engine::ui::EditBox::InputFlag::SENSITIVE);
  textField_->setReturnType(engine::ui::EditBox::KeyboardReturnType::DONE);
  textField_->setFontSize(30);
  textField_->setPlaceholderFontColor(widgets::kGrey);
  textField_->setPlaceholderFontSize(30);
  textField_->setMaxLength(kMaxChatLength);
  textField_->setDelegate(this);
  addChild(textField_);

  // The grid takes the space from the bottom up to 10 below the field: with H 720 the bar is at
  // 360 and the grid is 360 - 48 - 10 = 302 high.
  if (!buildEmotionGrid(W, barY - kFieldHeight / 2 - 10)) return false;

  buttons_.add(sendButton_);
  buttons_.add(emotionButton_);

  auto* listener = engine::EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  listener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
    // A hidden panel has to refuse the touch; claiming it would swallow it and block whatever lies
    // beneath.
    if (!isVisible()) return false;
    const engine::Vec2 point = convertTouchToNodeSpace(touch);
    // A touch above the field's top edge closes the panel and is still claimed, so the same tap
    // doesn't also act on the room below. The edge is read at each touch because the keyboard
    // moves the field.
    if (point.y > textField_->getBoundingBox().getMaxY()) {
      setVisible(false);
      return true;
    }
    buttons_.press(touch);
    return true;
  };
  listener->onTouchMoved = [this](engine::Touch* touch, engine::Event*) { buttons_.move(touch); };
  listener->onTouchEnded = [this](engine::Touch* touch, engine::Event*) {
    engine::Node* button = buttons_.lift(touch);
    if (button == sendButton_) {
      sendClicked();
    } else if (button == emotionButton_) {
      emotionButtonClicked();
    }
  };
  listener->onTouchCancelled = [this](engine::Touch*, engine::Event*) { buttons_.cancel(); };
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                this);

  // Registered after the last step that can fail, so a panel that create deletes was never added
  // here, and the callbacks can rely on the field, buttons and grid being there.
  engine::KeyboardNotifier::getInstance()->addObserver(this);
  return true;
}

// The size of emotion 0 stands for all of them, so its absence fails the whole panel. A cell is
// 1.2 times the drawn size: a picture drawn 100 wide gets a cell of 120, which leaves room around
// it. grid_ must be laid out before the loop asks it for positions.
bool ChatLayer::buildEmotionGrid(float width, float height) {
  const auto emotionSize = engine::SpriteFrameCache::getInstance()->getOriginalSize("emotion_0.png");
  if (!emotionSize) return false;
  const float scale = 1.2f * GlobalConstant::ABSOLUTE_CONTENT_SCALE;
  grid_ = widgets::EmotionGrid::layout(width,
                                       engine::Size(emotionSize->width * scale, emotionSize->height * scale));

  emotionView_ = engine::ui::ScrollView::create();
  emotionView_->setDirection(engine::ui::ScrollView::Direction::VERTICAL);
  emotionView_->setBackGroundColorType(engine::ui::ScrollView::BackGroundColorType::SOLID);
  emotionView_->setBackGroundColor(widgets::kGrey);
  emotionView_->setContentSize(engine::Size(width, height));
  emotionView_->setInnerContainerSize(grid_.content);
  emotionView_->setPosition(0, 0);
  addChild(emotionView_);

  for (int id = 0; id < widgets::EmotionGrid::kEmotionCount; ++id) {
    auto* emotion =
        engine::ui::Button::create(format("emotion_%i.png", id), "", "", engine::ui::TextureResType::PLIST);
    // Positions follow from the id, so a missing picture leaves a gap in the grid and the others
    // keep their places.
    if (!emotion) {
      engine::log("ChatLayer: no picture for emotion %i", id);
      continue;
    }
    emotion->setScale(GlobalConstant::ABSOLUTE_CONTENT_SCALE);
    emotion->setPressedActionEnabled(true);
    emotion->setTag(id);
    emotion->setPosition(grid_.positionOf(id));
    emotion->addClickEventListener([this, id](engine::Ref*) { onEmotionPicked(id); });
    emotionView_->addChild(emotion);
  }
  return true;
}

// The null check allows a call before initWith has made the field. Hiding cancels the pressed
// button, since the panel may vanish in the middle of a touch.
void ChatLayer::setVisible(bool visible) {
  engine::Layer::setVisible(visible);
  if (textField_) textField_->setVisible(visible);
  if (!visible) buttons_.cancel();
}

// Unlike sendClicked, this leaves the typed text in the field, so it is still there when the panel
// is shown again. Without a delegate the panel just closes.
void ChatLayer::onEmotionPicked(int emotionId) {
  GameUtils::playSoundEffect(SFX_SELECT);
  if (delegate_) delegate_->onSelectEmotion(emotionId);
  setVisible(false);
}

// An empty field leaves the panel open. The delegate gets a pointer into the local string, valid
// only until this method returns, so a delegate that keeps the text must copy it.
void ChatLayer::sendClicked() {
  GameUtils::playSoundEffect(SFX_SELECT);
  const std::string text = textField_->getText();
  if (text.empty()) return;
  if (delegate_) delegate_->onFinishEditChatMessage(text.c_str());
  textField_->setText("");
  setVisible(false);
}

void ChatLayer::emotionButtonClicked() {
  GameUtils::playSoundEffect(SFX_SELECT);
  showEmotionButton(true);
}

// Changes pictures only: the button stays in the touch list and answers touches in both looks, and
// the grid isn't hidden.
void ChatLayer::showEmotionButton(bool enabled) {
  emotionButton_->setSpriteFrame(enabled ? "button_chat_enable.png" : "button_chat_disable.png");
  emotionIcon_->setSpriteFrame(enabled ? "icon_emotion_enable.png" : "icon_emotion_disable.png");
}

void ChatLayer::editBoxEditingDidBegin(engine::ui::EditBox*) {
  engine::log("ChatLayer::editBoxEditingDidBegin");
  showEmotionButton(false);
}

void ChatLayer::editBoxEditingDidEnd(engine::ui::EditBox*) {
  engine::log("ChatLayer::editBoxEditingDidEnd");
}

void ChatLayer::editBoxTextChanged(engine::ui::EditBox*, const std::string& text) {
  engine::log("ChatLayer::editBoxTextChanged %s", text.c_str());
}

// Text made only of blanks becomes empty here, and sendClicked then ignores it.
void ChatLayer::editBoxReturn(engine::ui::EditBox* editBox) {
  editBox->setText(trim(editBox->getText(), " \t\r\n"));
}

void ChatLayer::keyboardWillShow(engine::KeyboardNotificationInfo& info) {
  engine::log("ChatLayer::keyboardWillShow");
  moveAboveKeyboard(info);
}

void ChatLayer::keyboardDidShow(engine::KeyboardNotificationInfo& info) {
  engine::log("ChatLayer::keyboardDidShow");
  moveAboveKeyboard(info);
}

// Puts the lower edge of the field on the keyboard's top: with a keyboard 400 high and a field 96
// high, y is 448 and the field spans 400 to 496, while the grid below becomes 400 high. The values
// are absolute, not added to the old ones, so running for both keyboard callbacks does no harm.
void ChatLayer::moveAboveKeyboard(const engine::KeyboardNotificationInfo& info) {
  const float keyboardHeight = info.end.size.height;
  const float y = keyboardHeight + textField_->getContentSize().height / 2;
  textField_->setPositionY(y);
  sendButton_->setPositionY(y);
  emotionButton_->setPositionY(y);
  emotionView_->setContentSize(engine::Size(emotionView_->getContentSize().width, keyboardHeight));
}
