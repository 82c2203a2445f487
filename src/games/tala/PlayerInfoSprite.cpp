/*
 * Supplies the Tá Lả parts of the shared seat widget: captions for waiting steps, how long a
 * result stays, and a passing banner over the seat.
 */
#include "games/tala/PlayerInfoSprite.h"

#include "engine/Actions.h"
#include "framework/widgets/SmallBannerSprite.h"

namespace TaLa {

namespace {
constexpr int TAG_ADDITION_TURN = 3;
}

const char* PlayerInfoSprite::titleOf(int cardAction) {
  switch (cardAction) {
    case ACTION_NEED_TO_GET_CARD:
      return "Đang bốc";
    case ACTION_NEED_TO_THROW_CARD:
      return "Đang đánh";
    case ACTION_NEED_TO_SHOW_CARD:
      return "Đang hạ";
    case ACTION_NEED_TO_APPEND_CARD:
      return "Đang gửi";
    default:
      // Finished moves and endings have no caption: ACTION_THROW_CARD (5), for instance, gives
      // null, so a caller must test the result.
      return nullptr;
  }
}

float PlayerInfoSprite::resultSeconds(const cards::SeatRecord& seat) const {
  const int action = seat.getCardAction();
  return action == ACTION_END_GAME || action == ACTION_COMPENSATE || isPerfectEndingAction(action) ? 5.f
                                                                                                   : 2.5f;
}

void PlayerInfoSprite::showAdditionTurn() {
  // A call made while the last banner still shows replaces it, so the tag names one child at a
  // time.
  removeChildByTag(TAG_ADDITION_TURN);
  SmallBannerSprite* banner = SmallBannerSprite::create(EFFECT_TAILUOT);
  if (!banner) return;
  const engine::Size size = getContentSize();
  banner->setPosition(size.width / 2, size.height / 2);
  addChild(banner, 3, TAG_ADDITION_TURN);
  banner->runAction(engine::Sequence::create(engine::DelayTime::create(1.f), engine::RemoveSelf::create()));
}

}  // namespace TaLa
