#pragma once
// Sendings ("gửi"): cards added to a phỏm that lies on the table. The room reads them from a
// seat's "cardActionData" after a sending and sends the suggested ones with card action 8.
// A sending owns copies of its cards, made from their ids, so a suggestion stays valid when a
// private-card event replaces the hand it was found in.
#include <cstdint>
#include <string>
#include <vector>

#include "core/IJsonSerializable.h"
#include "games/cards/CardList.h"

namespace TaLa {

using cards::CardList;

class AppendInfo : public IJsonSerializable {
 public:
  // An empty sending (ids -1), to be read.
  AppendInfo() = default;
  // A sending of these cards (copied by id) to phỏm rowIndex of playerId, joining at posIndex.
  AppendInfo(const CardList& cards, int32_t playerId, int rowIndex, int posIndex);
  ~AppendInfo() override;
  AppendInfo(const AppendInfo&) = delete;
  AppendInfo& operator=(const AppendInfo&) = delete;

  // {"listCards": [ids], "playerId", "rowIndex", "posIndex"}.
  void Serialize(Json::Value& out) override;
  void Deserialize(Json::Value& in) override { read(in); }
  // False, with the sending unchanged, when a key holds the wrong kind of value or a card id
  // is not a card of the deck.
  bool read(Json::Value& in);

  const CardList& getListCards() const { return listCards; }
  int32_t getPlayerId() const { return playerId; }
  int getRowIndex() const { return rowIndex; }
  // 0 in front of the phỏm's first card, 1 into a same-number phỏm, the phỏm's card count
  // after its last card.
  int getPosIndex() const { return posIndex; }
  int getTotalScore() const;

 private:
  CardList listCards;
  int32_t playerId = -1;
  int rowIndex = -1;
  int posIndex = -1;
};

// The sendings of one move, in order; owns them.
class AppendCardSet {
 public:
  AppendCardSet() = default;
  ~AppendCardSet();
  AppendCardSet(const AppendCardSet&) = delete;
  AppendCardSet& operator=(const AppendCardSet&) = delete;

  // Takes the sendings over, in order.
  void addAppendInfo(const std::vector<AppendInfo*>& infos);
  const std::vector<AppendInfo*>& getListAppendInfo() const { return sendings; }
  int getTotalCardScore() const;
  // Every card of every sending, in order.
  CardList getListOnBoardCards() const;
  // The parameters of the send command: {"cardAction": 8, "listAppendInfos": [sendings]}.
  std::string getJsonData() const;
  // Reads a seat's "cardActionData" text {"listAppendInfos": [sendings]}, replacing the
  // sendings. False, with nothing changed, when the text is not a JSON object, a key holds
  // the wrong kind of value or a card id is not a card of the deck.
  bool readActionData(const std::string& text);

 private:
  std::vector<AppendInfo*> sendings;
};

}  // namespace TaLa
