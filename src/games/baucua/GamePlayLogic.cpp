/*
 * Holds the round's state as the server last sent it and replaces it message by message. A message
 * is read into locals first and taken over only once all of it has been read without error, so a
 * refused one leaves the previous state whole. The outcome and betting records are owned through
 * raw pointers, so old ones are deleted before new ones are swapped in.
 */
#include "games/baucua/GamePlayLogic.h"

#include <algorithm>

#include "core/JsonRead.h"
#include "games/baucua/BauCuaTypes.h"
#include "games/baucua/RecordReading.h"

namespace BauCua {

void PlayingInfo::Deserialize(Json::Value& in) {
  jsonread::Reader reader(in);
  reader.read("playerId", playerId, 0);
  reader.read("moneyAdd", moneyAdd, "");
  reader.read("rank", rank, -1);
  reader.read("exp", exp, 0);
  reader.read("levelUp", levelUp, false);
  reader.read("isSpectator", spectator, false);
}

GamePlayLogic::~GamePlayLogic() {
  jsonread::deleteAll(listPlayingInfos);
  jsonread::deleteAll(listBettingInfos);
}

bool GamePlayLogic::reSynchronize(const char* text) {
  // The null test has to come first, since building a std::string from a null pointer is
  // undefined.
  return text != nullptr && reSynchronize(std::string(text));
}

bool GamePlayLogic::reSynchronize(const std::string& text) {
  Json::Value root;
  if (!jsonread::parse(text, root) || !root.isObject()) return false;

  int newState = -1, newLogicState = -1, newCountDown = 0, newMaxTime = 0;
  uint64_t newGameId = 0;
  bool newReconnect = false;
  std::vector<PlayingInfo*> newOutcomes;
  std::vector<int> newResults, newHistory;
  std::vector<BettingInfo*> newBettings;
  jsonread::Reader reader(root);
  reader.read("state", newState, -1);
  reader.read("logicState", newLogicState, -1);
  reader.read("countDownTime", newCountDown, 0);
  reader.read("maxTime", newMaxTime, 0);
  reader.read("gameId", newGameId, 0);
  reader.read("isReconnect", newReconnect, false);
  // This flag, not the size of the list read, decides below whether the old outcomes are replaced.
  const bool outcomesSent = holdsArray(reader, "listPlayingInfos");
  reader.readArray("listPlayingInfos", newOutcomes);
  const bool resultsSent = readIntArray(reader, "gameResults", newResults);
  const bool historySent = readIntArray(reader, "gameHistory", newHistory);
  reader.readArray("listBettingInfos", newBettings);
  if (!reader.ok()) {
    // No member has taken these records over yet, so they would leak on this return.
    jsonread::deleteAll(newOutcomes);
    jsonread::deleteAll(newBettings);
    return false;
  }

  state = newState;
  logicState = newLogicState;
  countDownTime = newCountDown;
  maxTime = newMaxTime;
  gameId = static_cast<uint32_t>(newGameId);
  reconnect = newReconnect;
  if (outcomesSent) {
    jsonread::deleteAll(listPlayingInfos);
    listPlayingInfos.swap(newOutcomes);
  }
  if (resultsSent) gameResults.swap(newResults);
  if (historySent) gameHistory.swap(newHistory);
  // No flag guards this list: bettings of an earlier message never outlive an accepted one.
  jsonread::deleteAll(listBettingInfos);
  listBettingInfos.swap(newBettings);
  return true;
}

int GamePlayLogic::getDiceCount(int face) const {
  // Results shorter than six entries, as before the first result, count as 0 for the faces they
  // lack.
  if (!isBauCuaItem(face) || static_cast<size_t>(face) >= gameResults.size()) return 0;
  // Clamps the server's number into 0..DICE_COUNT, so -1 gives 0.
  return std::min(std::max(gameResults[static_cast<size_t>(face)], 0), DICE_COUNT);
}

}  // namespace BauCua
