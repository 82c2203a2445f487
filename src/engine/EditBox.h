#pragma once
// A text field over a nine-slice background. Headless: there is no native field; the box
// keeps its text and settings, and tests (and the host) type through the harness calls
// beginEditing / typeText / deleteBackward / pressReturn / endEditing, which run the
// delegate calls a real field would. A tap on the visible box begins editing.
//
// Order of calls: beginEditing -> delegate did-begin, then the keyboard's will-show and
// did-show; typing -> text-changed (only when the text changed); pressReturn -> return,
// then the end of editing: the keyboard's will-hide and did-hide, then delegate did-end.
//
// The maximum length counts characters (UTF-8 code points), never bytes, and never cuts a
// character; 0 or less is no limit. It holds for typing and for setText. Numeric input
// keeps digits only, decimal input digits and '.', phone input digits and "+*#"; single-line
// modes drop line breaks. Hiding the box ends editing; taking it off the scene hides the
// keyboard without delegate calls.
#include <string>

#include "engine/Label.h"
#include "engine/Node.h"
#include "engine/Scale9Sprite.h"

namespace engine {

class EventListenerTouchOneByOne;

namespace ui {

class EditBox;

class EditBoxDelegate {
 public:
  virtual ~EditBoxDelegate() = default;
  virtual void editBoxEditingDidBegin(EditBox*) {}
  virtual void editBoxEditingDidEnd(EditBox*) {}
  virtual void editBoxTextChanged(EditBox*, const std::string&) {}
  virtual void editBoxReturn(EditBox* editBox) = 0;
};

class EditBox : public Node {
 public:
  enum class InputMode { ANY, EMAIL_ADDRESS, NUMERIC, PHONE_NUMBER, URL, DECIMAL, SINGLE_LINE };
  enum class InputFlag {
    PASSWORD,
    SENSITIVE,
    INITIAL_CAPS_WORD,
    INITIAL_CAPS_SENTENCE,
    INITIAL_CAPS_ALL_CHARACTERS,
    LOWERCASE_ALL_CHARACTERS
  };
  enum class KeyboardReturnType { DEFAULT, DONE, SEND, SEARCH, GO, NEXT };

  // The background may be null (a box without one). The box takes the given size.
  static EditBox* create(const Size& size, Scale9Sprite* background);
  const char* typeName() const override { return "EditBox"; }
  // The text as shown: the placeholder when empty, bullets for a password.
  std::string getSnapshotText() const override;
  void onExit() override;
  void setVisible(bool visible) override;
  void setContentSize(const Size& size) override;

  void setText(const std::string& text);
  const std::string& getText() const { return text_; }
  void setFont(const std::string& fontName, float fontSize);
  void setFontName(const std::string& fontName);
  void setFontSize(float fontSize);
  float getFontSize() const { return fontSize_; }
  const std::string& getFontName() const { return fontName_; }
  void setFontColor(const Color3B& color) { setFontColor(Color4B(color.r, color.g, color.b, 255)); }
  void setFontColor(const Color4B& color) {
    fontColor_ = color;
    refreshLabel();
  }
  const Color4B& getFontColor() const { return fontColor_; }

  void setPlaceHolder(const std::string& text);
  const std::string& getPlaceHolder() const { return placeHolder_; }
  void setPlaceholderFont(const std::string& fontName, float fontSize);
  void setPlaceholderFontSize(float fontSize);
  float getPlaceholderFontSize() const { return placeholderFontSize_; }
  void setPlaceholderFontColor(const Color3B& color) {
    setPlaceholderFontColor(Color4B(color.r, color.g, color.b, 255));
  }
  void setPlaceholderFontColor(const Color4B& color) {
    placeholderColor_ = color;
    refreshLabel();
  }
  const Color4B& getPlaceholderFontColor() const { return placeholderColor_; }

  void setMaxLength(int maxLength) { maxLength_ = maxLength; }
  int getMaxLength() const { return maxLength_; }
  void setInputMode(InputMode mode) { inputMode_ = mode; }
  InputMode getInputMode() const { return inputMode_; }
  // Takes effect at once: text already in the box is hidden (or shown) as the flag says.
  void setInputFlag(InputFlag flag) {
    inputFlag_ = flag;
    refreshLabel();
  }
  InputFlag getInputFlag() const { return inputFlag_; }
  void setReturnType(KeyboardReturnType type) { returnType_ = type; }
  KeyboardReturnType getReturnType() const { return returnType_; }

  void setDelegate(EditBoxDelegate* delegate) { delegate_ = delegate; }
  EditBoxDelegate* getDelegate() const { return delegate_; }

  Scale9Sprite* getBackground() const { return background_; }
  // The label that shows the text or the placeholder.
  Label* getTextLabel() const { return label_; }
  // The native field shows while the box is visible.
  bool isNativeViewVisible() const { return isVisible(); }

  // ---- the harness interface (what a player does on the device)
  bool isEditing() const { return editing_; }
  // Nothing while already editing.
  void beginEditing();
  // Appends at the end, keeping the input mode's characters and the maximum length.
  void typeText(const std::string& utf8);
  // Removes the last character.
  void deleteBackward();
  // The keyboard's return key: return, then the end of editing.
  void pressReturn();
  // Nothing while not editing.
  void endEditing();

  EditBox() = default;

 private:
  void build(const Size& size, Scale9Sprite* background);
  std::string filterInput(const std::string& utf8) const;
  std::string limit(const std::string& text) const;
  void changeText(const std::string& text);
  void refreshLabel();

  Scale9Sprite* background_ = nullptr;  // a child
  Label* label_ = nullptr;              // a child
  EventListenerTouchOneByOne* listener_ = nullptr;
  EditBoxDelegate* delegate_ = nullptr;
  std::string text_;
  std::string fontName_ = "Arial";
  float fontSize_ = 20.f;
  Color4B fontColor_ = Color4B(255, 255, 255, 255);
  std::string placeHolder_;
  float placeholderFontSize_ = 20.f;
  Color4B placeholderColor_ = Color4B(128, 128, 128, 255);
  int maxLength_ = 0;
  InputMode inputMode_ = InputMode::ANY;
  InputFlag inputFlag_ = InputFlag::INITIAL_CAPS_ALL_CHARACTERS;
  KeyboardReturnType returnType_ = KeyboardReturnType::DEFAULT;
  bool editing_ = false;
};

}  // namespace ui
}  // namespace engine
