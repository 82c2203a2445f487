// The host's look of the game's card pictures in snapshots.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CardLook.h"

namespace {

using engine::PictureFace;

// Checks how host::cardLook turns a picture's file name into a face: playing cards get rank, suit
// and ink colour, the hidden-card picture gets a back, and names that match neither are refused.
TEST(CardLookTest, ACardPictureShowsItsRankOverItsSuitInRedOrBlack) {
  // The number holds rank and suit as rank * 4 + suit, with A as rank 0 and the suits in the order
  // ♠ ♣ ♦ ♥. For 34, 34 / 4 = 8 gives "9" and 34 % 4 = 2 gives ♦.
  struct Case {
    const char* name;
    const char* rank;
    const char* suit;
    bool red;
  } cases[] = {
      {"card_0.png", "A", "♠", false},  {"card_5.png", "2", "♣", false}, {"card_34.png", "9", "♦", true},
      {"card_39.png", "10", "♥", true}, {"card_42.png", "J", "♦", true}, {"card_51.png", "K", "♥", true},
  };
  for (const Case& c : cases) {
    PictureFace face;
    ASSERT_TRUE(host::cardLook(c.name, face)) << c.name;
    EXPECT_EQ(face.kind, PictureFace::Kind::FACE);
    EXPECT_EQ(face.corner, (std::vector<std::string>{c.rank, c.suit})) << c.name;
    EXPECT_EQ(face.ink.r > 150, c.red) << c.name;
  }
}

TEST(CardLookTest, BacksAreBacksAndOtherPicturesAreLeftAlone) {
  PictureFace face;
  ASSERT_TRUE(host::cardLook("Tala_hidden_player_cards.png", face));
  EXPECT_EQ(face.kind, PictureFace::Kind::BACK);
  // Just past the last card 51, no digits, a sign, trailing text, leading zeros, another
  // extension.
  for (const char* name : {"card_52.png", "card_.png", "card_-1.png", "card_1x.png", "card_007.png",
                           "card_0.jpg", "card_set_circle.png", "avatar_0.png"}) {
    EXPECT_FALSE(host::cardLook(name, face)) << name;
  }
}

}  // namespace
