#pragma once
// One seat of a card table as the board data describes it: the fields every card game's
// seat shares. Each game derives its PlayerCard from it and gives the action predicates
// of its own action codes.
#include <cstdint>
#include <string>
#include <vector>

#include "core/IJsonSerializable.h"
#include "core/JsonRead.h"
#include "games/cards/CardList.h"

namespace cards {

class SeatRecord : public IJsonSerializable {
 public:
  // Seats with a hand tally read "listDustCards", "isIgnoredTurn", "remainCard" and
  // "compensationUserId"; seats without one leave those keys unread.
  explicit SeatRecord(bool withHandTally = true) : handTally(withHandTally) {}
  ~SeatRecord() override;
  SeatRecord(const SeatRecord&) = delete;
  SeatRecord& operator=(const SeatRecord&) = delete;

  // A seat is never written.
  void Serialize(Json::Value&) override {}
  void Deserialize(Json::Value& in) override { read(in); }
  // False when a key holds a value of the wrong kind or a card is not a card of the deck.
  bool read(Json::Value& in);

  const CardList& getListDustCards() const { return dustCards; }
  const std::vector<CardList>& getListActionCards() const { return actionCards; }
  uint64_t getPlayerId() const { return playerId; }
  bool isTurn() const { return turn; }
  int getCardAction() const { return cardAction; }
  int getRemainTime() const { return remainTime; }
  int getLoadPercent() const { return loadPercent; }
  const std::string& getMoneyAdd() const { return moneyAdd; }
  int getRank() const { return rank; }
  int getExp() const { return exp; }
  bool isLevelUp() const { return levelUp; }
  bool isSpectator() const { return spectator; }
  int getPerfectType() const { return perfectType; }
  bool IsIgnoredTurn() const { return ignoredTurn; }
  int getRemainCard() const { return remainCard; }
  const std::string& getCardActionData() const { return cardActionData; }
  uint64_t getCompensationUserId() const { return compensationUserId; }

  // Empty seat: nobody sits here.
  bool isHoldingUser() const { return playerId == 0; }
  bool isActiveUser() const { return !spectator && playerId != 0; }

  virtual bool isReplayAction() const = 0;
  virtual bool isEnding() const = 0;
  virtual bool isPerfectEnding() const = 0;

 protected:
  // A game's own keys, read after the shared ones.
  virtual bool readExtra(jsonread::Reader&) { return true; }

 private:
  void clearCards();

  bool handTally;
  CardList dustCards;
  std::vector<CardList> actionCards;
  uint64_t playerId = 0;
  bool turn = false;
  int cardAction = 0;
  int remainTime = 0;
  int loadPercent = 0;
  std::string moneyAdd;
  int rank = -1;
  int exp = 0;
  bool levelUp = false;
  bool spectator = false;
  int perfectType = 0;
  bool ignoredTurn = false;
  int remainCard = 0;
  std::string cardActionData;
  uint64_t compensationUserId = 0;
};

}  // namespace cards
