/*
 * Fills a leaderboard and its entries from JSON by key, each key with its own fallback value, and
 * frees the entries along with the board.
 */
#include "model/LeaderBoard.h"

#include "core/JsonRead.h"

void LeaderBoardItem::Deserialize(Json::Value& in) {
  jsonread::Reader reader(in);
  reader.read("playerName", playerName, "");
  reader.read("avatarId", avatarId, 0);
  reader.read("level", level, 0);
  reader.read("amount", amount, "");
  reader.read("itemName", itemName, "");
  reader.read("time", time, "");
}

LeaderBoard::~LeaderBoard() {
  jsonread::deleteAll(listTopItems);
}

void LeaderBoard::Deserialize(Json::Value& in) {
  jsonread::Reader reader(in);
  // The fallback equals the field's starting value, so -1 means that no type is known.
  reader.read("leaderBoardType", leaderBoardType, -1);
  reader.readArray("listTopItems", listTopItems);
}
