#pragma once
// Reading the card games' records through the client's JSON reader: whole documents and
// card lists. A card whose id is not 0..51 is refused like a value of the wrong kind.
#include <json/json.h>

#include <string>
#include <vector>

#include "core/JsonRead.h"
#include "games/cards/CardList.h"

namespace cards {

// Parses a whole document whose root must be an object; false leaves root untouched.
bool parseObject(const std::string& text, Json::Value& root);

// Appends a new Card for every non-null entry of the array under key (absent, null or not
// an array: nothing). False when a card fails to read or is not a card of the deck; the
// cards of this call are then deleted again.
bool readCardList(jsonread::Reader& reader, const char* key, CardList& out);
// An array of card arrays; an inner entry that is not an array gives an empty set.
bool readCardSets(jsonread::Reader& reader, const char* key, std::vector<CardList>& out);

}  // namespace cards
