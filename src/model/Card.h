/*
 * Carries a card as the JSON describes it, together with marks that other code sets on it. The id
 * has no setter; number and suit are derived from it, so the three stay in step. The comparisons
 * use number or suit, not the id, and need a non-null card.
 */
#pragma once
// The playing card of every card game: id 0..51 = (number - 1) * 4 + suit.
#include <string>

#include "core/IJsonSerializable.h"

class Card : public IJsonSerializable {
 public:
  Card() : Card(-1) {}  // the card of an absent id, until Deserialize
  explicit Card(int cardId);

  void Deserialize(Json::Value& in) override;

  int getCardId() const { return cardId; }
  int getCardNumber() const { return cardNumber; }  // 1 ace .. 13 king
  int getCardType() const { return cardType; }      // 0 spade, 1 club, 2 diamond, 3 heart
  bool isScoreCard() const { return scoreCard; }
  void setScoreCard(bool value) { scoreCard = value; }
  int getState() const { return state; }
  float getMovingTime() const { return movingTime; }
  bool isNew() const { return isNewCard; }
  void clearIsNewState() { isNewCard = false; }
  bool isVisited() const { return visited; }
  void setIsVisited(bool value) { visited = value; }
  int getOrderIndex() const { return orderIndex; }
  void setOrderIndex(int value) { orderIndex = value; }

  // The number alone decides: the ten of spades equals the ten of hearts.
  bool isEqual(const Card* other) const { return cardNumber == other->cardNumber; }
  // Positive when this card is higher. The ace is lowest, so king against ace gives 13 - 1 = 12.
  int rank(const Card* other) const { return cardNumber - other->cardNumber; }
  bool isSameSuit(const Card* other) const { return cardType == other->cardType; }
  bool isSameColor(const Card* other) const;

  // For logs: "10♥", "K♠*N".
  std::string getDescription() const;

 private:
  void deriveNumberAndSuit();

  int cardId = -1;
  int cardNumber = 1;
  int cardType = -1;
  bool scoreCard = false;
  int state = -1;
  float movingTime = -1.f;
  bool isNewCard = false;
  // Not read from JSON: Deserialize puts visited back to false and orderIndex back to 99.
  bool visited = false;
  int orderIndex = 99;
};
