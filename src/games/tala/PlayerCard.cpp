/*
 * Reads a seat's Tá Lả card lists from the board data and owns the cards in them. They are deleted
 * on destruction and before each new read, so card pointers taken from a seat do not outlast
 * either.
 */
#include "games/tala/PlayerCard.h"

#include <limits>

#include "games/cards/RecordReading.h"

namespace TaLa {

namespace {

// The shared seat reads ids unsigned; a Tá Lả id beyond the signed 32-bit range is not an id.
bool fitsSeatId(uint64_t id) {
  return id <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max());
}

}  // namespace

PlayerCard::~PlayerCard() {
  clearTaLaCards();
}

void PlayerCard::clearTaLaCards() {
  cards::deleteCards(scoreCards);
  cards::deleteCards(throwCards);
  for (CardList& set : winCardSets) cards::deleteCards(set);
  winCardSets.clear();
  cards::deleteCards(onBoardCards);
}

bool PlayerCard::readExtra(jsonread::Reader& reader) {
  clearTaLaCards();
  // The reads stop at the first failure: later lists stay empty, while earlier ones keep their
  // cards until the next clear.
  const bool ok = cards::readCardList(reader, "listScoreCards", scoreCards) &&
                  cards::readCardList(reader, "listThrowCards", throwCards) &&
                  cards::readCardSets(reader, "listWinCardSets", winCardSets) &&
                  cards::readCardList(reader, "listOnBoardCards", onBoardCards);
  // The ids are taken from the shared seat because this class's own getters narrow to 32 bits
  // first: 4294967297 would turn into 1 and pass.
  return ok && fitsSeatId(cards::SeatRecord::getPlayerId()) &&
         fitsSeatId(cards::SeatRecord::getCompensationUserId());
}

Card* PlayerCard::getFirstActionCard() const {
  const std::vector<CardList>& actions = getListActionCards();
  if (actions.empty() || actions.front().empty()) return nullptr;
  return actions.front().front();
}

}  // namespace TaLa
