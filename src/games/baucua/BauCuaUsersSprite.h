#pragma once
// The counter of the players in a Bầu Cua room, "joined/seats". It stands for every player
// without a board seat: their chips fly from and to it, and their emotions and chat show
// nothing.
#include <string>

#include "engine/Label.h"
#include "engine/Sprite.h"

namespace BauCua {

class BauCuaUsersSprite : public engine::Sprite {
 public:
  static BauCuaUsersSprite* create();
  const char* typeName() const override { return "BauCuaUsersSprite"; }

  void updateMaxPlayer(int seats);
  void updatePlayerCounter(int joined);
  void showEmotion(int) {}
  void showChatMessage(const std::string&) {}

  engine::Label* getCountLabel() const { return countLabel; }

  BauCuaUsersSprite() = default;

 private:
  void writeLabel();

  int joined = 0;
  int seats = 0;
  engine::Label* countLabel = nullptr;
};

}  // namespace BauCua
