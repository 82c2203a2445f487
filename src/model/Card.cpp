/*
 * Fills a card from JSON and works out its number, suit, colour and log text from the id. Number
 * and suit are stored, so the constructor and Deserialize both derive them again once the id is
 * set.
 */
#include "model/Card.h"

#include <cstdio>

#include "core/JsonRead.h"

Card::Card(int id) : cardId(id) {
  deriveNumberAndSuit();
}

// Id 39 gives number 39 / 4 + 1 = 10 and suit 39 % 4 = 3, the ten of hearts.
void Card::deriveNumberAndSuit() {
  // C++ division truncates toward zero and the remainder keeps the sign: id -1 gives 1 and -1.
  cardNumber = cardId / 4 + 1;
  cardType = cardId % 4;
}

void Card::Deserialize(Json::Value& in) {
  jsonread::Reader reader(in);
  reader.read("id", cardId, -1);
  deriveNumberAndSuit();
  reader.read("isScoreCard", scoreCard, false);
  reader.read("state", state, -1);
  reader.read("movingTime", movingTime, -1.f);
  // Starts from the present flag, so a read that assigns nothing leaves isNewCard as it was.
  int isNewValue = isNewCard ? 1 : 0;
  reader.read("isNew", isNewValue, 0);
  isNewCard = isNewValue != 0;
  visited = false;
  orderIndex = 99;
}

// Suits 0 and 1 are black; any other value, -1 included, counts as red.
bool Card::isSameColor(const Card* other) const {
  bool blackMine = cardType == 0 || cardType == 1;
  bool blackOther = other->cardType == 0 || other->cardType == 1;
  return blackMine == blackOther;
}

std::string Card::getDescription() const {
  std::string text;
  if (cardNumber >= 1 && cardNumber <= 10) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%i", cardNumber);
    text = buffer;
  } else if (cardNumber == 11) {
    text = "J";
  } else if (cardNumber == 12) {
    text = "Q";
  } else if (cardNumber == 13) {
    text = "K";
  }
  static const char* const suits[] = {"\u2660", "\u2663", "\u2666", "\u2665"};
  // The range check keeps suit -1 out of the array: a card with id -1 is described as "1" with no
  // suit sign.
  if (cardType >= 0 && cardType <= 3) text += suits[cardType];
  if (scoreCard) text += "*";
  if (isNewCard) text += "N";
  return text;
}
