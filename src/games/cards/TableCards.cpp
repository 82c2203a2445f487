/*
 * Keeps the cards lying on a table in two lists, the current round and the earlier ones, and
 * animates throws and money labels on the host node. A throw lays its sprites into the current
 * round at once, and closeRound() later moves them to the earlier rounds. Work to be done on
 * landing is scheduled on the host under keys kept in landingKeys, so clear() can cancel it
 * together with the cards. attach() has to come first: without a host, cards are recorded but not
 * shown, and delayed landings are dropped.
 */
#include "games/cards/TableCards.h"

#include <algorithm>
#include <utility>

#include "core/GameUtils.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "games/cards/RoomNodes.h"

namespace cards {

namespace {
const engine::Color3B kGrey(64, 65, 66);
const char* const kCardBack = "Tala_hidden_player_cards.png";
}  // namespace

engine::Sprite* TableCards::lay(const std::string& picture, const engine::Vec2& at) {
  engine::Sprite* sprite = spriteOrEmpty(picture);
  sprite->setPosition(at);
  if (host) host->addChild(sprite, Z_TABLE_CARD);
  currentRound.emplace_back(sprite);
  return sprite;
}

engine::Vec2 TableCards::randomCentre() {
  const engine::Size win = engine::Director::getInstance()->getWinSize();
  return engine::Vec2(static_cast<float>(GameUtils::getRandomNumber(static_cast<int>(0.45f * win.width),
                                                                    static_cast<int>(0.55f * win.width))),
                      static_cast<float>(GameUtils::getRandomNumber(static_cast<int>(0.5f * win.height),
                                                                    static_cast<int>(0.6f * win.height))));
}

engine::Vec2 TableCards::rowPosition(const engine::Vec2& centre, size_t index, size_t count, float w) {
  // count / 2 is an integer division. With w = 100, five cards lie at -100, -50, 0, 50 and 100
  // from the centre; four lie at -100, -50, 0 and 50, half a step to the left.
  return engine::Vec2(centre.x - static_cast<float>(count / 2) * w / 2 + static_cast<float>(index) * w / 2,
                      centre.y);
}

void TableCards::throwRow(const std::vector<Flight>& flights, size_t rowSize, const engine::Vec2& centre,
                          float width, float step, std::function<void()> onLanded) {
  float lastEnd = 0;
  for (const Flight& flight : flights) {
    engine::Sprite* sprite = lay(flight.picture, flight.from);
    const float own = sprite->getContentSize().width;
    // An empty sprite has no width to divide by, so it keeps scale 1.
    const float atWidth = own > 0 ? width / own : 1.f;
    sprite->setScale(flight.startScale > 0 ? flight.startScale : atWidth);
    const float wait = static_cast<float>(flight.place) * step;
    const float time = std::max(0.f, flight.time);
    // The latest end need not belong to the last card: with a step of 0.1, place 0 flying 0.5 s
    // ends at 0.5, place 2 flying 0.2 s at 0.4.
    lastEnd = std::max(lastEnd, wait + time);
    sprite->runAction(engine::Sequence::create(
        engine::DelayTime::create(wait),
        engine::Spawn::create(engine::MoveTo::create(time, rowPosition(centre, flight.place, rowSize, width)),
                              engine::ScaleTo::create(time, atWidth))));
  }
  if (!onLanded) return;
  // Here the callback runs before throwRow() returns, not from the scheduler.
  if (flights.empty()) {
    onLanded();
    return;
  }
  afterLanding(lastEnd, std::move(onLanded));
}

void TableCards::turnPreviousDown() {
  for (const auto& card : previousRounds) {
    if (card->getSpriteFrameName() == kCardBack) continue;
    // The shown width is read before the picture changes, then restored by the scale: a card shown
    // 80 wide gets scale 0.5 on a back picture 160 wide.
    const float width = card->getBoundingBox().size.width;
    card->setSpriteFrame(kCardBack);
    const float own = card->getContentSize().width;
    card->setScale(own > 0 ? width / own : 1.f);
  }
}

void TableCards::prepareForThrow() {
  turnPreviousDown();
  for (const auto& card : currentRound) card->setColor(kGrey);
}

void TableCards::closeRound() {
  for (auto& card : currentRound) {
    card->setColor(kGrey);
    previousRounds.push_back(std::move(card));
  }
  currentRound.clear();
}

void TableCards::clear() {
  // The sprites leave the scene before the lists give up their references.
  for (const auto& card : currentRound) card->removeFromParent();
  for (const auto& card : previousRounds) card->removeFromParent();
  currentRound.clear();
  previousRounds.clear();
  // A cancelled landing doesn't run its callback, so the busy state such a callback might have
  // ended is reset below.
  if (host)
    for (const std::string& key : landingKeys) host->unschedule(key);
  landingKeys.clear();
  busy = false;
}

void TableCards::afterLanding(float delay, std::function<void()> fn) {
  if (!host) return;
  // A fresh key for each landing lets several wait side by side without replacing one another.
  const std::string key = "tableLanding" + std::to_string(nextLanding++);
  landingKeys.push_back(key);
  host->scheduleOnce(
      [this, key, fn = std::move(fn)](float) {
        // The key leaves the list before fn runs, so a clear() called from fn no longer finds it.
        for (auto it = landingKeys.begin(); it != landingKeys.end(); ++it) {
          if (*it == key) {
            landingKeys.erase(it);
            break;
          }
        }
        fn();
      },
      delay, key);
}

void TableCards::showMoneyChange(int tag, const std::string& text, const engine::Vec2& start, float rise,
                                 bool sink, float delay, bool queue) {
  // Sinking flips both parts: a rise of 40 and a label 30 high give 40 + 15 = 55 up, or 55 down.
  showMoneyChangeBy(tag, text, start, sink ? -rise : rise, sink ? -1.f : 1.f, delay, queue);
}

void TableCards::showMoneyChangeBy(int tag, const std::string& text, const engine::Vec2& start, float fixed,
                                   float labelFactor, float delay, bool queue) {
  if (!host || text.empty()) return;
  if (!queue)
    host->removeChildByTag(tag);
  else if (host->getChildByTag(tag))
    delay += 1.f;
  engine::Label* label =
      engine::Label::createWithBMFont(text[0] == '+' ? "win_money.fnt" : "lose_money.fnt", text);
  label->setOpacity(0);
  const float by = fixed + labelFactor * label->getContentSize().height / 2;
  label->setPosition(start);
  host->addChild(label, Z_MONEY_LABEL, tag);
  // The label rises and fades in for 0.5 s, stays 2 s and removes itself, so it is gone 2.5 s
  // after its delay.
  label->runAction(engine::Sequence::create(
      engine::DelayTime::create(delay),
      engine::Spawn::create(engine::MoveBy::create(0.5f, engine::Vec2(0, by)), engine::FadeIn::create(0.5f)),
      engine::DelayTime::create(2.f), engine::RemoveSelf::create()));
}

}  // namespace cards
