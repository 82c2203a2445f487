// The Tài Xỉu table's plate and bowl: the shake, the reveal of the dice, the payout of my
// chips, the final picture of a result phase joined late, and the history bar.
#include <algorithm>

#include "core/GameUtils.h"
#include "core/GlobalConstant.h"
#include "core/StringUtils.h"
#include "engine/Actions.h"
#include "framework/widgets/DiceBowl.h"
#include "framework/widgets/MoneySprite.h"
#include "games/taixiu/TaiXiuGameLayer.h"
#include "games/taixiu/TaiXiuGamePlay.h"
#include "games/taixiu/TaiXiuNodes.h"
#include "games/taixiu/TaiXiuPlayerInfoSprite.h"

namespace {

constexpr int kDiceCount = 3;
// Both tags are 1 without clashing: this one marks a child node of a die's place, while kTagBounce
// marks an action on a history dot.
constexpr int kTagDie = 1;
constexpr int kTagBounce = 1;
// Where the dice lie on the plate, as fractions of its size: dice 1, 2, 3.
const engine::Vec2 kDicePlaces[kDiceCount] = {{0.32f, 0.44f}, {0.5f, 0.7f}, {0.68f, 0.44f}};
// The shake: after the first rise, eight pairs of moves down and up; each move 0.02 s
// shorter than the one before for six pairs, then 0.02 s longer. 2.63 s in all.
const float kShakeMoves[16] = {0.28f, 0.26f, 0.24f, 0.22f, 0.20f, 0.18f, 0.16f, 0.14f,
                               0.12f, 0.10f, 0.08f, 0.06f, 0.08f, 0.10f, 0.12f, 0.14f};
constexpr float kShakeRise = 0.15f;
// The payout steps are scheduled under these keys, and resetPlateAndBowlState unschedules by the
// same keys. A step added under a new key has to join the list there, or it would still fire after
// a new game has begun.
const char* const kPayWinKey = "playZuboPaidForWinPort";
const char* const kCollectKey = "checkForPayWinMoneyForPlayer";
const char* const kLoseKey = "playZuboGetLooseMoney";
const char* const kFinalKey = "showFinalResultForPlayer";

}  // namespace

// Builds the plate once, laying out its children in its unscaled content size. It needs taiHalf in
// place, because the plate's rest position is read from it. The child orders 1, 2 and 3 draw the
// score, then the glow, then the bowl above the dice, so the bowl covers what showDice puts down.
void TaiXiuGameLayer::createPlateGUI() {
  plate = taixiu::spriteOrEmpty("dia_do.png");
  const engine::Size size = plate->getContentSize();
  for (int i = 0; i < kDiceCount; ++i) {
    dicePlaces[i] = taixiu::spriteOrEmpty("xuc_xac.png");
    dicePlaces[i]->setPosition(kDicePlaces[i].x * size.width, kDicePlaces[i].y * size.height);
    plate->addChild(dicePlaces[i]);
  }
  scorePlate = taixiu::spriteOrEmpty("taixiu_ketqua.png");
  scorePlate->setPosition(0.85f * size.width, 0.9f * size.height);
  // The plate itself rests at 0.3 of the content scale, so a child scale of 3 draws the score at 3
  // x 0.3 = 0.9 of it.
  scorePlate->setScale(3.f);
  scorePlate->setVisible(false);
  plate->addChild(scorePlate, 1);
  const engine::Size score = scorePlate->getContentSize();
  scoreLabel = engine::Label::createWithTTF("3", "UTM FacebookR K&T.ttf", 42);
  scoreLabel->setPosition(0.5f * score.width, 0.6f * score.height);
  scorePlate->addChild(scoreLabel);

  spread = taixiu::spriteOrEmpty("appear_result.png");
  spread->setPosition(size.width / 2, size.height / 2);
  spread->setVisible(false);
  spread->setScale(0.f);
  plate->addChild(spread, 2);
  bowl = taixiu::spriteOrEmpty("bat.png");
  bowl->setPosition(size.width / 2, size.height / 2);
  plate->addChild(bowl, 3);

  plateRestScale = 0.3f * GlobalConstant::ABSOLUTE_CONTENT_SCALE;
  plate->setScale(plateRestScale);
  plateRestPosition = taiHalf->getPosition();  // on the seam, at the halves' height
  plate->setPosition(plateRestPosition);
  addChild(plate, Z_PLATE);
}

