/*
 * Answers turn and seat questions from the board as it stands, keeping no state but the draw
 * block. Seats are found by index, and -1 means no seat fits.
 */
#include "games/tala/CardManager.h"

namespace TaLa {

bool CardManager::reSynchronize(const std::string& text, int32_t myPlayerId) {
  if (!Board::reSynchronize(text, myPlayerId)) return false;
  // Reached only after a successful read, so a failed one leaves the block set.
  drawBlocked = false;
  return true;
}

int CardManager::getPlayerIndexByPlayerId(int32_t playerId) const {
  const std::vector<PlayerCard*>& seats = getListPlayerCards();
  for (size_t i = 0; i < seats.size(); ++i)
    if (!seats[i]->isHoldingUser() && seats[i]->getPlayerId() == playerId) return static_cast<int>(i);
  return -1;
}

int CardManager::getPreviousTurnIndex(int index) const {
  const std::vector<PlayerCard*>& seats = getListPlayerCards();
  const long n = static_cast<long>(seats.size());
  for (long step = 1; step < n; ++step) {
    // The remainder of a negative number is negative in C++, so n is added before the second one:
    // with four seats, index 0 and step 1 give -1, then 3.
    const long at = ((index - step) % n + n) % n;
    if (seats[static_cast<size_t>(at)]->isActiveUser()) return static_cast<int>(at);
  }
  return -1;
}

Card* CardManager::getLatestThrowCardToMe() const {
  const PlayerCard* previous = getPlayCard(getPreviousTurnIndex(0));
  return previous ? previous->getLastCardInListThrowCards() : nullptr;
}

bool CardManager::isShowHintOnCardSet() const {
  return isMyTurn() && getMyPlayCard()->getCardAction() == ACTION_NEED_TO_GET_CARD;
}

bool CardManager::isMultipleSelectCards() const {
  return getState() == 1 && isMyTurn() && getMyPlayCard()->getListThrowCards().size() >= 4;
}

// Checks the owner first, then row and position, because a sending's numbers come from received
// text and will index the seat's grid.
int CardManager::getAppendTargetSeat(const AppendInfo& sending) const {
  const int seat = getPlayerIndexByPlayerId(sending.getPlayerId());
  if (seat < 0) return -1;
  const int row = sending.getRowIndex();
  const int laid = static_cast<int>(getPlayCard(seat)->getListWinCardSets().size());
  if (row < 0 || row >= CommonConstant::WIN_SET_ROWS || row >= laid) return -1;
  const int position = sending.getPosIndex();
  if (position < 0 || position >= CommonConstant::WIN_SET_COLUMNS) return -1;
  return seat;
}

}  // namespace TaLa
