/*
 * Fills a seat from one JSON entry and owns the cards it reads. The old cards are deleted before
 * each read and again on destruction, so a record can be read repeatedly.
 */
#include "games/cards/SeatRecord.h"

#include "games/cards/RecordReading.h"

namespace cards {

SeatRecord::~SeatRecord() {
  clearCards();
}

void SeatRecord::clearCards() {
  deleteCards(dustCards);
  for (CardList& set : actionCards) deleteCards(set);
  actionCards.clear();
}

bool SeatRecord::read(Json::Value& in) {
  clearCards();
  // A null entry is a seat with every default; any other non-object is a fault.
  jsonread::Reader reader(in);
  bool cardsOk = true;
  if (handTally) cardsOk = readCardList(reader, "listDustCards", dustCards);
  // Skipped once the dust cards have failed; the plain fields below are still read, so a failed
  // read can leave the record partly updated.
  cardsOk = cardsOk && readCardSets(reader, "listActionCards", actionCards);
  reader.read("playerId", playerId, 0);
  reader.read("isTurn", turn, false);
  reader.read("cardAction", cardAction, 0);
  reader.read("remainTime", remainTime, 0);
  reader.read("loadPercent", loadPercent, 0);
  reader.read("moneyAdd", moneyAdd, "");
  reader.read("rank", rank, -1);
  reader.read("exp", exp, 0);
  reader.read("levelUp", levelUp, false);
  reader.read("isSpectator", spectator, false);
  reader.read("perfectType", perfectType, 0);
  if (handTally) {
    reader.read("isIgnoredTurn", ignoredTurn, false);
    reader.read("remainCard", remainCard, 0);
  }
  reader.read("cardActionData", cardActionData, "");
  if (handTally) reader.read("compensationUserId", compensationUserId, 0);
  // The game's own keys are read only when the shared ones were sound, and can still fail the
  // whole read.
  if (!cardsOk || !reader.ok()) return false;
  return readExtra(reader) && reader.ok();
}

}  // namespace cards