// The check comes before the array access, so a port that is no side, such as TAI_XIU_PORT_NONE,
// gives null and never an index into lights.
engine::Sprite* TaiXiuGameLayer::getSideLight(int side) const {
  return isTaiXiuSide(side) ? lights[side] : nullptr;
}

// Common starting point of the shake, the opening and the late-joined picture: it stops whatever
// still runs and puts plate, bowl, glow and lights back to rest. The dice stay as they are;
// showDice replaces them. When it is reached from the end of the shake, the plate's sequence it
// stops has no step left to lose.
void TaiXiuGameLayer::resetPlateAndBowlState() {
  plate->stopAllActions();
  plate->setPosition(plateRestPosition);
  plate->setScale(plateRestScale);
  const engine::Size size = plate->getContentSize();
  bowl->stopAllActions();
  bowl->setPosition(size.width / 2, size.height / 2);
  // onlyShowFinalResult hides the bowl through its opacity alone, so without this line the next
  // shake would run with an uncovered plate.
  bowl->setOpacity(255);
  scorePlate->setVisible(false);
  // A reveal cut short leaves no spread behind either.
  spread->stopAllActions();
  finishShowSpreadEffect();
  for (engine::Sprite* light : lights) {
    light->stopAllActions();
    light->setVisible(false);
  }
  // Nor a payout still to come (a new game or a new reveal cuts it short).
  for (const char* step : {kPayWinKey, kCollectKey, kLoseKey, kFinalKey}) unschedule(step);
}

void TaiXiuGameLayer::playShakeBowlSoundEffect() {
  GameUtils::playSoundEffect(SFX_SHAKE_BOWL);
}

void TaiXiuGameLayer::playShakeBowlEffect() {
  resetPlateAndBowlState();
  playShakeBowlSoundEffect();
  // Half the plate's height on screen is the reach of the shake. It is measured after the reset,
  // since a plate caught in the middle of its zoom would give a larger box and a wilder shake.
  const float h = plate->getBoundingBox().size.height / 2;
  const engine::Vec2 up = plateRestPosition + engine::Vec2(0, h);
  const engine::Vec2 down = plateRestPosition - engine::Vec2(0, h);
  std::vector<engine::FiniteTimeAction*> moves{engine::MoveTo::create(kShakeRise, up)};
  for (int i = 0; i < 16; ++i)
    moves.push_back(engine::MoveTo::create(kShakeMoves[i], i % 2 == 0 ? down : up));
  // The sixteenth move ends at `up`, not at rest. The reset at the start of playOpenBowlEffect is
  // what brings the plate back to its place.
  moves.push_back(engine::CallFunc::create([this] { playOpenBowlEffect(); }));
  plate->runAction(engine::Sequence::create(moves));
}

// The first three dice of the record on their places and their sum on the score plate. A
// value outside 1 to 6 shows no die; a place without a value is emptied.
void TaiXiuGameLayer::showDice() {
  const TaiXiuGamePlay* shown = getGamePlay();
  const std::vector<int> none;
  const std::vector<int>& values = shown ? shown->getGameResults() : none;
  for (int i = 0; i < kDiceCount; ++i) {
    // The old die goes before the value is checked, so each `continue` below leaves the place
    // empty instead of showing the last game's die.
    dicePlaces[i]->removeChildByTag(kTagDie);
    if (static_cast<size_t>(i) >= values.size() || values[static_cast<size_t>(i)] < 1 ||
        values[static_cast<size_t>(i)] > 6)
      continue;
    engine::Sprite* die =
        engine::Sprite::createWithSpriteFrameName(format("xucxac_%i.png", values[static_cast<size_t>(i)]));
    if (!die) continue;
    const engine::Size place = dicePlaces[i]->getContentSize();
    die->setPosition(place.width / 2, place.height / 2);
    dicePlaces[i]->addChild(die, 0, kTagDie);
  }
  // The text is set even while the score plate is hidden; playShowResultEffect or
  // onlyShowFinalResult makes it visible later.
  scoreLabel->setString(format("%i", shown ? shown->getResultScore() : 0));
}

