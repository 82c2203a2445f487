/*
 * Reads one lobby game and owns its two room tabs; a tab left null is fine for the destructor's
 * delete.
 */
#include "model/GameItem.h"

#include "core/JsonRead.h"

GameItem::~GameItem() {
  delete basicTab;
  delete vipTab;
}

void GameItem::Deserialize(Json::Value& in) {
  jsonread::Reader reader(in);
  reader.read("gameType", gameType, -1);
  reader.read("status", status, -1);
  reader.read("imageName", imageName, "");
  reader.read("gameName", gameName, "");
  reader.readChild("basicTab", basicTab);
  reader.readChild("vipTab", vipTab);
}
