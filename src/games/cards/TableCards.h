#pragma once
// The cards on a card table: the current round and the rounds before it, the flights that
// bring played cards there, and the money-change labels over the seats. The local player's
// throw makes the table busy (the room takes no touches) until its last card lands; every
// way the flights can be cut short (restart, leaving, clearing) ends the busy state too.
#include <functional>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "engine/Types.h"

namespace cards {

class TableCards {
 public:
  static constexpr int Z_TABLE_CARD = 4;
  static constexpr int Z_MONEY_LABEL = 5;

  void attach(engine::Node* room) { host = room; }

  // A new card sprite of the picture at the point, joining the current round.
  engine::Sprite* lay(const std::string& picture, const engine::Vec2& at);

  // One card of a throw: its picture, where it starts, at which scale (0: already at the
  // row's card width), its place in the row and its flight time.
  struct Flight {
    std::string picture;
    engine::Vec2 from;
    float startScale = 0;
    size_t place = 0;
    float time = 0;
  };
  // A throw: each card joins the current round at its start, waits place × step and flies
  // to its place in a row of rowSize cards of width `width` around centre, growing or
  // shrinking to that width on the way. onLanded runs once the last card has landed (at
  // once when none flies), unless the table is cleared first.
  void throwRow(const std::vector<Flight>& flights, size_t rowSize, const engine::Vec2& centre, float width,
                float step, std::function<void()> onLanded);
  // Where a play is laid: a random point with x in [0.45 W, 0.55 W] and y in [0.5 H, 0.6 H]
  // of the window.
  static engine::Vec2 randomCentre();
  // Card i of a row of count cards around centre, one half card width w apart.
  static engine::Vec2 rowPosition(const engine::Vec2& centre, size_t index, size_t count, float width);

  // Before every throw: the earlier rounds face down, the current round grey.
  void prepareForThrow();
  // The round closes: its cards turn grey and join the earlier rounds.
  void closeRound();
  // The earlier rounds' cards turn face down (once).
  void turnPreviousDown();
  // Removes every card and ends every flight (and the busy state).
  void clear();

  // The local player's throw: busy from begin until its landing or clear.
  void beginLocalThrow() { busy = true; }
  void endLocalThrow() { busy = false; }
  bool isBusy() const { return busy; }
  // Runs fn after delay unless the table is cleared first (another seat's landing).
  void afterLanding(float delay, std::function<void()> fn);

  // A money-change label (tag TAG + seat) rising or sinking by move from start after delay.
  // A label still shown with the tag is replaced, or, with queue, kept while the new one
  // starts 1 s later.
  void showMoneyChange(int tag, const std::string& text, const engine::Vec2& start, float rise, bool sink,
                       float delay, bool queue = false);
  // The same label moving up by fixed + labelFactor × half the label's height (down when
  // negative), for tables whose seats move their labels otherwise.
  void showMoneyChangeBy(int tag, const std::string& text, const engine::Vec2& start, float fixed,
                         float labelFactor, float delay, bool queue = false);

  const std::vector<engine::RefPtr<engine::Sprite>>& getCurrentRound() const { return currentRound; }
  const std::vector<engine::RefPtr<engine::Sprite>>& getPreviousRounds() const { return previousRounds; }

 private:
  engine::Node* host = nullptr;
  std::vector<engine::RefPtr<engine::Sprite>> currentRound;
  std::vector<engine::RefPtr<engine::Sprite>> previousRounds;
  std::vector<std::string> landingKeys;
  unsigned nextLanding = 0;
  bool busy = false;
};

}  // namespace cards