// Two animations start together here. The plate waits 1 s, grows for 0.3 s, holds for 1 s and
// shrinks for 0.3 s, so the result is announced after 2.6 s. The bowl's lift leads to the glow on
// its own, and the result does not wait for either. The dice are placed first, while the bowl
// still covers them.
void TaiXiuGameLayer::playOpenBowlEffect() {
  resetPlateAndBowlState();
  showDice();
  plate->runAction(
      engine::Sequence::create(engine::DelayTime::create(1.f), engine::ScaleTo::create(0.3f, 1.f),
                               engine::DelayTime::create(1.f), engine::ScaleTo::create(0.3f, plateRestScale),
                               engine::CallFunc::create([this] { playShowResultEffect(); })));
  DiceBowl::lift(bowl, [this] { playShowSpreadEffect(); });
}

void TaiXiuGameLayer::playShowSpreadEffect() {
  DiceBowl::spreadGlow(spread, [this] { finishShowSpreadEffect(); });
}

void TaiXiuGameLayer::finishShowSpreadEffect() {
  DiceBowl::hideGlow(spread);
}

void TaiXiuGameLayer::showWinningLight() {
  const TaiXiuGamePlay* shown = getGamePlay();
  engine::Sprite* light = shown ? getSideLight(shown->getWinPort()) : nullptr;
  if (!light) return;  // no dice, no winning side
  // Stopping the old rotation first keeps two endless turns from adding up on one light. The new
  // one makes a full turn in 5 s and lasts until resetPlateAndBowlState stops it.
  light->stopAllActions();
  light->setVisible(true);
  light->runAction(engine::RepeatForever::create(engine::RotateBy::create(5.f, 360.f)));
}

void TaiXiuGameLayer::playShowResultEffect() {
  GameUtils::playSoundEffect(SFX_SHOW_RESULT);
  scorePlate->setVisible(true);
  showWinningLight();
  const TaiXiuGamePlay* shown = getGamePlay();
  if (shown == nullptr || shown->getMyBettingPort() == TAI_XIU_PORT_NONE || shown->getMyBettingValue() == 0)
    return;
  if (shown->getMyBettingPort() == shown->getWinPort()) {
    scheduleOnce([this](float dt) { playZuboPaidForWinPort(dt); }, 1.f, kPayWinKey);
    scheduleOnce([this](float dt) { checkForPayWinMoneyForPlayer(dt); }, 2.f, kCollectKey);
    scheduleOnce([this](float dt) { showFinalResultForPlayer(dt); }, 2.f, kFinalKey);
  } else {
    scheduleOnce([this](float dt) { playZuboGetLooseMoney(dt); }, 1.f, kLoseKey);
    scheduleOnce([this](float dt) { showFinalResultForPlayer(dt); }, 1.f, kFinalKey);
  }
}

void TaiXiuGameLayer::playZuboPaidForWinPort(float) {
  GameUtils::playSoundEffect(SFX_BET_ORDER);
  const TaiXiuGamePlay* shown = getGamePlay();
  const int side = shown ? shown->getWinPort() : TAI_XIU_PORT_NONE;
  if (!isTaiXiuSide(side)) return;
  // The dealer pays one chip for each of mine.
  const std::vector<engine::RefPtr<MoneySprite>> mine = myChips;
  // The loop walks a copy taken beforehand, so it visits just the chips that lay there at the
  // start, whatever addChipNode does to myChips. The limit inside reads the live list and stops
  // the payout at twice kMaxChipsShown.
  for (const auto& chip : mine) {
    if (myChips.size() >= 2 * kMaxChipsShown) break;
    MoneySprite* clone = chip->createClone();
    if (!clone) continue;
    clone->setTag(chip->getTag());
    addChipNode(clone, side, getDealerPosition(), true);
    // Gives up this method's own reference to the clone. It has to follow addChipNode, because
    // releasing earlier could destroy the chip before anything else holds it.
    clone->release();
  }
}

