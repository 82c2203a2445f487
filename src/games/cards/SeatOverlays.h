#pragma once
// What a seat shows over itself for a moment: the emotion a player sends, bobbing over the
// seat, the chat bubble with a player's text, and the experience gained in a round rising
// from the seat. The card tables' seats and the Bầu Cua seats show them alike; each seat
// says where its bubble opens, how a long text wraps and how large the experience reads.
#include <string>

#include "engine/Node.h"

namespace cards {

namespace SeatOverlays {

constexpr int TAG_EMOTION = 1;
constexpr int TAG_CHAT_BUBBLE = 2;

// "emotion_%i.png" 5 points below the seat's centre, moving up to 5 points above it and back,
// 0.3 s each way, five times, then fading out in 0.1 s; it takes the place of the seat's
// previous emotion. An id without a picture shows nothing.
void showEmotion(engine::Node* seat, int emotionId);

struct BubbleStyle {
  engine::Vec2 at;        // the bubble's right lower corner, in the seat's space
  bool mirrored = false;  // opens toward the table, the text mirrored back
  // A text wider than 300 wraps in a box 300 wide and this high; 0 lets the box grow as
  // high as the text needs.
  float wrapHeight = 0;
  float textLift = 0;  // the text stands this far above the bubble's centre
};

// The text (system font "Arial", size 24) in a nine-slice "chat_message_area.png" 20 points
// wider and higher than it, in front of the seat; after 3 s it fades out in 0.1 s. It takes
// the place of the seat's previous bubble.
void showChatBubble(engine::Node* seat, const std::string& text, const BubbleStyle& style);

// "+%i exp" (the room's font, colour 255, 215, 64) at (0.5, 0.75) of the seat, in the
// seat's parent: it rises by half the seat's height in 3 s, fades out in 0.5 s and goes.
// Nothing for a seat outside the scene graph.
void showExperience(engine::Node* seat, int exp, float fontSize);

}  // namespace SeatOverlays

}  // namespace cards
