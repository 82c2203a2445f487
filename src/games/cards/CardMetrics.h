#pragma once
// The card metrics a card room sets once when it is built and its widgets read: the local
// hand's cards, and the cards on the table and revealed at the end. Each game's
// CommonConstant derives from these with itself as the tag, so every game keeps values of
// its own under the same names.
#include "engine/Types.h"

namespace cards {

template <class Game>
struct HandCardMetrics {
  static inline float OPEN_CARD_SCALE = 1.f;
  static inline engine::Size OPEN_CARD_SIZE;
  static inline engine::Size HIDDEN_CARD_SIZE;
};

template <class Game>
struct TableCardMetrics {
  static inline float SMALL_CARD_SCALE = 1.f;
  static inline engine::Size DUST_CARD_SIZE;
  static inline float DUST_CARD_SCALE = 1.f;
};

}  // namespace cards