void TaiXiuGameLayer::checkForPayWinMoneyForPlayer(float) {
  GameUtils::playSoundEffect(SFX_BET_ORDER);
  sendMyChipsTo(avatarWorldPosition(), 0.2f);
}

void TaiXiuGameLayer::playZuboGetLooseMoney(float) {
  GameUtils::playSoundEffect(SFX_BET_ORDER);
  sendMyChipsTo(getDealerPosition(), 0.2f);
}

void TaiXiuGameLayer::showFinalResultForPlayer(float) {
  playerInfo->updateMoneyInfo();
}

// Reaches the end picture without shake, lift or payout steps. The reset must come first: run
// later, it would hide the score and the light again and make the bowl opaque.
void TaiXiuGameLayer::onlyShowFinalResult() {
  GameUtils::playSoundEffect(SFX_SHOW_RESULT);
  resetPlateAndBowlState();
  showDice();
  scorePlate->setVisible(true);
  bowl->setOpacity(0);
  showWinningLight();
}

void TaiXiuGameLayer::createBulletBar() {
  historyBar = taixiu::spriteOrEmpty("taixiu_show_result.png");
  const engine::Size bar = historyBar->getContentSize();
  for (int i = 0; i < kHistoryDots; ++i) {
    engine::Sprite* dot = taixiu::spriteOrEmpty("taixiu_node_red.png");
    const float w = dot->getContentSize().width;
    // Neighbouring dots overlap by 2: with a dot 20 wide the centres lie at 25, 43 and 61.
    dot->setPosition(w / 2 + 15 + static_cast<float>(i) * (w - 2), bar.height / 2);
    dot->setVisible(false);
    historyBar->addChild(dot);
    historyDots[i] = dot;
  }
  // The scale is set before the position, because the bar's scaled box decides how far below the
  // table it hangs.
  historyBar->setScale(GlobalConstant::ABSOLUTE_CONTENT_SCALE);
  // Just under the table, centred on the seam.
  const float tableBottom = taiHalf->getBoundingBox().getMinY();
  historyBar->setPosition(taiHalf->getPositionX(),
                          tableBottom - historyBar->getBoundingBox().size.height / 2);
  addChild(historyBar);
  updateBulletBarState();
}

void TaiXiuGameLayer::updateBulletBarState() {
  const TaiXiuGamePlay* shown = getGamePlay();
  const std::vector<int> none;
  const std::vector<int>& history = shown ? shown->getGameHistory() : none;
  // A history longer than the bar shows its newest games.
  const size_t first = history.size() > static_cast<size_t>(kHistoryDots) ? history.size() - kHistoryDots : 0;
  const float restY = historyBar->getContentSize().height / 2;
  int newest = -1;
  for (int i = 0; i < kHistoryDots; ++i) {
    engine::Sprite* dot = historyDots[i];
    const size_t entry = first + static_cast<size_t>(i);
    const bool shownDot = entry < history.size() && history[entry] >= 0;
    dot->setVisible(shownDot);
    if (!shownDot) continue;
    dot->setSpriteFrame(history[entry] != 0 ? "taixiu_node_red.png" : "taixiu_node_white.png");
    newest = i;
  }
  for (int i = 0; i < kHistoryDots; ++i) {
    if (i == newest) continue;
    historyDots[i]->stopActionByTag(kTagBounce);
    historyDots[i]->setPositionY(restY);
  }
  // A dot that already bounces is left alone, so repeated updates do not make it jump back to the
  // start of its movement.
  if (newest < 0 || historyDots[newest]->getActionByTag(kTagBounce) != nullptr) return;
  engine::Sprite* dot = historyDots[newest];
  const float rise = 0.6f * dot->getContentSize().height;
  // The bounce moves by relative steps that cancel out, so it swings above whatever height it
  // starts from; that height has to be the rest height.
  dot->setPositionY(restY);
  engine::Action* bounce = engine::RepeatForever::create(
      engine::Sequence::create(engine::MoveBy::create(0.5f, engine::Vec2(0, rise)),
                               engine::MoveBy::create(0.5f, engine::Vec2(0, -rise))));
  bounce->setTag(kTagBounce);
  dot->runAction(bounce);
}
