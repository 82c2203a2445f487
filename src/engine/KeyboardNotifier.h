#pragma once
// The system keyboard's show and hide notifications. Observers register for them; the edit
// box raises them when editing begins (will-show, did-show) and ends (will-hide, did-hide),
// and tests can raise them directly. The keyboard covers kKeyboardHeightFraction of the
// visible area, from its bottom, in design coordinates.
#include <vector>

#include "engine/Types.h"

namespace engine {

struct KeyboardNotificationInfo {
  Rect begin;  // where the keyboard was
  Rect end;    // where it will be
  float duration = 0.f;
};

class KeyboardObserver {
 public:
  virtual ~KeyboardObserver();
  virtual void keyboardWillShow(KeyboardNotificationInfo&) {}
  virtual void keyboardDidShow(KeyboardNotificationInfo&) {}
  virtual void keyboardWillHide(KeyboardNotificationInfo&) {}
  virtual void keyboardDidHide(KeyboardNotificationInfo&) {}
};

class KeyboardNotifier {
 public:
  static constexpr float kKeyboardHeightFraction = 0.4f;
  static constexpr float kAnimationDuration = 0.25f;

  static KeyboardNotifier* getInstance();

  // An observer is called in registration order; one removed while a notification runs is
  // not called after that. Observers are removed automatically when destroyed.
  void addObserver(KeyboardObserver* observer);
  void removeObserver(KeyboardObserver* observer);
  size_t getObserverCount() const { return observers_.size(); }

  // The keyboard's rectangle when shown: the lower part of the visible area.
  static Rect keyboardRect();
  bool isKeyboardShown() const { return shown_; }

  // Will-show then did-show (nothing when already shown).
  void showKeyboard();
  // Will-hide then did-hide (nothing when hidden).
  void hideKeyboard();

  // Single notifications, for tests that need them apart.
  void dispatchKeyboardWillShow(KeyboardNotificationInfo& info);
  void dispatchKeyboardDidShow(KeyboardNotificationInfo& info);
  void dispatchKeyboardWillHide(KeyboardNotificationInfo& info);
  void dispatchKeyboardDidHide(KeyboardNotificationInfo& info);

  // Forgets the shown state (a fresh engine); observers stay.
  void reset() { shown_ = false; }

 private:
  KeyboardNotifier() = default;
  template <typename F>
  void notify(F call);

  std::vector<KeyboardObserver*> observers_;
  bool shown_ = false;
};

}  // namespace engine
