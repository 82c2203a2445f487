/*
 * Implements a text field whose editing is driven by method calls and whose look is a single
 * label. Typing and deleting pass through changeText, which stores the text, redraws the label and
 * then tells the delegate, while setText stores and redraws without telling it. The editing_ flag
 * gates the session: beginEditing and endEditing flip it before calling out, so nested calls from
 * a delegate or keyboard observer return at once. Methods that call the delegate hold a reference
 * to the box, since a callback may drop the last one elsewhere.
 */
#include "engine/EditBox.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouch.h"
#include "engine/KeyboardNotifier.h"
#include "engine/TextMetrics.h"
#include "engine/Touch.h"
#include "engine/UiTouch.h"

namespace engine {
namespace ui {

namespace {
const char* const kBullet = "\xE2\x80\xA2";  // U+2022, one per hidden character
}

EditBox* EditBox::create(const Size& size, Scale9Sprite* background) {
  EditBox* box = createNode<EditBox>();
  box->build(size, background);
  return box;
}

void EditBox::build(const Size& size, Scale9Sprite* background) {
  setAnchorPoint(Vec2(0.5f, 0.5f));
  background_ = background;
  if (background_) {
    background_->setAnchorPoint(Vec2(0.f, 0.f));
    background_->setPosition(Vec2(0.f, 0.f));
    addChild(background_, -1);
  }
  label_ = Label::createWithSystemFont("", fontName_, fontSize_);
  label_->setAnchorPoint(Vec2(0.f, 0.5f));
  addChild(label_, 1);
  // Comes after both children exist, because the override sizes the background and centres the
  // label vertically.
  setContentSize(size);

  listener_ = EventListenerTouchOneByOne::create();
  listener_->setSwallowTouches(true);
  // Returning true claims the touch, which is what brings onTouchEnded later.
  listener_->onTouchBegan = [this](Touch* touch, Event*) {
    return isRunning() && hitTest(this, touch->getLocation());
  };
  listener_->onTouchEnded = [this](Touch* touch, Event*) {
    // Tested again on release, so a finger that slid off the box does not start editing.
    if (hitTest(this, touch->getLocation())) beginEditing();
  };
  Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_, this);
  refreshLabel();
}

void EditBox::setContentSize(const Size& size) {
  Node::setContentSize(size);
  // Either child can be null: the background is optional, and the size may be set before build has
  // run.
  if (background_) background_->setPreferredSize(size);
  if (label_) label_->setPosition(Vec2(0.f, size.height / 2.f));
}

std::string EditBox::getSnapshotText() const {
  return label_ ? label_->getString() : std::string();
}

void EditBox::refreshLabel() {
  if (!label_) return;
  if (text_.empty()) {
    label_->setString(placeHolder_);
    label_->setFontSize(placeholderFontSize_);
    label_->setTextColor(placeholderColor_);
    return;
  }
  std::string shown;
  if (inputFlag_ == InputFlag::PASSWORD) {
    // Counts code points, not bytes: a two-byte "é" shows one bullet.
    for (size_t i = text::codePointCount(text_); i > 0; --i) shown += kBullet;
  } else {
    shown = text_;
  }
  label_->setString(shown);
  label_->setFontName(fontName_);
  label_->setFontSize(fontSize_);
  label_->setTextColor(fontColor_);
}

void EditBox::setText(const std::string& text) {
  // The length limit applies here but the input mode's filter does not; that belongs to typeText.
  text_ = limit(text);
  refreshLabel();
}

void EditBox::setFont(const std::string& fontName, float fontSize) {
  fontName_ = fontName;
  fontSize_ = fontSize;
  refreshLabel();
}
void EditBox::setFontName(const std::string& fontName) {
  setFont(fontName, fontSize_);
}
void EditBox::setFontSize(float fontSize) {
  setFont(fontName_, fontSize);
}

void EditBox::setPlaceHolder(const std::string& text) {
  placeHolder_ = text;
  refreshLabel();
}
void EditBox::setPlaceholderFont(const std::string&, float fontSize) {
  setPlaceholderFontSize(fontSize);
}
void EditBox::setPlaceholderFontSize(float fontSize) {
  placeholderFontSize_ = fontSize;
  refreshLabel();
}

std::string EditBox::limit(const std::string& text) const {
  // Must precede the cast, which would turn a negative limit into a huge one.
  if (maxLength_ <= 0) return text;
  return text::prefixCodePoints(text, static_cast<size_t>(maxLength_));
}

std::string EditBox::filterInput(const std::string& utf8) const {
  std::string allowed;
  switch (inputMode_) {
    case InputMode::NUMERIC:
      allowed = "0123456789";
      break;
    case InputMode::DECIMAL:
      allowed = "0123456789.";
      break;
    case InputMode::PHONE_NUMBER:
      allowed = "0123456789+*#";
      break;
    default:
      break;
  }
  // ANY is the sole mode that keeps line breaks.
  const bool multiLine = inputMode_ == InputMode::ANY;
  std::string out;
  for (const std::string& point : text::splitCodePoints(utf8)) {
    // An empty list means no restriction. Multi-byte characters are refused before the byte
    // lookup, so NUMERIC turns "1é2a" into "12".
    if (!allowed.empty() && (point.size() != 1 || allowed.find(point[0]) == std::string::npos)) continue;
    if (!multiLine && (point == "\n" || point == "\r")) continue;
    out += point;
  }
  return out;
}

void EditBox::changeText(const std::string& text) {
  // Typing into a full box yields the same text, so the delegate hears nothing.
  if (text == text_) return;
  text_ = text;
  refreshLabel();
  if (delegate_) delegate_->editBoxTextChanged(this, text_);
}

void EditBox::beginEditing() {
  if (editing_ || !isVisible()) return;
  RefPtr<EditBox> keep(this);
  editing_ = true;
  if (delegate_) delegate_->editBoxEditingDidBegin(this);
  KeyboardNotifier::getInstance()->showKeyboard();
}

void EditBox::typeText(const std::string& utf8) {
  if (!editing_) beginEditing();
  // The box may have refused to begin because it is hidden, or the delegate may have ended editing
  // in did-begin.
  if (!editing_) return;
  RefPtr<EditBox> keep(this);
  // Filtered before limiting, so dropped characters use up no length: "ab" with a maximum of 3 in
  // ANY mode, given "cd", becomes "abc".
  changeText(limit(text_ + filterInput(utf8)));
}

void EditBox::deleteBackward() {
  if (!editing_ || text_.empty()) return;
  RefPtr<EditBox> keep(this);
  // The empty check above keeps this unsigned subtraction from wrapping.
  changeText(text::prefixCodePoints(text_, text::codePointCount(text_) - 1));
}

void EditBox::pressReturn() {
  if (!editing_) return;
  RefPtr<EditBox> keep(this);
  if (delegate_) delegate_->editBoxReturn(this);
  // Does nothing if the delegate already ended editing in its return call.
  endEditing();
}

void EditBox::endEditing() {
  if (!editing_) return;
  RefPtr<EditBox> keep(this);
  editing_ = false;
  KeyboardNotifier::getInstance()->hideKeyboard();
  if (delegate_) delegate_->editBoxEditingDidEnd(this);
}

void EditBox::setVisible(bool visible) {
  Node::setVisible(visible);
  // Runs after the box is hidden, so a delegate that calls beginEditing from did-end is refused.
  if (!visible) endEditing();
}

void EditBox::onExit() {
  // The box leaves the screen: the keyboard goes, but the delegate (often the screen that is
  // going away) hears nothing more.
  if (editing_) {
    // Cleared before the keyboard call, so an endEditing made by a keyboard observer returns
    // without reaching the delegate.
    editing_ = false;
    KeyboardNotifier::getInstance()->hideKeyboard();
  }
  Node::onExit();
}

}  // namespace ui
}  // namespace engine
