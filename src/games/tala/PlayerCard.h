#pragma once
// One seat of a Tá Lả table as the board data describes it: the shared seat fields and the
// seat's eaten, thrown, laid and on-board cards. Seat ids are signed 32-bit, like the
// profiles' ids they are compared with.
#include <cstdint>
#include <vector>

#include "games/cards/SeatRecord.h"
#include "games/tala/TaLaTypes.h"

namespace TaLa {

using cards::CardList;

class PlayerCard : public cards::SeatRecord {
 public:
  PlayerCard() = default;
  ~PlayerCard() override;

  const CardList& getListScoreCards() const { return scoreCards; }
  const CardList& getListThrowCards() const { return throwCards; }
  // The laid phỏm, one list per phỏm in table order.
  const std::vector<CardList>& getListWinCardSets() const { return winCardSets; }
  const CardList& getListOnBoardCards() const { return onBoardCards; }
  int32_t getPlayerId() const { return static_cast<int32_t>(cards::SeatRecord::getPlayerId()); }
  int32_t getCompensationUserId() const {
    return static_cast<int32_t>(cards::SeatRecord::getCompensationUserId());
  }

  bool isReplayAction() const override { return isReplayActionValue(getCardAction()); }
  bool isPerfectEnding() const override { return isPerfectEndingAction(getCardAction()); }
  bool isEnding() const override { return isEndingAction(getCardAction()); }

  // The newest discard of this seat, or null.
  Card* getLastCardInListThrowCards() const { return throwCards.empty() ? nullptr : throwCards.back(); }
  // The card of an eat or a throw: the first card of the first action list, or null when the
  // board sent no card there.
  Card* getFirstActionCard() const;

 protected:
  bool readExtra(jsonread::Reader& reader) override;

 private:
  void clearTaLaCards();

  CardList scoreCards;
  CardList throwCards;
  std::vector<CardList> winCardSets;
  CardList onBoardCards;
};

}  // namespace TaLa
