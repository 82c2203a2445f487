#pragma once
// The board of a Bầu Cua room: the round's state and phase with their timers, the outcomes
// of the round, the dice, the history squares and every player's stakes (for a player who
// joins during a round). Refreshed only from the board JSON.
#include <cstdint>
#include <string>
#include <vector>

#include "core/IJsonSerializable.h"
#include "games/baucua/BetRecords.h"

namespace BauCua {

// One player's outcome of a round.
class PlayingInfo : public IJsonSerializable {
 public:
  PlayingInfo() = default;
  void Deserialize(Json::Value& in) override;

  uint64_t getPlayerId() const { return playerId; }
  // The amount won or lost as the server wrote it; a gain begins with "+".
  const std::string& getMoneyAdd() const { return moneyAdd; }
  int getRank() const { return rank; }
  int getExp() const { return exp; }  // experience gained
  bool isLevelUp() const { return levelUp; }
  bool isSpectator() const { return spectator; }

 private:
  uint64_t playerId = 0;
  std::string moneyAdd;
  int rank = -1;
  int exp = 0;
  bool levelUp = false;
  bool spectator = false;
};

class GamePlayLogic : public IJsonSerializable {
 public:
  // Three dice lie under the bowl.
  static constexpr int DICE_COUNT = 3;

  GamePlayLogic() = default;
  ~GamePlayLogic() override;

  // The board is read through reSynchronize and never written.
  void Serialize(Json::Value&) override {}
  void Deserialize(Json::Value&) override {}

  // Refreshes the board from the unpacked board text. False, with the board unchanged, when
  // the text is not a JSON object or a key holds a value of the wrong kind. The outcomes,
  // the dice and the history stay as they were when their key holds no array; the stakes
  // are always replaced (empty when the key holds no array).
  bool reSynchronize(const char* text);
  bool reSynchronize(const std::string& text);

  int getState() const { return state; }            // 0 between rounds, 1 while a round runs
  int getLogicState() const { return logicState; }  // the phase of the round
  int getCountDownTime() const { return countDownTime; }
  int getMaxTime() const { return maxTime; }
  uint32_t getGameId() const { return gameId; }
  bool isReconnect() const { return reconnect; }
  const std::vector<PlayingInfo*>& getListPlayingInfo() const { return listPlayingInfos; }
  // Per face, how many dice show it, as sent (the list may be shorter or longer than six).
  const std::vector<int>& getGameResults() const { return gameResults; }
  // Per face, the number its history square shows, as sent.
  const std::vector<int>& getGameHistory() const { return gameHistory; }
  const std::vector<BettingInfo*>& getBettingInfos() const { return listBettingInfos; }

  // How many dice show the face, bounded to what three dice can show: 0 for a face that is
  // not 0..5, for a face the results do not reach and for a negative count, at most 3.
  int getDiceCount(int face) const;

 private:
  int state = -1;
  int logicState = -1;
  int countDownTime = 0;
  int maxTime = 0;
  uint32_t gameId = 0;
  bool reconnect = false;
  std::vector<PlayingInfo*> listPlayingInfos;
  std::vector<int> gameResults;
  std::vector<int> gameHistory;
  std::vector<BettingInfo*> listBettingInfos;
};

}  // namespace BauCua
