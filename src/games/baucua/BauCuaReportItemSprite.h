#pragma once
// A history square of the Bầu Cua board: the face's small picture and the count the server
// keeps for it.
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "games/baucua/BauCuaTypes.h"

namespace BauCua {

class BauCuaReportItemSprite : public engine::Sprite {
 public:
  static BauCuaReportItemSprite* create(BAU_CUA_ITEM face);
  const char* typeName() const override { return "BauCuaReportItemSprite"; }

  void updateHistoryCounter(int count);
  BAU_CUA_ITEM getBauCuaItem() const { return face; }
  engine::Label* getCountLabel() const { return countLabel; }

  BauCuaReportItemSprite() = default;

 private:
  BAU_CUA_ITEM face = BAU_CUA_GA;
  engine::Label* countLabel = nullptr;
};

}  // namespace BauCua
