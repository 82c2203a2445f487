// The end of a Bầu Cua round: the plate shaken with the bowl on it, the bowl lifted off the
// dice, the banker collecting the stakes of the faces that did not come up and paying those
// that did, the players collecting their chips, and the results on the seats.
#include <vector>

#include "core/GameUtils.h"
#include "engine/Actions.h"
#include "framework/widgets/DiceBowl.h"
#include "games/baucua/BauCuaRoomScene.h"
#include "games/baucua/CommonConstant.h"
#include "model/PlayerInfo.h"
#include "model/PlayerManager.h"
#include "model/PublicUserProfile.h"

namespace BauCua {

namespace {
// The keys of the four delayed payout steps. Scheduling and stopPayout must use the same ones, or
// a step could no longer be cancelled.
const char* const kCollectKey = "playZuboGetLooseMoney";
const char* const kPayKey = "playZuboPaidForWinPort";
const char* const kPlayersKey = "checkForPayWinMoneyForPlayer";
const char* const kResultsKey = "showFinalResultForPlayer";
// Marks the face picture on a die, so the next round can find it and take it off.
const int kFaceChildTag = 1;

// The durations of the eight down-and-up pairs of the shake.
const float kShakePairs[8][2] = {{0.28f, 0.26f}, {0.24f, 0.22f}, {0.20f, 0.18f}, {0.16f, 0.14f},
                                 {0.12f, 0.10f}, {0.08f, 0.06f}, {0.08f, 0.10f}, {0.12f, 0.14f}};
}  // namespace

engine::Vec2 BauCuaRoomScene::boardCentre() const {
  return board->getPosition();
}

// The bowl is a child of the plate but runs actions of its own, so both nodes have to be asked.
bool BauCuaRoomScene::isBowlAnimating() const {
  return plate->getNumberOfRunningActions() > 0 || bowl->getNumberOfRunningActions() > 0;
}

// Actions are stopped before the positions are set, since a move still running would overwrite
// them on its next step. The bowl's position is in the plate's own coordinates, so it sits in the
// middle wherever the plate is.
void BauCuaRoomScene::resetPlateAndBowlState() {
  plate->stopAllActions();
  plate->setPosition(plateRestPosition);
  plate->setScale(plateRestScale);
  bowl->stopAllActions();
  const engine::Size size = plate->getContentSize();
  bowl->setPosition(size.width / 2, size.height / 2);
  bowl->setOpacity(255);
}

void BauCuaRoomScene::stopPayout() {
  unschedule(kCollectKey);
  unschedule(kPayKey);
  unschedule(kPlayersKey);
  unschedule(kResultsKey);
}

void BauCuaRoomScene::playShakeBowlEffect() {
  resetPlateAndBowlState();
  // Measured after the reset, so the swing comes from the plate at its resting scale and not from
  // one caught in mid-animation. A box 100 high gives 80 above and 80 below the centre.
  const float a = 0.8f * plate->getBoundingBox().size.height;
  const engine::Vec2 centre = boardCentre();
  const engine::Vec2 up = centre + engine::Vec2(0, a), down = centre - engine::Vec2(0, a);
  std::vector<engine::FiniteTimeAction*> steps = {
      engine::Spawn::create(engine::MoveTo::create(0.5f, centre), engine::ScaleTo::create(0.5f, 0.5f)),
      engine::DelayTime::create(0.3f),
      engine::CallFunc::create([] { GameUtils::playSoundEffect(SFX_SHAKE_BOWL); }),
      engine::MoveTo::create(0.15f, up)};
  // The swings quicken from 0.54 s for the first pair to 0.14 s for the sixth, then slow to 0.26
  // s. The pairs take 2.48 s together, and with the steps before and after them the whole sequence
  // lasts 4.38 s.
  for (const auto& pair : kShakePairs) {
    steps.push_back(engine::MoveTo::create(pair[0], down));
    steps.push_back(engine::MoveTo::create(pair[1], up));
  }
  steps.push_back(engine::MoveTo::create(0.15f, centre));
  steps.push_back(engine::DelayTime::create(0.3f));
  steps.push_back(engine::Spawn::create(engine::MoveTo::create(0.5f, plateRestPosition),
                                        engine::ScaleTo::create(0.5f, plateRestScale)));
  plate->runAction(engine::Sequence::create(steps));
}

// Dresses the dice while the bowl still covers them, then starts two animations side by side. The
// plate's sequence takes 3.1 s and leads on to the results; the bowl's lift leads only to the
// glow.
void BauCuaRoomScene::playOpenBowlEffect() {
  resetPlateAndBowlState();
  // The dice show the faces that came up, as many dice per face as its count.
  size_t die = 0;
  for (int face = 0; face < BAU_CUA_ITEM_COUNT && die < dice.size(); ++face) {
    // The die index runs on across the faces. With a count of 2 for face 0 and 1 for face 4, dice
    // 0 and 1 show face 0 and die 2 shows face 4. Both loops stop when the dice run out.
    for (int k = 0; k < gamePlayLogic->getDiceCount(face) && die < dice.size(); ++k, ++die) {
      engine::Sprite* target = dice[die];
      // Last round's picture goes first. If the new one cannot be created, the die stays blank and
      // the loop still moves on to the next die.
      target->removeChildByTag(kFaceChildTag);
      engine::Sprite* picture =
          engine::Sprite::createWithSpriteFrameName(CommonConstant::listBauCuaItemName[face]);
      if (!picture) continue;
      const engine::Size size = target->getContentSize();
      picture->setPosition(size.width / 2, size.height / 2);
      picture->setScale(0.65f);
      target->addChild(picture, 1, kFaceChildTag);
    }
  }
  plate->runAction(engine::Sequence::create(
      engine::Spawn::create(engine::MoveTo::create(0.5f, boardCentre()), engine::ScaleTo::create(0.5f, 0.5f)),
      engine::DelayTime::create(1.f), engine::ScaleTo::create(0.3f, 1.f), engine::DelayTime::create(1.f),
      engine::Spawn::create(engine::MoveTo::create(0.3f, plateRestPosition),
                            engine::ScaleTo::create(0.3f, plateRestScale)),
      engine::CallFunc::create([this] { playShowResultEffect(); })));
  DiceBowl::lift(bowl, [this] { playShowSpreadEffect(); });
}

void BauCuaRoomScene::playShowSpreadEffect() {
  DiceBowl::spreadGlow(glow, [this] { finishShowSpreadEffect(); });
}

void BauCuaRoomScene::finishShowSpreadEffect() {
  DiceBowl::hideGlow(glow);
}

void BauCuaRoomScene::showWinMarks() {
  for (int face = 0; face < BAU_CUA_ITEM_COUNT; ++face) {
    const int count = gamePlayLogic->getDiceCount(face);
    if (count > 0) listBauCuaItems[static_cast<size_t>(face)]->showWinEffect(count);
  }
}

void BauCuaRoomScene::playShowResultEffect() {
  GameUtils::playSoundEffect(SFX_SHOW_RESULT);
  showWinMarks();
  bool lost = false, won = false;
  for (int face = 0; face < BAU_CUA_ITEM_COUNT; ++face) {
    // Faces without stakes count neither as lost nor as won, so an empty board goes through no
    // collecting or paying.
    if (listBauCuaItems[static_cast<size_t>(face)]->getTotalOrderPrice() == 0) continue;
    if (gamePlayLogic->getDiceCount(face) > 0)
      won = true;
    else
      lost = true;
  }
  // Drops steps left from an earlier call, so two payouts cannot run into each other.
  stopPayout();
  // Holds the time of the last step planned so far. With lost and won faces, collecting comes at 1
  // s, paying at 2 s, the players' chips and the results at 3 s. With only won faces these are 1 s
  // for paying and 2 s for the rest; with only lost ones the results come at 1 s, and with no
  // stakes at once.
  float t = 0;
  if (lost) {
    scheduleOnce([this](float) { playZuboGetLooseMoney(); }, 1.f, kCollectKey);
    t = 1;
  }
  if (won) {
    scheduleOnce([this](float) { playZuboPaidForWinPort(); }, t + 1, kPayKey);
    scheduleOnce([this](float) { checkForPayWinMoneyForPlayer(); }, t + 2, kPlayersKey);
    t += 2;
  }
  if (t > 0)
    scheduleOnce([this](float) { showFinalResultForPlayer(); }, t, kResultsKey);
  else
    showFinalResultForPlayer();
}

void BauCuaRoomScene::playZuboGetLooseMoney() {
  GameUtils::playSoundEffect(SFX_BET_ORDER);
  const engine::Vec2 banker = worldOf(bankerSeat);
  for (int face = 0; face < BAU_CUA_ITEM_COUNT; ++face) {
    BauCuaItemSprite* square = listBauCuaItems[static_cast<size_t>(face)];
    if (gamePlayLogic->getDiceCount(face) > 0 || square->getTotalOrderPrice() == 0) continue;
    // The chips are copied out before the square's lists are emptied, because the flight to the
    // banker below still needs them.
    const BauCuaItemSprite::Chips chips = square->getListAllMoneySprites();
    square->removeListOtherMoneySprite(square->getListOtherMoneySprites());
    square->resetMyOrderPrice();
    square->updateMoneyPrice();
    moveMoneySpriteToPosAndRemove(chips, banker);
  }
}

void BauCuaRoomScene::playZuboPaidForWinPort() {
  GameUtils::playSoundEffect(SFX_BET_ORDER);
  const engine::Vec2 banker = worldOf(bankerSeat);
  for (int face = 0; face < BAU_CUA_ITEM_COUNT; ++face) {
    BauCuaItemSprite* square = listBauCuaItems[static_cast<size_t>(face)];
    const int n = gamePlayLogic->getDiceCount(face);
    if (n <= 0 || square->getTotalOrderPrice() == 0) continue;
    // The payout is cloned from the chips already lying there and joins the same lists, so the
    // next step picks up stake and winnings together. Both sets of clones are made before either
    // is added.
    const BauCuaItemSprite::Chips mine = square->getCloneListMyMoneySprites(n);
    const BauCuaItemSprite::Chips others = square->getCloneListOtherMoneySprites(n);
    square->addMoneyToListMyMoneySprite(mine);
    square->addMoneyToListOtherMoneySprite(others);
    for (const auto* list : {&mine, &others})
      for (const auto& chip : *list) flyChipTo(chip.get(), banker, square, 0.3f);
  }
}

// Clears the winning faces in three passes: my chips to my seat, those of seated players to
// theirs, and whatever remains to the players' counter. The order matters, as the last pass takes
// everything the seats did not claim. Only chips move here; no balance is booked.
void BauCuaRoomScene::checkForPayWinMoneyForPlayer() {
  GameUtils::playSoundEffect(SFX_BET_ORDER);
  if (!iAmBanker()) {
    const engine::Vec2 seat = worldOf(mySeat);
    for (int face = 0; face < BAU_CUA_ITEM_COUNT; ++face) {
      BauCuaItemSprite* square = listBauCuaItems[static_cast<size_t>(face)];
      if (gamePlayLogic->getDiceCount(face) <= 0) continue;
      moveMoneySpriteToPosAndRemove(square->getListMyMoneySprites(), seat);
      square->resetMyOrderPrice();
    }
  }
  for (PlayerInfoSprite* seat : listBoardSeats) {
    // Hidden and empty seats are skipped. The test for a negative id also protects the unsigned
    // cast further down.
    if (!seat->isVisible() || seat->getShownPlayerId() < 0 || !seat->getPlayerInfo()) continue;
    const engine::Vec2 to = worldOf(seat);
    for (int face = 0; face < BAU_CUA_ITEM_COUNT; ++face) {
      BauCuaItemSprite* square = listBauCuaItems[static_cast<size_t>(face)];
      if (gamePlayLogic->getDiceCount(face) <= 0) continue;
      const BauCuaItemSprite::Chips theirs =
          square->getListAnotherMoneySprites(static_cast<uint64_t>(seat->getShownPlayerId()));
      // Taken off the square before they fly, so the final pass does not find them again and send
      // them to the counter.
      square->removeListOtherMoneySprite(theirs);
      moveMoneySpriteToPosAndRemove(theirs, to);
    }
  }
  const engine::Vec2 counter = worldOf(usersCounter);
  for (int face = 0; face < BAU_CUA_ITEM_COUNT; ++face) {
    BauCuaItemSprite* square = listBauCuaItems[static_cast<size_t>(face)];
    if (gamePlayLogic->getDiceCount(face) <= 0) continue;
    const BauCuaItemSprite::Chips rest = square->getListOtherMoneySprites();
    square->removeListOtherMoneySprite(rest);
    moveMoneySpriteToPosAndRemove(rest, counter);
  }
}

void BauCuaRoomScene::showFinalResultForPlayer() {
  const int64_t me = myPlayerId();
  for (const PlayingInfo* outcome : gamePlayLogic->getListPlayingInfo()) {
    PlayerInfoSprite* seat = findSeat(outcome->getPlayerId());
    // A player without a seat on screen gets no result display.
    if (!seat) continue;
    // The id is tested for being positive before the cast, so a missing id cannot match a player
    // by wrapping round.
    const bool mine = me > 0 && outcome->getPlayerId() == static_cast<uint64_t>(me);
    seat->showGameResult(outcome, mine);
    if (!mine) continue;
    PlayerInfo* record = myRecord();
    PublicUserProfile* profile = getPublicUserProfile();
    // Overwrites both balances in my profile with the totals of the room's record, instead of
    // adding a win to the sums booked while betting.
    if (record && record->getUserProfile() && profile) {
      profile->setCurrentMoney(MONEY_TYPE_ZUBO, record->getUserProfile()->getTotalZubo());
      profile->setCurrentMoney(MONEY_TYPE_CHIP, record->getUserProfile()->getTotalChip());
    }
    updateMyMoneyForTaiXiuGame();
  }
}

}  // namespace BauCua
