#pragma once
// One input of the Tá Lả board fuzzer: the text goes to the board reader (local player 1)
// and to the sending reader; a board that is read is then asked every turn question, its
// sendings are placed on the table, and the local seat's dust and eaten cards are used as a
// hand for the move checks and the send search. Shared by the libFuzzer target and the test
// that replays its corpus. Aborts when a promise is broken; crashes and sanitizer reports are
// findings too.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "games/tala/CardManager.h"
#include "games/tala/MoveChecks.h"
#include "games/tala/PhomSearch.h"

namespace talafuzz {

inline void require(bool promise) {
  if (!promise) std::abort();
}

inline void checkHand(const TaLa::CardManager& board, const cards::CardList& hand) {
  const cards::CardList eaten = TaLa::PhomSearch::getListScoreCard(hand);
  const TaLa::WinCardSetList best =
      TaLa::PhomSearch::getBestWinCards(TaLa::PhomSearch::findListAllWinCards(hand), eaten);
  cards::CardList used;
  for (const TaLa::WinCardSet& set : best) {
    require(set.getListCards().size() >= 3 && TaLa::PhomSearch::isValidateWinSet(set.getListCards()));
    for (Card* card : set.getListCards()) {
      require(cards::containsCard(hand, card) && !cards::containsCard(used, card));
      used.push_back(card);
    }
  }
  for (const Card* card : hand) require(!card->isVisited());
  (void)TaLa::MoveChecks::checkCanShowCard(hand, hand);
  if (!hand.empty()) (void)TaLa::MoveChecks::checkCanThrowCard(hand, hand.front());
  if (Card* discard = board.getLatestThrowCardToMe()) {
    const bool wasEaten = discard->isScoreCard();
    (void)TaLa::MoveChecks::checkCanScoreCard(hand, discard);
    require(discard->isScoreCard() == wasEaten);
  }
  const std::unique_ptr<TaLa::AppendCardSet> sendings = board.getBestAppendCardSet(hand);
  if (sendings) {
    int total = 0;
    for (const Card* card : sendings->getListOnBoardCards()) total += card->getCardNumber();
    require(total == sendings->getTotalCardScore());
    for (const TaLa::AppendInfo* info : sendings->getListAppendInfo())
      require(board.getAppendTargetSeat(*info) >= 0);
    TaLa::AppendCardSet readBack;
    require(readBack.readActionData(sendings->getJsonData()));
    require(readBack.getListAppendInfo().size() == sendings->getListAppendInfo().size());
  }
}

inline void feed(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  TaLa::CardManager board;
  require(board.reSynchronize(R"({"state": 1, "listPlayerCards": [{"playerId": 1}, {"playerId": 2}]})", 1));
  board.temporaryBlockGetACardForLocalPlayer();
  const bool read = board.reSynchronize(text, 1);
  if (!read) {
    // Unreadable: unchanged. Without the local player: no seats.
    require(board.getListPlayerCards().empty() ||
            (board.getListPlayerCards().size() == 2 && board.getState() == 1 &&
             board.isTemporaryBlockGetACard()));
  } else {
    require(!board.isTemporaryBlockGetACard());
    const auto& seats = board.getListPlayerCards();
    require(seats.size() <= static_cast<size_t>(TaLa::CommonConstant::MAX_PLAYER));
    if (!seats.empty()) require(seats.front()->getPlayerId() == 1);
    for (size_t i = 0; i < seats.size(); ++i) {
      const int index = static_cast<int>(i);
      const int next = board.getNextTurnIndex(index), previous = board.getPreviousTurnIndex(index);
      require(next != index && previous != index);
      require(next < 0 || seats[static_cast<size_t>(next)]->isActiveUser());
      require(previous < 0 || seats[static_cast<size_t>(previous)]->isActiveUser());
      (void)seats[i]->getFirstActionCard();
      (void)seats[i]->getLastCardInListThrowCards();
      TaLa::AppendCardSet sent;
      if (sent.readActionData(seats[i]->getCardActionData())) {
        for (const TaLa::AppendInfo* info : sent.getListAppendInfo()) {
          const int target = board.getAppendTargetSeat(*info);
          require(target < 0 ||
                  info->getRowIndex() <
                      static_cast<int>(seats[static_cast<size_t>(target)]->getListWinCardSets().size()));
        }
      }
    }
    (void)board.isShowHintOnCardSet();
    (void)board.isMultipleSelectCards();
    (void)board.isEndGame();
    (void)board.isPerfectEnding();
    if (const TaLa::PlayerCard* mine = board.getMyPlayCard()) {
      cards::CardList hand = mine->getListDustCards();
      hand.insert(hand.end(), mine->getListScoreCards().begin(), mine->getListScoreCards().end());
      checkHand(board, hand);
    }
  }
  TaLa::AppendCardSet direct;
  if (direct.readActionData(text)) {
    for (const TaLa::AppendInfo* info : direct.getListAppendInfo())
      for (const Card* card : info->getListCards())
        require(card->getCardId() >= 0 && card->getCardId() <= 51);
  }
}

}  // namespace talafuzz
