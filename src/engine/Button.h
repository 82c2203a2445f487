#pragma once
// A push button: a normal picture, optional pressed and disabled pictures (sprite frames or
// files; a file that is not on disk falls back to the sprite frame of that name, as
// Sprite::create does), an optional title label, and touch call-backs.
//
// Touches (its own listener, swallowing by default): a touch that goes down on an enabled,
// visible button presses it (BEGAN; the pressed picture shows and, with the pressed action
// on, the button grows by the zoom scale: scale x (1 + zoom)). Lifting over the button
// gives ENDED and the click call-back; lifting elsewhere, a cancelled touch, or a drag
// taken over by a scrolling container around the button (UiTouch.h) gives CANCELED.
// A disabled button (setEnabled(false)) or one with touch off does not react at all.
#include <functional>
#include <string>

#include "engine/Label.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/UiTouch.h"

namespace engine {

class EventListenerTouchOneByOne;

namespace ui {

class Button : public Node {
 public:
  using TouchCallback = std::function<void(Ref*, TouchEventType)>;
  using ClickCallback = std::function<void(Ref*)>;

  static Button* create();
  // Null when the normal picture cannot be found; a missing pressed or disabled picture
  // falls back to the normal one.
  static Button* create(const std::string& normal, const std::string& pressed = "",
                        const std::string& disabled = "", TextureResType type = TextureResType::LOCAL);
  const char* typeName() const override { return "Button"; }
  std::string getSnapshotText() const override;
  void appendSnapshot(SnapshotWriter& writer) const override;

  // False when the normal picture cannot be found (nothing changes then).
  bool loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                    TextureResType type = TextureResType::LOCAL);
  bool loadTextureNormal(const std::string& name, TextureResType type = TextureResType::LOCAL);
  void loadTexturePressed(const std::string& name, TextureResType type = TextureResType::LOCAL);
  void loadTextureDisabled(const std::string& name, TextureResType type = TextureResType::LOCAL);
  // The picture shown now: disabled, pressed or normal.
  const std::string& getShownPictureName() const;
  const std::string& getNormalPictureName() const { return normalName_; }

  void addTouchEventListener(TouchCallback callback) { touchCallback_ = std::move(callback); }
  void addClickEventListener(ClickCallback callback) { clickCallback_ = std::move(callback); }

  void setEnabled(bool enabled);
  bool isEnabled() const { return enabled_; }
  // The look only: a button that is not bright shows its disabled picture.
  void setBright(bool bright) { bright_ = bright; }
  bool isBright() const { return bright_; }
  void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
  bool isTouchEnabled() const { return touchEnabled_; }
  void setSwallowTouches(bool swallow);
  bool isSwallowTouches() const;
  // Pressed and not yet released or cancelled.
  bool isHighlighted() const { return pressed_; }

  void setPressedActionEnabled(bool enabled) { pressedActionEnabled_ = enabled; }
  bool isPressedActionEnabled() const { return pressedActionEnabled_; }
  void setZoomScale(float scale) { zoomScale_ = scale; }
  float getZoomScale() const { return zoomScale_; }

  // The title is a label centred on the button, made on first use.
  void setTitleText(const std::string& text);
  std::string getTitleText() const;
  void setTitleFontName(const std::string& font);
  void setTitleFontSize(float size);
  float getTitleFontSize() const;
  void setTitleColor(const Color3B& color);
  Label* getTitleRenderer() const { return title_; }

  void setContentSize(const Size& size) override;

  Button() = default;

 protected:
  bool init() override;

 private:
  static bool pictureExists(const std::string& name, TextureResType type);
  static Size pictureSize(const std::string& name, TextureResType type);
  Label* title();
  void showPress();
  void unpress();
  void fire(TouchEventType type);
  bool onBegan(Touch* touch);
  void onMoved(Touch* touch);
  void onEnded(Touch* touch);
  void onCancelled(Touch* touch);

  std::string normalName_;
  std::string pressedName_;
  std::string disabledName_;
  EventListenerTouchOneByOne* listener_ = nullptr;
  Label* title_ = nullptr;  // a child
  TouchCallback touchCallback_;
  ClickCallback clickCallback_;
  bool enabled_ = true;
  bool bright_ = true;
  bool touchEnabled_ = true;
  bool pressedActionEnabled_ = false;
  float zoomScale_ = 0.1f;
  bool pressed_ = false;
  bool takenOver_ = false;  // the current touch became a container's drag
  float restScaleX_ = 1.f;
  float restScaleY_ = 1.f;
};

}  // namespace ui
}  // namespace engine
