/*
 * Turns touches on a node into began, moved, ended and cancelled events, and picks the picture to
 * show from the enabled, bright and pressed state. init ties a touch listener to the button; its
 * handlers report to a surrounding interceptor first and to the button's callbacks second.
 * takenOver_ marks a touch the interceptor has claimed: one CANCELED announces it, and the rest of
 * that touch fires nothing. Picture names are checked when they are set, and the title label is
 * made on first use.
 */
#include "engine/Button.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouch.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Snapshot.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/Touch.h"

namespace engine {
namespace ui {

Button* Button::create() {
  return createNode<Button>();
}

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled,
                       TextureResType type) {
  Button* button = create();
  if (!button->loadTextures(normal, pressed, disabled, type)) return nullptr;  // the pool frees it
  return button;
}

bool Button::init() {
  setAnchorPoint(Vec2(0.5f, 0.5f));
  listener_ = EventListenerTouchOneByOne::create();
  listener_->setSwallowTouches(true);
  listener_->onTouchBegan = [this](Touch* touch, Event*) { return onBegan(touch); };
  listener_->onTouchMoved = [this](Touch* touch, Event*) { onMoved(touch); };
  listener_->onTouchEnded = [this](Touch* touch, Event*) { onEnded(touch); };
  listener_->onTouchCancelled = [this](Touch* touch, Event*) { onCancelled(touch); };
  Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_, this);
  return true;
}

// A LOCAL name may be an image file or, failing that, a sprite frame. pictureSize tries them in
// the same order, so the size belongs to the picture found here.
bool Button::pictureExists(const std::string& name, TextureResType type) {
  if (type == TextureResType::PLIST) return SpriteFrameCache::getInstance()->hasSpriteFrame(name);
  return TextureCache::getInstance()->addImage(name) != nullptr ||
         SpriteFrameCache::getInstance()->hasSpriteFrame(name);
}

Size Button::pictureSize(const std::string& name, TextureResType type) {
  if (type == TextureResType::LOCAL) {
    if (Texture2D* texture = TextureCache::getInstance()->addImage(name)) return texture->getContentSize();
  }
  // Reached for PLIST names and for files that gave no texture; an unknown frame gives a default
  // Size.
  return SpriteFrameCache::getInstance()->getOriginalSize(name).value_or(Size());
}

bool Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                          TextureResType type) {
  // Only the normal picture decides the result. An empty or unknown name for one of the others
  // leaves the earlier picture in place.
  if (!loadTextureNormal(normal, type)) return false;
  loadTexturePressed(pressed, type);
  loadTextureDisabled(disabled, type);
  return true;
}

bool Button::loadTextureNormal(const std::string& name, TextureResType type) {
  if (name.empty() || !pictureExists(name, type)) {
    log("Button: no picture \"%s\"", name.c_str());
    return false;
  }
  // Changed only once the picture is known to exist, so a failed load keeps the old name and size.
  normalName_ = name;
  setContentSize(pictureSize(name, type));
  return true;
}

void Button::loadTexturePressed(const std::string& name, TextureResType type) {
  if (name.empty()) return;
  if (!pictureExists(name, type)) {
    log("Button: no picture \"%s\"", name.c_str());
    return;
  }
  pressedName_ = name;
}

void Button::loadTextureDisabled(const std::string& name, TextureResType type) {
  if (name.empty()) return;
  if (!pictureExists(name, type)) {
    log("Button: no picture \"%s\"", name.c_str());
    return;
  }
  disabledName_ = name;
}

const std::string& Button::getShownPictureName() const {
  // Disabled goes before pressed, and a state without a picture of its own falls through to the
  // next, ending at the normal one.
  if ((!enabled_ || !bright_) && !disabledName_.empty()) return disabledName_;
  if (pressed_ && !pressedName_.empty()) return pressedName_;
  return normalName_;
}

std::string Button::getSnapshotText() const {
  return getShownPictureName();
}

void Button::appendSnapshot(SnapshotWriter& writer) const {
  if (normalName_.empty()) return;
  // The tint tells the state also where the pressed or disabled picture is the normal one.
  const SnapshotWriter::PictureState state = !enabled_ || !bright_ ? SnapshotWriter::PictureState::DISABLED
                                             : pressed_            ? SnapshotWriter::PictureState::PRESSED
                                                                   : SnapshotWriter::PictureState::NORMAL;
  writer.picture(this, getShownPictureName(), state);
}

void Button::setContentSize(const Size& size) {
  Node::setContentSize(size);
  if (title_) title_->setPosition(Vec2(size.width / 2.f, size.height / 2.f));
}

void Button::setEnabled(bool enabled) {
  enabled_ = enabled;
  // Overwrites any separate brightness setting. Disabling during a press also restores the scale
  // at once but fires no event; onEnded then stays silent, while onCancelled still fires.
  bright_ = enabled;
  if (!enabled && pressed_) unpress();
}

