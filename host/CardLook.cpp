/*
 * Turns a picture name into the look of a playing card: a back, or a face with its corner rank,
 * suit and ink colour. Any other name returns false and leaves the caller's face untouched.
 */
#include "CardLook.h"

#include <cstdlib>

namespace host {
namespace {

// The pictures of a card's back: the seat's hidden hand and the deck.
const char* const kBacks[] = {"Tala_hidden_player_cards.png", "TaLa_hidden_remain_cards.png"};

const char* const kRanks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
// Spade, club, diamond, heart.
const char* const kSuits[] = {"♠", "♣", "♦", "♥"};

// The id of "card_<id>.png", or -1.
int cardId(const std::string& name) {
  const std::string prefix = "card_", suffix = ".png";
  if (name.size() <= prefix.size() + suffix.size() || name.compare(0, prefix.size(), prefix) != 0 ||
      name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
    return -1;
  const std::string digits = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
  // Two digits at most keep atoi far from overflow. A leading zero is accepted, so "card_07.png"
  // gives 7, while "card_52.png" fails the range check below.
  if (digits.empty() || digits.size() > 2 || digits.find_first_not_of("0123456789") != std::string::npos)
    return -1;
  const int id = std::atoi(digits.c_str());
  return id <= 51 ? id : -1;
}

}  // namespace

bool cardLook(const std::string& pictureName, engine::PictureFace& face) {
  for (const char* back : kBacks) {
    if (pictureName == back) {
      face.kind = engine::PictureFace::Kind::BACK;
      return true;
    }
  }
  const int id = cardId(pictureName);
  if (id < 0) return false;
  // Ids go rank by rank, four suits each: 51 gives 51 / 4 = 12, the K, and 51 % 4 = 3, a heart in
  // red ink.
  const int suit = id % 4;
  face.kind = engine::PictureFace::Kind::FACE;
  face.corner = {kRanks[id / 4], kSuits[suit]};
  face.ink = suit >= 2 ? engine::Color3B(200, 20, 30) : engine::Color3B(20, 20, 20);
  return true;
}

}  // namespace host
