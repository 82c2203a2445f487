/*
 * Maps between frame pixels and design coordinates. Changing the frame size, design size or policy
 * recomputes the two scales, and the visible area, viewport and touch conversion are derived from
 * these on demand, so they cannot go stale.
 */
#include "engine/GLView.h"

#include <algorithm>

namespace engine {

GLView* GLView::create(const std::string& title) {
  return createWithRect(title, Rect(0.f, 0.f, 1280.f, 720.f));
}

GLView* GLView::createWithRect(const std::string& title, const Rect& rect) {
  GLView* view = new GLView();
  view->title_ = title;
  view->setFrameSize(rect.size.width, rect.size.height);
  view->autorelease();
  return view;
}

void GLView::setFrameSize(float width, float height) {
  frameSize_ = Size(width, height);
  // Until a design size is set, the design area takes the frame's size, which gives a scale of 1.
  if (designSize_.width <= 0.f || designSize_.height <= 0.f) designSize_ = frameSize_;
  updateDesignResolution();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
  if (width <= 0.f || height <= 0.f) return;
  designSize_ = Size(width, height);
  policy_ = policy;
  updateDesignResolution();
}

void GLView::updateDesignResolution() {
  // Guards the divisions below; the scales keep their previous values.
  if (designSize_.width <= 0.f || designSize_.height <= 0.f) return;
  float sx = frameSize_.width / designSize_.width;
  float sy = frameSize_.height / designSize_.height;
  switch (policy_) {
    case ResolutionPolicy::SHOW_ALL:
      scaleX_ = scaleY_ = std::min(sx, sy);
      break;
    case ResolutionPolicy::NO_BORDER:
      scaleX_ = scaleY_ = std::max(sx, sy);
      break;
    case ResolutionPolicy::EXACT_FIT:
      scaleX_ = sx;
      scaleY_ = sy;
      break;
  }
}

Size GLView::getVisibleSize() const {
  if (policy_ == ResolutionPolicy::NO_BORDER && scaleX_ > 0.f && scaleY_ > 0.f) {
    return Size(frameSize_.width / scaleX_, frameSize_.height / scaleY_);
  }
  return designSize_;
}

Vec2 GLView::getVisibleOrigin() const {
  // With a 960x640 design in a 1280x720 frame the scale is 1.333, so 960x540 is visible and the
  // origin is (0, 50).
  if (policy_ == ResolutionPolicy::NO_BORDER) {
    Size visible = getVisibleSize();
    return Vec2((designSize_.width - visible.width) / 2.f, (designSize_.height - visible.height) / 2.f);
  }
  return Vec2();
}

Rect GLView::getViewPortRect() const {
  float w = designSize_.width * scaleX_;
  float h = designSize_.height * scaleY_;
  return Rect((frameSize_.width - w) / 2.f, (frameSize_.height - h) / 2.f, w, h);
}

Vec2 GLView::convertFrameToDesign(const Vec2& pixel) const {
  Rect vp = getViewPortRect();
  if (scaleX_ <= 0.f || scaleY_ <= 0.f) return Vec2();
  float x = (pixel.x - vp.getMinX()) / scaleX_;
  float yFromTop = (pixel.y - vp.getMinY()) / scaleY_;
  // Pixel y grows downwards and design y upwards. For the same sizes under SHOW_ALL, the scale is
  // 1.125 and the viewport starts at x = 100, so pixel (100, 0) becomes (0, 640).
  return Vec2(x, designSize_.height - yFromTop);
}

}  // namespace engine
