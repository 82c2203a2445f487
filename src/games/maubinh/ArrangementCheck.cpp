/*
 * Judges an order of thirteen cards in one pass: it splits the order into three rows, classifies
 * each, looks for a special hand and, if there is none, compares neighbouring rows. The result is
 * built from scratch on each call.
 */
#include "games/maubinh/ArrangementCheck.h"

#include "games/maubinh/MauBinhRules.h"

namespace MauBinh {

ArrangementState checkArrangement(const cards::CardList& arrangement) {
  using Rules = MauBinhRules;
  ArrangementState state;
  if (arrangement.size() != static_cast<size_t>(Rules::ARRANGEMENT_SIZE)) return state;

  // The rows are listed in the order of the HANDS values, because they are indexed by those values
  // below.
  const CardList rows[3] = {Rules::getListCardsOnHands(arrangement, HAND_BOTTOM),
                            Rules::getListCardsOnHands(arrangement, HAND_MIDDLE),
                            Rules::getListCardsOnHands(arrangement, HAND_TOP)};
  for (int row = 0; row < 3; ++row) state.titles[row] = Rules::getCardSetType(rows[row]);

  state.perfect = Rules::checkForPerfectType(arrangement);
  if (state.perfect == PERFECT_THREE_FLUSHES) state.titles[HAND_TOP] = CARD_SET_FLUSH;
  if (state.perfect == PERFECT_THREE_SEQUENCES) state.titles[HAND_TOP] = CARD_SET_SEQUENCE;
  // Returning before the comparisons leaves both wrong flags false, so a special hand is never
  // broken.
  if (state.perfect != PERFECT_NONE) return state;

  // The row below must be at least as strong: +1 means the second (upper) row is stronger.
  state.bottomWrong = Rules::comparePowerCardSets(rows[HAND_BOTTOM], state.titles[HAND_BOTTOM],
                                                  rows[HAND_MIDDLE], state.titles[HAND_MIDDLE]) > 0;
  state.middleWrong = Rules::comparePowerCardSets(rows[HAND_MIDDLE], state.titles[HAND_MIDDLE],
                                                  rows[HAND_TOP], state.titles[HAND_TOP]) > 0;
  return state;
}

}  // namespace MauBinh
