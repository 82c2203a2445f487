#pragma once
// The round avatar picture of the avatar widgets and the profile card.
#include "engine/Sprite.h"

namespace engine {
class ClippingNode;
}

namespace widgets {

// The picture of an avatar id (anonymous for a negative id). Null, with a log line, when the
// id has no picture.
engine::Sprite* createAvatarPicture(int avatarId);
// A clipping node with the round stencil "imgTimelineShader.png" and alpha threshold 0;
// null when the stencil picture is missing.
engine::ClippingNode* createAvatarClip();

}  // namespace widgets
