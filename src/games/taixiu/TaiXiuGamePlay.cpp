/*
 * Holds the state of one game as last told by the server, together with my own bet. A message is
 * read into local values first and taken over only if the reader reports no fault; many fields it
 * leaves out keep what they held. The countdown, score and winning side are not stored but worked
 * out on request from the clock and the dice. My bet lies on one side at a time, and the price
 * items belong to the record, which frees them when they are replaced or when it is destroyed.
 */
#include "games/taixiu/TaiXiuGamePlay.h"

#include <limits>
#include <utility>

#include "core/JsonRead.h"
#include "engine/Clock.h"

namespace {

int clampToInt(int64_t value) {
  if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

// Reads the key's array of numbers into `out` by the reading rule (null entries read as 0).
// False when the key holds no array, so the held list stays; a wrong entry is a fault of
// the reader, which then refuses the whole record.
template <class T>
bool readNumbers(jsonread::Reader& reader, const char* key, std::vector<T>& out) {
  const Json::Value* array = reader.find(key);
  if (array == nullptr || !array->isArray()) return false;
  for (const Json::Value& entry : *array) {
    // readKey looks a value up by key, so each bare array entry is wrapped in a small object under
    // the same key to pass through the same reading rule as a single field.
    Json::Value holder(Json::objectValue);
    holder[key] = entry;
    T value{};
    if (!jsonread::readKey(holder, key, value, T{})) return false;
    out.push_back(value);
  }
  return true;
}

}  // namespace

TaiXiuGamePlay::TaiXiuGamePlay() : receiveTime(engine::WallClock::nowSeconds()) {}

TaiXiuGamePlay::~TaiXiuGamePlay() {
  jsonread::deleteAll(listPrices);
}

// Works in two halves: everything above the ok() test touches only locals, everything below it
// assigns members. A new field should follow the same split, or a refused message would leave the
// record half changed.
bool TaiXiuGamePlay::update(Json::Value& in) {
  jsonread::Reader reader(in);

  int newState = TAI_XIU_STATE_NONE;
  reader.read("state", newState, TAI_XIU_STATE_NONE);
  // countDownTime decides for the whole timing group: without it maxTime is not read and
  // receiveTime stays, so the running countdown simply goes on.
  const bool timed = reader.has("countDownTime");
  int newCountDown = orgCountDownTime, newMaxTime = maxTime;
  if (timed) {
    reader.read("countDownTime", newCountDown, 0);
    reader.read("maxTime", newMaxTime, 0);
  }
  uint64_t newGameId = gameId;
  reader.read("gameId", newGameId, newGameId);
  bool newReconnect = reconnect;
  reader.read("isReconnect", newReconnect, newReconnect);

  std::vector<int> newResults, newHistory, newCounters;
  std::vector<uint64_t> newInfos;
  const bool hasResults = readNumbers(reader, "gameResults", newResults);
  const bool hasHistory = readNumbers(reader, "gameHistory", newHistory);
  const bool hasCounters = readNumbers(reader, "listBettingPlayers", newCounters);
  const bool hasInfos = readNumbers(reader, "listBettingInfos", newInfos);
  std::vector<PriceItem*> newPrices;
  const Json::Value* prices = reader.find("listPriceItems");
  // Tells a missing list, which keeps the held prices, from an empty array, which replaces them
  // with none.
  const bool hasPrices = prices != nullptr && prices->isArray();
  reader.readArray("listPriceItems", newPrices);

  int newPort = myBettingPort;
  if (reader.has("bettingPort")) reader.read("bettingPort", newPort, TAI_XIU_PORT_NONE);
  uint64_t newBet = myBettingValue;
  if (reader.has("bettingValue")) {
    int32_t signedBet = 0;
    reader.read("bettingValue", signedBet, 0);
    newBet = signedBet > 0 ? static_cast<uint64_t>(signedBet) : 0;  // a negative bet is no bet
  }
  int newFactor = keepMoneyFactor;
  if (reader.has("keepMoneyFactor")) reader.read("keepMoneyFactor", newFactor, kDefaultKeepMoneyFactor);

  if (!reader.ok()) {
    // Until they are handed to listPrices, the freshly read items belong to this call, so a
    // refusal has to free them here.
    jsonread::deleteAll(newPrices);
    return false;
  }

  state = newState;
  if (timed) {
    receiveTime = engine::WallClock::nowSeconds();
    orgCountDownTime = newCountDown;
    maxTime = newMaxTime;
  }
  gameId = static_cast<uint32_t>(newGameId);
  reconnect = newReconnect;
  if (hasResults) gameResults = std::move(newResults);
  if (hasHistory) gameHistory = std::move(newHistory);
  if (hasCounters) playerCounters = std::move(newCounters);
  if (hasInfos) bettingInfos = std::move(newInfos);
  if (hasPrices) {
    // The old items end here, so pointers obtained earlier through getListPrices or getMinPrice
    // must not be used after an update that brings prices.
    jsonread::deleteAll(listPrices);
    listPrices = std::move(newPrices);
  }
  // A side the game does not have is no side.
  myBettingPort = isTaiXiuSide(newPort) ? static_cast<TAI_XIU_PORT>(newPort) : TAI_XIU_PORT_NONE;
  myBettingValue = newBet;
  keepMoneyFactor = newFactor;
  return true;
}

// Counted from the local time of the last timed message, so it needs no ticking. It is not stopped
// at zero: 20 s received 25 s ago gives -5.
int TaiXiuGamePlay::getCountDownTime() const {
  const int64_t elapsed = engine::WallClock::nowSeconds() - receiveTime;
  return clampToInt(static_cast<int64_t>(orgCountDownTime) - elapsed);
}

int TaiXiuGamePlay::getResultScore() const {
  int64_t score = 0;
  for (int value : gameResults) score += value;
  return clampToInt(score);
}

// A value outside 1 to 6 means no winner. The test for less than 3 also catches an empty list,
// whose sum is 0. Dice 4, 4, 2 make 10 and give XỈU; 4, 4, 3 make 11 and give TÀI.
TAI_XIU_PORT TaiXiuGamePlay::getWinPort() const {
  for (int value : gameResults) {
    if (value < 1 || value > 6) return TAI_XIU_PORT_NONE;
  }
  const int score = getResultScore();
  if (score < 3) return TAI_XIU_PORT_NONE;
  return score <= 10 ? TAI_XIU_PORT_XIU : TAI_XIU_PORT_TAI;
}

// Setting zero also clears the side, while another amount leaves the side as it was.
void TaiXiuGamePlay::setMyBettingValue(uint64_t value) {
  myBettingValue = value;
  if (value == 0) myBettingPort = TAI_XIU_PORT_NONE;
}

// The first bet fixes the side, and later amounts for the other side are ignored. The sum stops at
// the largest 64-bit value instead of wrapping round to a small bet.
void TaiXiuGamePlay::increaseMyBettingValue(int port, uint64_t amount) {
  if (!isTaiXiuSide(port)) return;
  if (myBettingPort == TAI_XIU_PORT_NONE) {
    myBettingPort = static_cast<TAI_XIU_PORT>(port);
    myBettingValue = amount;
  } else if (myBettingPort == port) {
    const uint64_t room = std::numeric_limits<uint64_t>::max() - myBettingValue;
    myBettingValue += amount < room ? amount : room;
  }
}

uint64_t TaiXiuGamePlay::getMyTotalBet(int port) const {
  return isTaiXiuSide(port) && port == myBettingPort ? myBettingValue : 0;
}

// Clears only what belongs to one round; history, counters, prices and timing stay. With the dice
// gone, getWinPort gives no side.
void TaiXiuGamePlay::resetGameInfo() {
  myBettingPort = TAI_XIU_PORT_NONE;
  myBettingValue = 0;
  gameResults.clear();
}

// Null when there are no prices. Among equal prices the first one wins, and the item returned
// still belongs to the record.
const PriceItem* TaiXiuGamePlay::getMinPrice() const {
  const PriceItem* lowest = nullptr;
  for (const PriceItem* item : listPrices) {
    if (lowest == nullptr || item->getPrice() < lowest->getPrice()) lowest = item;
  }
  return lowest;
}

int64_t TaiXiuGamePlay::getInGameMinRequireZubo(int32_t roomPrice) const {
  // Widened before multiplying, so a large room price cannot overflow 32 bits.
  return static_cast<int64_t>(roomPrice) * keepMoneyFactor;
}
