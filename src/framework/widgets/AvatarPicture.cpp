/*
 * Loads the two parts of a round avatar, the picture and the clipping node that shapes it; callers
 * must test both for null.
 */
#include "framework/widgets/AvatarPicture.h"

#include "engine/ClippingNode.h"
#include "engine/Log.h"
#include "framework/widgets/WidgetStyle.h"

namespace widgets {

engine::Sprite* createAvatarPicture(int avatarId) {
  engine::Sprite* picture = engine::Sprite::create(avatarPictureName(avatarId));
  if (!picture) engine::log("Avatar: no picture for avatar id %i", avatarId);
  return picture;
}

engine::ClippingNode* createAvatarClip() {
  engine::Sprite* stencil = engine::Sprite::create("imgTimelineShader.png");
  if (!stencil) return nullptr;
  engine::ClippingNode* clip = engine::ClippingNode::create(stencil);
  // A threshold below 1 makes the clip follow the stencil's alpha instead of its whole rectangle.
  clip->setAlphaThreshold(0.f);
  return clip;
}

}  // namespace widgets
