#pragma once
// The bowl over the dice of the dice tables (Bầu Cua, Tài Xỉu) when the dice are shown: it
// lifts off the plate while a glow spreads from under it. The tables move their plates
// their own ways around it.
#include <functional>

#include "engine/Sprite.h"

namespace DiceBowl {

// After 1 s the bowl moves up by half its height in 0.2 s; then onLifted runs (the tables
// start the glow there) and the bowl moves up by another half of its height while fading
// out, in 0.2 s.
void lift(engine::Sprite* bowl, std::function<void()> onLifted);

// The sound of the opening bowl; the glow becomes visible, opaque and of scale 0 and grows
// to scale 2 while fading out, in 0.7 s; then onSpread runs (the tables hide the glow
// there, with hideGlow).
void spreadGlow(engine::Sprite* glow, std::function<void()> onSpread);

// Hidden, transparent and of scale 0.
void hideGlow(engine::Sprite* glow);

}  // namespace DiceBowl
