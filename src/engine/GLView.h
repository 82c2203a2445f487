#pragma once
// The headless stand-in for the window: a frame size in pixels and the design resolution
// that maps it to the coordinates the screens work in.
#include <string>

#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine {

enum class ResolutionPolicy {
  // The whole design area is shown, letterboxed: scale = min(frameW/designW, frameH/designH).
  SHOW_ALL,
  // The design area fills the frame, cropped: scale = max(...).
  NO_BORDER,
  // Each axis stretched on its own.
  EXACT_FIT,
};

class GLView : public Ref {
 public:
  static GLView* create(const std::string& title);
  static GLView* createWithRect(const std::string& title, const Rect& rect);

  const std::string& getTitle() const { return title_; }

  // Pixels. Changing it recomputes the design mapping.
  const Size& getFrameSize() const { return frameSize_; }
  void setFrameSize(float width, float height);

  void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
  const Size& getDesignResolutionSize() const { return designSize_; }
  ResolutionPolicy getResolutionPolicy() const { return policy_; }

  // Design points -> pixels.
  float getScaleX() const { return scaleX_; }
  float getScaleY() const { return scaleY_; }
  // The part of the design area that is on screen, in design coordinates.
  Size getVisibleSize() const;
  Vec2 getVisibleOrigin() const;
  // The frame's pixel rectangle the design area is drawn into (letterbox offsets).
  Rect getViewPortRect() const;
  // A pixel position (origin top left, as the platform reports touches) in design coordinates.
  Vec2 convertFrameToDesign(const Vec2& pixel) const;

  GLView() = default;

 private:
  void updateDesignResolution();

  std::string title_;
  Size frameSize_;
  Size designSize_;
  ResolutionPolicy policy_ = ResolutionPolicy::SHOW_ALL;
  float scaleX_ = 1.f;
  float scaleY_ = 1.f;
};

}  // namespace engine
