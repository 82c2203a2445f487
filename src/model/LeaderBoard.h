/*
 * Holds a leaderboard as a type number and a list of heap-allocated entries, which the board owns
 * and deletes. Deserialize fills the board and its entries, and the getters then only read.
 */
#pragma once
// A leaderboard and its entries in rank order.
#include <string>
#include <vector>

#include "core/IJsonSerializable.h"

class LeaderBoardItem : public IJsonSerializable {
 public:
  LeaderBoardItem() = default;
  void Deserialize(Json::Value& in) override;

  const std::string& getPlayerName() const { return playerName; }
  int getAvatarId() const { return avatarId; }
  int getLevel() const { return level; }
  const std::string& getAmount() const { return amount; }  // formatted by the server
  const std::string& getItemName() const { return itemName; }
  const std::string& getTime() const { return time; }

 private:
  std::string playerName;
  int avatarId = 0;
  int level = 0;
  std::string amount;
  std::string itemName;
  std::string time;
};

class LeaderBoard : public IJsonSerializable {
 public:
  LeaderBoard() = default;
  ~LeaderBoard() override;
  void Deserialize(Json::Value& in) override;

  int getLeaderBoardType() const { return leaderBoardType; }
  // Returns a copy of the vector but not of the entries: the pointers still belong to the board
  // and dangle once it is destroyed.
  std::vector<LeaderBoardItem*> getListItems() const { return listTopItems; }

 private:
  int leaderBoardType = -1;
  std::vector<LeaderBoardItem*> listTopItems;
};
