#pragma once
// The table of a card room as one board-data document describes it: the game's state, the
// seats rotated so the local player is seat 0, and the set on the table. Rebuilt whole from
// every document. Each game instantiates it with its own seat record.
#include <cstdint>
#include <string>
#include <vector>

#include "core/IJsonSerializable.h"
#include "games/cards/CardList.h"
#include "games/cards/RecordReading.h"
#include "games/cards/SeatRotation.h"

namespace cards {

template <typename Seat>
class CardBoard : public IJsonSerializable {
 public:
  // The room has this many seat widgets; seats beyond them are not kept.
  explicit CardBoard(size_t seatCapacity) : capacity(seatCapacity) {}
  ~CardBoard() override {
    clearSeats(seats);
    deleteCards(latestCards);
  }
  CardBoard(const CardBoard&) = delete;
  CardBoard& operator=(const CardBoard&) = delete;

  // The board is read through reSynchronize and never written.
  void Serialize(Json::Value&) override {}
  void Deserialize(Json::Value&) override {}

  // Rebuilds the board from the unpacked board-data text. False, with the board unchanged,
  // when the text is not a JSON object, a key holds the wrong kind of value or a card is not
  // a card of the deck. False, with the new state and table but no seats, when a non-empty
  // seat list has no seat of the local player.
  bool reSynchronize(const char* text, int64_t myPlayerId) {
    return text != nullptr && reSynchronize(std::string(text), myPlayerId);
  }
  bool reSynchronize(const std::string& text, int64_t myPlayerId) {
    Json::Value root;
    if (!parseObject(text, root)) return false;

    int newState = -1, newCountDown = 0, newRemainCounter = 0, newSetType = 0;
    bool newShowStart = false, newReconnect = false;
    uint64_t newGameId = 0;
    int64_t newLatestPlayer = 0;
    CardList newLatest;
    std::vector<Seat*> newSeats;
    jsonread::Reader reader(root);
    reader.read("state", newState, -1);
    reader.read("countDownTime", newCountDown, 0);
    reader.read("isShowStart", newShowStart, false);
    reader.read("cardRemainCounter", newRemainCounter, 0);
    reader.read("gameId", newGameId, 0);
    reader.read("isReconnect", newReconnect, false);
    bool ok = readCardList(reader, "listLatestPlayingCards", newLatest);
    reader.read("latestCardSetType", newSetType, 0);
    reader.read("latestPlayerIndex", newLatestPlayer, 0);
    ok = ok && readSeats(reader, newSeats) && reader.ok();
    if (!ok) {
      deleteCards(newLatest);
      clearSeats(newSeats);
      return false;
    }

    state = newState;
    countDownTime = newCountDown;
    showStart = newShowStart;
    cardRemainCounter = newRemainCounter;
    gameId = static_cast<uint32_t>(newGameId);
    reconnect = newReconnect;
    deleteCards(latestCards);
    latestCards = newLatest;
    latestCardSetType = newSetType;
    latestPlayerId = newLatestPlayer;
    clearSeats(seats);

    if (newSeats.empty()) return true;
    const long mine = rotateLocalSeatFirst(
        newSeats, [&](const Seat* seat) { return static_cast<int64_t>(seat->getPlayerId()) == myPlayerId; });
    if (mine < 0) {
      clearSeats(newSeats);
      return false;
    }
    while (newSeats.size() > capacity) {
      delete newSeats.back();
      newSeats.pop_back();
    }
    seats = newSeats;
    return true;
  }

  int getState() const { return state; }
  int getCountDownTime() const { return countDownTime; }
  bool isShowStart() const { return showStart; }
  int getCardRemainCounter() const { return cardRemainCounter; }
  uint32_t getGameId() const { return gameId; }
  bool isReconnect() const { return reconnect; }
  const std::vector<Seat*>& getListPlayerCards() const { return seats; }
  const CardList& getListLatestPlayingCards() const { return latestCards; }
  int getLatestCardSetType() const { return latestCardSetType; }
  // The player id (not a seat index) of whoever laid the table's set.
  int64_t getLatestPlayerId() const { return latestPlayerId; }

  Seat* getMyPlayCard() const { return seats.empty() ? nullptr : seats.front(); }
  // Null for an index that is not a seat of the board.
  Seat* getPlayCard(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= seats.size()) return nullptr;
    return seats[static_cast<size_t>(index)];
  }

  int getTotalActiveUsers() const {
    int active = 0;
    for (const Seat* seat : seats)
      if (seat->isActiveUser()) ++active;
    return active;
  }
  int getTurnIndex() const {
    for (size_t i = 0; i < seats.size(); ++i)
      if (seats[i]->isTurn()) return static_cast<int>(i);
    return -1;
  }
  bool isMyTurn() const { return !seats.empty() && seats.front()->isTurn(); }
  bool isMyTurnAndNotTimeOut() const { return isMyTurn() && seats.front()->getRemainTime() > 0; }
  bool isPerfectEnding() const {
    for (const Seat* seat : seats)
      if (seat->isActiveUser() && seat->isPerfectEnding()) return true;
    return false;
  }
  bool isEndGame() const {
    for (const Seat* seat : seats)
      if (seat->isActiveUser() && seat->isEnding()) return true;
    return false;
  }
  // The next active seat after index, going up and wrapping; -1 when no other is active.
  int getNextTurnIndex(int index) const {
    const long n = static_cast<long>(seats.size());
    for (long step = 1; step < n; ++step) {
      const long at = ((index + step) % n + n) % n;
      if (seats[static_cast<size_t>(at)]->isActiveUser()) return static_cast<int>(at);
    }
    return -1;
  }
  // The first active seat, or -1.
  int getFirstPlayerIndex() const {
    for (size_t i = 0; i < seats.size(); ++i)
      if (seats[i]->isActiveUser()) return static_cast<int>(i);
    return -1;
  }
  bool isCanSelectCard() const { return state == 1; }
  bool isMultipleSelectCards() const { return true; }

 private:
  static void clearSeats(std::vector<Seat*>& list) {
    for (Seat* seat : list) delete seat;
    list.clear();
  }

  static bool readSeats(jsonread::Reader& reader, std::vector<Seat*>& out) {
    if (!reader.ok()) return false;
    Json::Value* array = reader.find("listPlayerCards");
    if (array == nullptr || !array->isArray()) return true;
    for (Json::Value& entry : *array) {
      Seat* seat = new Seat();
      out.push_back(seat);
      if (!seat->read(entry)) return false;
    }
    return true;
  }

  size_t capacity;
  int state = -1;
  int countDownTime = 0;
  bool showStart = false;
  int cardRemainCounter = 0;
  uint32_t gameId = 0;
  bool reconnect = false;
  std::vector<Seat*> seats;
  CardList latestCards;
  int latestCardSetType = 0;
  int64_t latestPlayerId = 0;
};

}  // namespace cards
