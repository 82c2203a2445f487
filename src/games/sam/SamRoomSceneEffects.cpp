// What the Sâm table shows differently from Tiến Lên's: the special sets of a play (with the
// thối hai effect and its sound), the one-card alert cleared by a new game and the money
// labels of five seats.
#include "games/sam/CommonConstant.h"
#include "games/sam/SamButtonSprite.h"
#include "games/sam/SamRoomHooks.h"
#include "games/sam/SamRoomScene.h"

namespace Sam {

int SamRoomScene::getSpecialCardGroupEffect(const PlayerCard* seat, const CardList& cards) {
  const CARD_SET_TYPE type = SamRules::getCardSetType(cards);
  const bool firstIsTwo = !cards.empty() && SamRules::isTwo(cards.front());
  if (type == CARD_SET_PAIR && firstIsTwo) return EFFECT_DOIHAI;
  if (type == CARD_SET_TRIPLE && firstIsTwo) return EFFECT_BAHAI;
  if (type == CARD_SET_FOUR_OF_A_KIND) return EFFECT_TUQUY;
  if (seat && seat->is2Ending()) return EFFECT_THOIHAI;
  return -1;
}

int SamRoomHooks::specialEffect(const Seat* seat, const CardList& cards) {
  return SamRoomScene::getSpecialCardGroupEffect(seat, cards);
}

int SamRoomHooks::specialEffectSound(int effect) {
  return effect == EFFECT_THOIHAI ? SFX_MOM : -1;
}

void SamRoomHooks::clearCardBack(CardBack& back) {
  back.resetAllState();
}

cards::LabelMove SamRoomHooks::moneyMove(int seat, float halfCard) {
  // Seat 2 (top right) sinks; seat 3 (top left) rises by half a card less half the label.
  if (seat == 2) return {-halfCard, -1.f};
  if (seat == 3) return {halfCard, -1.f};
  return {halfCard, 1.f};
}

}  // namespace Sam
