/*
 * Turns sendings into JSON and back while keeping ownership of their cards exact. Each reader
 * builds a fresh list of heap objects, checks it completely, and only then deletes the old list
 * and takes over the new one. A failure on the way deletes the fresh list and leaves the object as
 * it was. AppendCardSet reads and writes its JSON through the AppendInfo objects it owns.
 */
#include "games/tala/AppendInfo.h"

#include "core/JsonRead.h"
#include "games/cards/RecordReading.h"
#include "games/tala/TaLaTypes.h"

namespace TaLa {

namespace {

// Card ids travel as plain numbers here, not as card objects.
bool readCardIds(jsonread::Reader& reader, const char* key, CardList& out) {
  // A reader that has already failed stops here, before a card is allocated.
  if (!reader.ok()) return false;
  Json::Value* array = reader.find(key);
  if (array == nullptr || !array->isArray()) return true;
  CardList read;
  for (const Json::Value& entry : *array) {
    // The range test must come before asInt, which raises an error for a number that does not fit
    // an int.
    if (!entry.isIntegral() || !entry.isInt() || !cards::isValidCardId(entry.asInt())) {
      // The cards made so far are still owned here, as out receives them only after the last entry
      // passed.
      cards::deleteCards(read);
      return false;
    }
    read.push_back(new Card(entry.asInt()));
  }
  out.insert(out.end(), read.begin(), read.end());
  return true;
}

}  // namespace

// The score flag is copied separately because the new card is built from its id alone.
AppendInfo::AppendInfo(const CardList& cards, int32_t owner, int row, int position)
    : playerId(owner), rowIndex(row), posIndex(position) {
  for (const Card* card : cards) {
    Card* copy = new Card(card->getCardId());
    copy->setScoreCard(card->isScoreCard());
    listCards.push_back(copy);
  }
}

AppendInfo::~AppendInfo() {
  cards::deleteCards(listCards);
}

// Only ids are written for the cards, so the score flag of a card does not survive a write and a
// read.
void AppendInfo::Serialize(Json::Value& out) {
  Json::Value ids(Json::arrayValue);
  for (const Card* card : listCards) ids.append(card->getCardId());
  out["listCards"] = ids;
  out["playerId"] = playerId;
  out["rowIndex"] = rowIndex;
  out["posIndex"] = posIndex;
}

bool AppendInfo::read(Json::Value& in) {
  CardList newCards;
  int32_t newPlayer = -1;
  int newRow = -1, newPosition = -1;
  jsonread::Reader reader(in);
  const bool cardsOk = readCardIds(reader, "listCards", newCards);
  reader.read("playerId", newPlayer, -1);
  reader.read("rowIndex", newRow, -1);
  reader.read("posIndex", newPosition, -1);
  // Both tests are needed: readCardIds reports a bad card id through its return value without
  // marking the reader.
  if (!cardsOk || !reader.ok()) {
    cards::deleteCards(newCards);
    return false;
  }
  // Nothing can fail from here on, so the old cards can go.
  cards::deleteCards(listCards);
  listCards = newCards;
  playerId = newPlayer;
  rowIndex = newRow;
  posIndex = newPosition;
  return true;
}

// Adds card numbers, not ids: a 6 and a 7 give 13.
int AppendInfo::getTotalScore() const {
  int total = 0;
  for (const Card* card : listCards) total += card->getCardNumber();
  return total;
}

AppendCardSet::~AppendCardSet() {
  jsonread::deleteAll(sendings);
}

// Each pointer must be handed over only once, since the destructor deletes every entry.
void AppendCardSet::addAppendInfo(const std::vector<AppendInfo*>& infos) {
  sendings.insert(sendings.end(), infos.begin(), infos.end());
}

int AppendCardSet::getTotalCardScore() const {
  int total = 0;
  for (const AppendInfo* info : sendings) total += info->getTotalScore();
  return total;
}

// The cards still belong to the sendings: the caller must not delete them or use them after this
// set is destroyed or read again.
CardList AppendCardSet::getListOnBoardCards() const {
  CardList out;
  for (const AppendInfo* info : sendings)
    out.insert(out.end(), info->getListCards().begin(), info->getListCards().end());
  return out;
}

std::string AppendCardSet::getJsonData() const {
  Json::Value root;
  root["cardAction"] = static_cast<int>(ACTION_NEED_TO_APPEND_CARD);
  Json::Value list(Json::arrayValue);
  for (AppendInfo* info : sendings) {
    Json::Value entry;
    info->Serialize(entry);
    list.append(entry);
  }
  root["listAppendInfos"] = list;
  return jsonread::writeStyled(root);
}

bool AppendCardSet::readActionData(const std::string& text) {
  Json::Value root;
  if (!cards::parseObject(text, root)) return false;
  std::vector<AppendInfo*> read;
  jsonread::Reader reader(root);
  Json::Value* array = reader.find("listAppendInfos");
  bool ok = reader.ok();
  if (ok && array != nullptr && array->isArray()) {
    for (Json::Value& entry : *array) {
      read.push_back(new AppendInfo());
      // The entry is already in the list when it is read, so a failed one is deleted together with
      // those before it.
      if (!read.back()->read(entry)) {
        ok = false;
        break;
      }
    }
  }
  if (!ok || !reader.ok()) {
    jsonread::deleteAll(read);
    return false;
  }
  jsonread::deleteAll(sendings);
  sendings = read;
  return true;
}

}  // namespace TaLa