void Button::setSwallowTouches(bool swallow) {
  listener_->setSwallowTouches(swallow);
}
bool Button::isSwallowTouches() const {
  return listener_->isSwallowTouches();
}

// The title setters come through here and so create the label; the getters test title_ instead, so
// that asking creates nothing.
Label* Button::title() {
  if (!title_) {
    title_ = Label::createWithSystemFont("", "Arial", 14.f);
    title_->setPosition(Vec2(getContentSize().width / 2.f, getContentSize().height / 2.f));
    addChild(title_);
  }
  return title_;
}

void Button::setTitleText(const std::string& text) {
  title()->setString(text);
}
std::string Button::getTitleText() const {
  return title_ ? title_->getString() : std::string();
}
void Button::setTitleFontName(const std::string& font) {
  title()->setFontName(font);
}
void Button::setTitleFontSize(float size) {
  title()->setFontSize(size);
}
float Button::getTitleFontSize() const {
  // The same size that title() gives a new label.
  return title_ ? title_->getFontSize() : 14.f;
}
void Button::setTitleColor(const Color3B& color) {
  title()->setTextColor(Color4B(color.r, color.g, color.b, 255));
}

// Saves the resting scale on each press so that unpress can put it back exactly. At a scale of 2
// and a zoomScale_ of 0.1 the button shows at 2.2 and returns to 2. A second call without an
// unpress between would save the zoomed scale as the resting one.
void Button::showPress() {
  pressed_ = true;
  if (pressedActionEnabled_) {
    restScaleX_ = getScaleX();
    restScaleY_ = getScaleY();
    setScale(restScaleX_ * (1.f + zoomScale_), restScaleY_ * (1.f + zoomScale_));
  }
}

void Button::unpress() {
  // Without this check, a release after the finger had slid off would set the saved scale again,
  // over any change made since.
  if (!pressed_) return;
  pressed_ = false;
  if (pressedActionEnabled_) setScale(restScaleX_, restScaleY_);
}

void Button::fire(TouchEventType type) {
  if (touchCallback_) touchCallback_(this, type);
  // The click comes after the touch callback, and only for a touch that ends on the button.
  if (type == TouchEventType::ENDED && clickCallback_) clickCallback_(this);
}

bool Button::onBegan(Touch* touch) {
  if (!enabled_ || !touchEnabled_ || !isRunning() || !hitTest(this, touch->getLocation())) return false;
  // A callback may drop the last other reference to the button; keep holds one until the handler
  // returns.
  RefPtr<Button> keep(this);
  // Reset for each touch, because the end of a claimed touch leaves it set.
  takenOver_ = false;
  if (TouchInterceptor* container = findTouchInterceptor(this))
    container->interceptTouch(TouchEventType::BEGAN, touch);
  showPress();
  fire(TouchEventType::BEGAN);
  return true;
}

void Button::onMoved(Touch* touch) {
  RefPtr<Button> keep(this);
  TouchInterceptor* container = findTouchInterceptor(this);
  // The interceptor is asked before takenOver_ is tested, so it goes on receiving moves after its
  // claim. With the tests swapped, it would lose the rest of the drag.
  if (container && container->interceptTouch(TouchEventType::MOVED, touch) && !takenOver_) {
    takenOver_ = true;
    unpress();
    fire(TouchEventType::CANCELED);
    return;
  }
  if (takenOver_ || !enabled_) return;
  // The press shows while the finger is over the button.
  const bool over = hitTest(this, touch->getLocation());
  if (over && !pressed_) showPress();
  if (!over && pressed_) unpress();
  fire(TouchEventType::MOVED);
}

void Button::onEnded(Touch* touch) {
  RefPtr<Button> keep(this);
  // Told of the end even when it has claimed the touch, so this comes before the takenOver_ check.
  if (TouchInterceptor* container = findTouchInterceptor(this))
    container->interceptTouch(TouchEventType::ENDED, touch);
  if (takenOver_) return;
  // Comes before the event, so callbacks find the button at its resting scale.
  unpress();
  if (!enabled_) return;
  // Lifting the finger outside the button counts as a cancel, not a click.
  fire(hitTest(this, touch->getLocation()) ? TouchEventType::ENDED : TouchEventType::CANCELED);
}

void Button::onCancelled(Touch* touch) {
  RefPtr<Button> keep(this);
  if (TouchInterceptor* container = findTouchInterceptor(this))
    container->interceptTouch(TouchEventType::CANCELED, touch);
  // The claim has already unpressed the button and fired CANCELED, so a second one is held back.
  if (takenOver_) return;
  unpress();
  fire(TouchEventType::CANCELED);
}

}  // namespace ui
}  // namespace engine
