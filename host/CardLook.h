#pragma once
// How the host's snapshots draw the game's card pictures: "card_<id>.png" is the face of
// card id 0..51 (number = id / 4 + 1, ace 1 to king 13; suit = id % 4: spade, club,
// diamond, heart), shown by its rank and suit in the corner; the card-back pictures are
// backs. Installed as the snapshot writer's picture look while a run lasts.
#include <string>

#include "engine/Snapshot.h"

namespace host {

bool cardLook(const std::string& pictureName, engine::PictureFace& face);

}  // namespace host
