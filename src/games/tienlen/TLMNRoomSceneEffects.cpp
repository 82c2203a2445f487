// What the Tiến Lên table shows of its own: the special sets of a play.
#include <algorithm>

#include "games/tienlen/CommonConstant.h"
#include "games/tienlen/TLMNRoomHooks.h"
#include "games/tienlen/TLMNRoomScene.h"

namespace TienLenMienNam {

// Judges the cards by their own set type, so a chop and a free lead of the same cards show the
// same effect.
int TLMNRoomScene::getSpecialCardGroupEffect(const CardList& cards) {
  const CARD_SET_TYPE type = TienLenRules::getCardSetType(cards);
  const bool allTwos = !cards.empty() && std::all_of(cards.begin(), cards.end(), TienLenRules::isTwo);
  // Pairs and triples count only when made of twos: a pair of kings falls through to -1, as does a
  // run or a single two.
  if (type == CARD_SET_PAIR && allTwos) return EFFECT_DOIHAI;
  if (type == CARD_SET_TRIPLE && allTwos) return EFFECT_BAHAI;
  if (type == CARD_SET_THREE_PAIR_SEQUENCE) return EFFECT_BADOITHONG;
  if (type == CARD_SET_FOUR_OF_A_KIND) return EFFECT_TUQUY;
  if (type == CARD_SET_FOUR_PAIR_SEQUENCE) return EFFECT_BONDOITHONG;
  return -1;
}

int TLMNRoomHooks::specialEffect(const Seat*, const CardList& cards) {
  return TLMNRoomScene::getSpecialCardGroupEffect(cards);
}

}  // namespace TienLenMienNam
