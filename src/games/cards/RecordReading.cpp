/*
 * Turns JSON text into new Card objects that the caller then owns. Both list readers collect into
 * a local list through readCardArray and append to the caller's list only when everything was
 * read, so a failure deletes this call's cards and leaves earlier ones alone.
 */
#include "games/cards/RecordReading.h"

namespace cards {

namespace {

// Reads one card array; on failure nothing is left in `read`.
bool readCardArray(Json::Value& array, CardList& read) {
  jsonread::ReadCheck check;
  for (Json::Value& entry : array) {
    if (entry.isNull()) continue;
    Card* card = new Card();
    // Listed before it is read, so a card that fails is deleted together with the ones before it.
    read.push_back(card);
    card->Deserialize(entry);
    if (check.failed() || !isValidCardId(card->getCardId())) {
      deleteCards(read);
      return false;
    }
  }
  return true;
}

}  // namespace

bool parseObject(const std::string& text, Json::Value& root) {
  Json::Value parsed;
  if (!jsonread::parse(text, parsed) || !parsed.isObject()) return false;
  root.swap(parsed);
  return true;
}

bool readCardList(jsonread::Reader& reader, const char* key, CardList& out) {
  if (!reader.ok()) return false;
  Json::Value* array = reader.find(key);
  // A missing list counts as success and adds nothing.
  if (array == nullptr || !array->isArray()) return true;
  CardList read;
  if (!readCardArray(*array, read)) return false;
  out.insert(out.end(), read.begin(), read.end());
  return true;
}

bool readCardSets(jsonread::Reader& reader, const char* key, std::vector<CardList>& out) {
  if (!reader.ok()) return false;
  Json::Value* array = reader.find(key);
  if (array == nullptr || !array->isArray()) return true;
  std::vector<CardList> read;
  for (Json::Value& inner : *array) {
    CardList set;
    if (inner.isArray() && !readCardArray(inner, set)) {
      // The failing set was already emptied by readCardArray; only the finished sets are left to
      // delete.
      for (CardList& done : read) deleteCards(done);
      return false;
    }
    read.push_back(set);
  }
  out.insert(out.end(), read.begin(), read.end());
  return true;
}

}  // namespace cards
