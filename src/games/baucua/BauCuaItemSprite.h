#pragma once
// One betting square of the Bầu Cua board: the face's picture, the total staked on it and my
// own stake, and the chips lying on it, mine and the other players'. The chips are children
// of the room; the square only lists them (and keeps them alive while listed).
#include <cstdint>
#include <vector>

#include "engine/Label.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "framework/widgets/MoneySprite.h"
#include "games/baucua/BauCuaTypes.h"

namespace BauCua {

class BauCuaItemSprite : public engine::Sprite {
 public:
  using Chips = std::vector<engine::RefPtr<MoneySprite>>;
  // A face shows at most this many copies of one chip when a payout copies it.
  static constexpr int MAX_COPIES = 3;

  // room: the layer the win badge goes to.
  static BauCuaItemSprite* create(BAU_CUA_ITEM face, engine::Node* room);
  const char* typeName() const override { return "BauCuaItemSprite"; }

  BAU_CUA_ITEM getBauCuaItem() const { return face; }
  uint64_t getTotalOrderPrice() const { return totalStake; }
  uint64_t getMyOrderPrice() const { return myStake; }
  const Chips& getListMyMoneySprites() const { return myChips; }
  const Chips& getListOtherMoneySprites() const { return otherChips; }
  // My chips followed by the others'.
  Chips getListAllMoneySprites() const;
  // The others' chips of that player, in list order.
  Chips getListAnotherMoneySprites(unsigned long long playerId) const;
  // The prices of my chips, in list order.
  std::vector<int32_t> getMyChipPrices() const;

  void increaseMyOrderPrice(MoneySprite* chip);
  void increaseTotalOrderPrice(MoneySprite* chip);
  // My stake leaves the total; my list empties (the caller moves the sprites away).
  void resetMyOrderPrice();
  // Both stakes again from the chips listed.
  void updateMoneyPrice();
  void removeListOtherMoneySprite(const Chips& chips);
  void addMoneyToListMyMoneySprite(const Chips& chips);
  void addMoneyToListOtherMoneySprite(const Chips& chips);
  // n copies of each chip in order (n bounded by MAX_COPIES), not yet in the scene.
  Chips getCloneListMyMoneySprites(int n) const;
  Chips getCloneListOtherMoneySprites(int n) const;
  // A random landing point on the square, in world coordinates.
  engine::Vec2 getRandomMoneyWorldSpacePos() const;
  void setVisibleForMyPriceLabel(bool visible);

  // The win mark for a face that count dice show.
  void showWinEffect(int count);
  // A new round: no light, no badge, no stakes, no chips.
  void resetAllState();

  engine::Sprite* getLight() const { return light; }
  engine::Label* getTotalLabel() const { return totalLabel; }
  engine::Label* getMyPriceLabel() const { return myLabel; }
  engine::Sprite* getWinBadge() const { return badge; }

  BauCuaItemSprite() = default;

 private:
  void build(BAU_CUA_ITEM face, engine::Node* room);
  void writeLabels();
  static Chips clones(const Chips& chips, int n);

  BAU_CUA_ITEM face = BAU_CUA_GA;
  engine::Node* room = nullptr;
  uint64_t totalStake = 0;
  uint64_t myStake = 0;
  Chips myChips;
  Chips otherChips;
  engine::Sprite* light = nullptr;
  engine::Label* totalLabel = nullptr;
  engine::Label* myLabel = nullptr;
  engine::Sprite* badge = nullptr;  // a child of the room, made on the first double or triple
};

}  // namespace BauCua
