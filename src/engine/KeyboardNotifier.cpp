/*
 * Keeps a list of observers and tells them when the keyboard shows or hides. Showing and hiding
 * each work out the start and end rectangles, then send the "will" and "did" notifications back to
 * back; the duration is only reported, not waited for. Both pass one info object by reference, so
 * a change made by one observer is seen by the next. The shown flag changes at the "did" step and
 * makes repeated calls do nothing.
 */
#include "engine/KeyboardNotifier.h"

#include <algorithm>

#include "engine/Director.h"

namespace engine {

// The list holds plain pointers, so this removal keeps it from pointing at a destroyed observer.
KeyboardObserver::~KeyboardObserver() {
  KeyboardNotifier::getInstance()->removeObserver(this);
}

KeyboardNotifier* KeyboardNotifier::getInstance() {
  static KeyboardNotifier notifier;
  return &notifier;
}

// Null and duplicates are ignored, so one removal is enough.
void KeyboardNotifier::addObserver(KeyboardObserver* observer) {
  if (observer && std::find(observers_.begin(), observers_.end(), observer) == observers_.end()) {
    observers_.push_back(observer);
  }
}

void KeyboardNotifier::removeObserver(KeyboardObserver* observer) {
  observers_.erase(std::remove(observers_.begin(), observers_.end(), observer), observers_.end());
}

// With a visible height of 640 from y = 0, the keyboard covers y = 0 to 256 at full width.
Rect KeyboardNotifier::keyboardRect() {
  Director* director = Director::getInstance();
  const Vec2 origin = director->getVisibleOrigin();
  const Size visible = director->getVisibleSize();
  return Rect(origin.x, origin.y, visible.width, visible.height * kKeyboardHeightFraction);
}

// Walks a copy, so callbacks may add or remove observers without upsetting the loop. The check
// against the live list skips those removed meanwhile; those added meanwhile wait for the next
// notification.
template <typename F>
void KeyboardNotifier::notify(F call) {
  const std::vector<KeyboardObserver*> snapshot = observers_;
  for (KeyboardObserver* observer : snapshot) {
    if (std::find(observers_.begin(), observers_.end(), observer) != observers_.end()) call(observer);
  }
}

void KeyboardNotifier::dispatchKeyboardWillShow(KeyboardNotificationInfo& info) {
  notify([&](KeyboardObserver* o) { o->keyboardWillShow(info); });
}
void KeyboardNotifier::dispatchKeyboardDidShow(KeyboardNotificationInfo& info) {
  // Set before the observers run, so they already see the keyboard as shown; during will-show it
  // still reads as hidden.
  shown_ = true;
  notify([&](KeyboardObserver* o) { o->keyboardDidShow(info); });
}
void KeyboardNotifier::dispatchKeyboardWillHide(KeyboardNotificationInfo& info) {
  notify([&](KeyboardObserver* o) { o->keyboardWillHide(info); });
}
void KeyboardNotifier::dispatchKeyboardDidHide(KeyboardNotificationInfo& info) {
  shown_ = false;
  notify([&](KeyboardObserver* o) { o->keyboardDidHide(info); });
}

void KeyboardNotifier::showKeyboard() {
  if (shown_) return;
  const Rect shown = keyboardRect();
  KeyboardNotificationInfo info;
  // Starts one keyboard height lower, just below the visible area: for a height of 256, y goes
  // from -256 to 0.
  info.begin = Rect(shown.origin.x, shown.origin.y - shown.size.height, shown.size.width, shown.size.height);
  info.end = shown;
  info.duration = kAnimationDuration;
  dispatchKeyboardWillShow(info);
  dispatchKeyboardDidShow(info);
}

void KeyboardNotifier::hideKeyboard() {
  if (!shown_) return;
  const Rect shown = keyboardRect();
  KeyboardNotificationInfo info;
  info.begin = shown;
  info.end = Rect(shown.origin.x, shown.origin.y - shown.size.height, shown.size.width, shown.size.height);
  info.duration = kAnimationDuration;
  dispatchKeyboardWillHide(info);
  dispatchKeyboardDidHide(info);
}

}  // namespace engine
