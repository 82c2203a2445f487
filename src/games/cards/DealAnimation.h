#pragma once
// The deal of a card room: card backs fly from the deck to the seats in turn, one step every
// 0.1 s, each flight 0.3 s; another seat's badge counts its cards, the local seat's cards
// land on its hand slots and later gather and open one by one. The deal owns the looping
// deal sound: a new deal, a stop (restart, leaving) or the end of the flights stops it.
#include <functional>
#include <vector>

#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "engine/Types.h"

namespace engine {
class FiniteTimeAction;
}

namespace cards {

class HiddenCardSprite;

struct DealPlan {
  int cardsPerSeat = 0;
  int activeSeats = 0;
  // Cards dealt beyond cardsPerSeat × activeSeats, continuing the round (the first seat's
  // extra card in Tá Lả).
  int extraCards = 0;
  int firstSeat = 0;
  // The seat after a seat (active seats only); -1 when none.
  std::function<int(int seat)> nextSeat;
  engine::Vec2 deck;
  float cardWidth = 0;  // width of a card back in flight
  // The card-back badge of each seat (index 0, the local seat, is not used).
  std::vector<HiddenCardSprite*> badges;
  // Where the local seat's j-th card lands (none: it stays at the deck) and its width there.
  std::vector<engine::Vec2> handSlots;
  float handWidth = 0;
  // A game whose cards land elsewhere gives each card's way itself: the actions that follow
  // the card's wait, for the seat and the card's number at that seat (0, 1, ...). The card
  // is removed after them; the badges and hand slots are then not used.
  std::function<engine::FiniteTimeAction*(int seat, int cardOfSeat, engine::Sprite* card)> flight;
};

class DealAnimation {
 public:
  static constexpr float kStep = 0.1f;
  static constexpr float kFlight = 0.3f;
  static constexpr int Z_FLYING_CARD = 6;

  DealAnimation() = default;
  // The looping deal sound ends with the room that owns the deal.
  ~DealAnimation() { stopSound(); }
  DealAnimation(const DealAnimation&) = delete;
  DealAnimation& operator=(const DealAnimation&) = delete;

  void attach(engine::Node* room) { host = room; }
  // Starts the deal (stopping one still running); onLanded runs once the last card has
  // arrived, 13 n × 0.1 + 0.3 s later for n seats of 13 cards.
  void start(const DealPlan& plan, std::function<void()> onLanded);
  // The local seat's cards gather at the first slot, then each goes back to its slot in
  // (i + 1) × 0.1 s and onOpen(i) reveals it; onDone follows the last.
  void openHand(const std::vector<engine::Vec2>& slots, std::function<void(int)> onOpen,
                std::function<void()> onDone);
  // The dealing is over: the flying cards go, the flag clears.
  void finish();
  void stopSound();
  // Cuts the deal short: sound, timers, flying cards and the flag.
  void stop();

  bool isRunning() const { return running; }
  unsigned getSoundId() const { return soundId; }
  size_t getHandCardCount() const { return handCards.size(); }

 private:
  engine::Node* host = nullptr;
  std::vector<engine::RefPtr<engine::Sprite>> flying;     // every card back of the deal
  std::vector<engine::RefPtr<engine::Sprite>> handCards;  // the local seat's, in deal order
  unsigned soundId = 0;
  bool running = false;
};

}  // namespace cards
