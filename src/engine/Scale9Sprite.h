#pragma once
// A nine-slice sprite: a picture stretched to any content size with its corners kept (the
// cap insets mark the stretchable middle). It starts at the picture's original size; once a
// size is set (setContentSize or setPreferredSize) it keeps that size, also when the picture
// changes. Pictures come from the same places as Sprite's (Sprite.h); create fails (null)
// when the picture is missing.
#include <string>

#include "engine/Sprite.h"

namespace engine {
namespace ui {

class Scale9Sprite : public Sprite {
 public:
  static Scale9Sprite* create();
  static Scale9Sprite* create(const std::string& fileName, const Rect& capInsets = Rect());
  static Scale9Sprite* createWithSpriteFrameName(const std::string& frameName,
                                                 const Rect& capInsets = Rect());
  static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect());

  const char* typeName() const override { return "Scale9Sprite"; }

  // The picture's own size.
  const Size& getOriginalSize() const { return originalSize_; }
  void setContentSize(const Size& size) override;
  void setPreferredSize(const Size& size) { setContentSize(size); }
  Size getPreferredSize() const { return getContentSize(); }

  // In the picture's points; an empty rectangle means the middle third on each axis.
  void setCapInsets(const Rect& insets) { capInsets_ = insets; }
  const Rect& getCapInsets() const { return capInsets_; }

  Scale9Sprite() = default;

 protected:
  void onPictureChanged(const Size& originalSize) override;

 private:
  Size originalSize_;
  Rect capInsets_;
  bool sizeSet_ = false;
};

}  // namespace ui
}  // namespace engine
