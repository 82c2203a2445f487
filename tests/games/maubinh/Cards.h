#pragma once
// Cards written as text in the Mậu Binh tests ("AS 10H QD 2C"), from the card games' shared
// test helper.
#include <string>

#include "games/cards/CardText.h"

namespace mbcards {

using cardtext::Deck;
using cardtext::name;
using cardtext::names;
inline int idOf(const std::string& token) {
  return cardtext::cardId(token);
}

}  // namespace mbcards
