/*
 * Plays a deal as a timeline laid out in advance: start gives each card back its own delay and
 * flight, and one timer on the host reports the landing. The host must be attached first, or start
 * does nothing beyond stopping the old deal. Landing does not end the deal: the local seat's cards
 * stay on the table for openHand, and the running flag holds until finish or stop. Every card is
 * kept in `flying`, and the local seat's also in `handCards`, so finish clears both together.
 */
#include "games/cards/DealAnimation.h"

#include <utility>

#include "core/GameUtils.h"
#include "core/GlobalConstant.h"
#include "engine/Actions.h"
#include "engine/AudioEngine.h"
#include "games/cards/RoomButton.h"
#include "games/cards/RoomNodes.h"

namespace cards {

namespace {
const char* const kLandedKey = "finishDeliveringInitCardEffect";
const char* const kCardBack = "Tala_hidden_player_cards.png";

float widthScale(const engine::Node* node, float width) {
  // A node without width keeps scale 1 instead of dividing by zero.
  const float own = node->getContentSize().width;
  return own > 0 ? width / own : 1.f;
}
}  // namespace

void DealAnimation::stopSound() {
  // Id 0 means no sound is held, so repeated calls do nothing.
  if (soundId == 0) return;
  engine::AudioEngine::getInstance()->stopEffect(soundId);
  soundId = 0;
}

void DealAnimation::finish() {
  for (const auto& card : flying) card->removeFromParent();
  flying.clear();
  handCards.clear();
  running = false;
}

void DealAnimation::stop() {
  stopSound();
  // Without this, the landing callback of a deal cut short could still fire during the next one.
  if (host) host->unschedule(kLandedKey);
  finish();
}

void DealAnimation::start(const DealPlan& plan, std::function<void()> onLanded) {
  stop();
  if (!host) return;
  if (GlobalConstant::isSoundOn)
    soundId = engine::AudioEngine::getInstance()->playEffect(
        GameUtils::getSoundEffectFileName(SFX_PLAYING_CARD), true);
  running = true;
  // For example, 10 cards for 3 seats plus 1 extra make 31 steps; the last card leaves at 3.0 s
  // and the landing callback runs at 3.4 s, one step after it arrives.
  const int steps = plan.cardsPerSeat * plan.activeSeats + plan.extraCards;
  std::vector<bool> dealtTo(plan.badges.size(), false);
  int seat = plan.firstSeat;
  size_t handIndex = 0;
  std::vector<int> dealtCount;
  for (int k = 0; k < steps; ++k) {
    engine::Sprite* card = spriteOrEmpty(kCardBack);
    card->setScale(widthScale(card, plan.cardWidth));
    card->setPosition(plan.deck);
    host->addChild(card, Z_FLYING_CARD);
    // This reference keeps the sprite alive after its RemoveSelf has taken it off the host.
    flying.emplace_back(card);
    const float wait = static_cast<float>(k) * kStep;
    if (plan.flight) {
      // The counters grow as seats turn up, since a plan with its own flights need not fill
      // `badges`.
      if (seat >= 0 && static_cast<size_t>(seat) >= dealtCount.size())
        dealtCount.resize(static_cast<size_t>(seat) + 1, 0);
      const int cardOfSeat = seat >= 0 ? dealtCount[static_cast<size_t>(seat)]++ : 0;
      // A null way is allowed: the card then only waits its turn and disappears.
      engine::FiniteTimeAction* way = plan.flight(seat, cardOfSeat, card);
      card->runAction(
          way ? engine::Sequence::create(engine::DelayTime::create(wait), way, engine::RemoveSelf::create())
              : engine::Sequence::create(engine::DelayTime::create(wait), engine::RemoveSelf::create()));
    } else if (seat != 0) {
      HiddenCardSprite* badge = seat > 0 && static_cast<size_t>(seat) < plan.badges.size()
                                    ? plan.badges[static_cast<size_t>(seat)]
                                    : nullptr;
      if (badge) {
        card->runAction(engine::Sequence::create(
            engine::DelayTime::create(wait), engine::MoveTo::create(kFlight, badge->getPosition()),
            engine::CallFunc::create([badge] { badge->increase(); }), engine::RemoveSelf::create()));
        // Done once per seat, at its first card: the count is zeroed now, before any landing can
        // increase it, and the badge appears when that first card arrives.
        if (!dealtTo[static_cast<size_t>(seat)]) {
          dealtTo[static_cast<size_t>(seat)] = true;
          badge->setRemainCards(0);
          badge->runAction(
              engine::Sequence::create(engine::DelayTime::create(wait + kFlight), engine::Show::create()));
        }
      }
    } else {
      const size_t j = handIndex++;
      // Kept in deal order, so index j here is the index i that openHand passes to onOpen.
      handCards.emplace_back(card);
      if (j < plan.handSlots.size()) {
        card->runAction(engine::Sequence::create(
            engine::DelayTime::create(wait),
            engine::Spawn::create(engine::MoveTo::create(kFlight, plan.handSlots[j]),
                                  engine::ScaleTo::create(kFlight, widthScale(card, plan.handWidth)))));
      }
    }
    // Without a next seat the current one keeps receiving the remaining cards.
    const int next = plan.nextSeat ? plan.nextSeat(seat) : -1;
    if (next >= 0) seat = next;
  }
  host->scheduleOnce(
      [onLanded = std::move(onLanded)](float) {
        if (onLanded) onLanded();
      },
      static_cast<float>(steps) * kStep + kFlight, kLandedKey);
}

void DealAnimation::openHand(const std::vector<engine::Vec2>& slots, std::function<void(int)> onOpen,
                             std::function<void()> onDone) {
  // With nothing to open, onDone runs at once, inside this call.
  if (handCards.empty() || slots.empty()) {
    if (onDone) onDone();
    return;
  }
  const engine::Vec2 gather = slots[0];
  const size_t count = handCards.size();
  for (size_t i = 0; i < count; ++i) {
    engine::Sprite* card = handCards[i].get();
    // A card beyond the slots returns to where it lay.
    const engine::Vec2 own = i < slots.size() ? slots[i] : card->getPosition();
    const bool last = i + 1 == count;
    // Later cards take longer to return: card 0 opens after 0.25 s, card 12 after 1.45 s. The last
    // card is therefore the slowest, and onDone comes after every onOpen.
    card->runAction(engine::Sequence::create(engine::MoveTo::create(0.15f, gather),
                                             engine::MoveTo::create(static_cast<float>(i + 1) * 0.1f, own),
                                             engine::CallFunc::create([card, i, last, onOpen, onDone] {
                                               card->setVisible(false);
                                               card->removeFromParent();
                                               if (onOpen) onOpen(static_cast<int>(i));
                                               if (last && onDone) onDone();
                                             })));
  }
}

}  // namespace cards
