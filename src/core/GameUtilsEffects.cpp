/*
 * Turns sound, effect and game-type values into file names and sorts effects into win, play and
 * compensation groups. The tables are indexed directly by enum value, so their order must follow
 * the enums, and their lookups go through entryOf for the bounds check. An empty string, never
 * null, means there is no file, both for gaps inside a table and for values outside it, so callers
 * test the first character.
 */
#include <iterator>

#include "core/GameUtils.h"
#include "core/GlobalConstant.h"

namespace {

// By SOUND_EFFECT; 12 reuses the back sound.
constexpr const char* kSoundFiles[] = {
    "sfx_back.mp3",           "sfx_bonus.mp3",       "sfx_exit_room.mp3",  "sfx_playing_card.mp3",
    "sfx_popup_close.mp3",    "sfx_popup_open.mp3",  "sfx_select.mp3",     "sfx_showdown_card.mp3",
    "sfx_shuffling_card.mp3", "sfx_throw_card.mp3",  "sfx_habai.mp3",      "sfx_anbai.mp3",
    "sfx_back.mp3",           "sfx_guibai.mp3",      "sfx_mom.mp3",        "sfx_win.mp3",
    "sfx_levelup.mp3",        "sfx_lose.mp3",        "sfx_shake_bowl.mp3", "sfx_bet_order.mp3",
    "sfx_open_bowl.mp3",      "sfx_show_result.mp3", "sfx_tik_tok.mp3",    "sfx_push1.mp3",
    "sfx_push2.mp3",
};

// Large effect pictures by EFFECT_TYPE; the table stops at 26, later types have none.
constexpr const char* kEffectImages[] = {
    "fx_hoa.png",
    "fx_nhat.png",
    "fx_nhi.png",
    "fx_ba.png",
    "fx_bet.png",
    "fx_mom.png",
    "fx_cong.png",
    "fx_den.png",
    "fx_denlang.png",
    "fx_thoihai.png",
    "fx_u.png",
    "fx_utron.png",
    "fx_uden.png",
    "fx_sanhrong.png",
    "fx_toitrang.png",
    "fx_thang.png",
    "fx_thua.png",
    "fx_doihai.png",
    "fx_bahai.png",
    "fx_tuquy.png",
    "fx_badoithong.png",
    "fx_bondoithong.png",
    "fx_samthanhcong.png",
    "fx_samthatbai.png",
    "fx_chansamthanhcong.png",
    "",
    "",
};

// Small banner pictures by EFFECT_TYPE; the plays 17 to 21 have none.
constexpr const char* kBannerImages[] = {
    "text_hoa.png",
    "text_nhat.png",
    "text_nhi.png",
    "text_ba.png",
    "text_bet.png",
    "text_mom.png",
    "text_cong.png",
    "text_den.png",
    "text_denlang.png",
    "text_thoihai.png",
    "text_u.png",
    "text_utron.png",
    "text_uden.png",
    "text_sanhrong.png",
    "text_toitrang.png",
    "text_thang.png",
    "text_thua.png",
    "",
    "",
    "",
    "",
    "",
    "text_samthanhcong.png",
    "text_samthatbai.png",
    "text_thang.png",
    "text_baosam.png",
    "text_tailuot.png",
    "text_phasan.png",
    "text_xinlang.png",
};

// These counts catch a missing or extra entry at build time, but not two entries that have swapped
// places.
static_assert(std::size(kSoundFiles) == 25, "one file per SOUND_EFFECT");
static_assert(std::size(kEffectImages) == 27, "effect pictures for types 0 to 26");
static_assert(std::size(kBannerImages) == 29, "one banner entry per EFFECT_TYPE");

// N is deduced from the array itself, so the bound follows each table's length. The sign is tested
// before the cast, which would turn -1 into a huge index. Index 27 gives "" from the 27 effect
// pictures but "text_phasan.png" from the 29 banners.
template <size_t N>
const char* entryOf(const char* const (&table)[N], int index) {
  return index >= 0 && static_cast<size_t>(index) < N ? table[index] : "";
}

}  // namespace

const char* GameUtils::getSoundEffectFileName(SOUND_EFFECT effect) {
  return entryOf(kSoundFiles, effect);
}

const char* GameUtils::getEffectImageName(EFFECT_TYPE effect) {
  return entryOf(kEffectImages, effect);
}

// Types 15 and 24 share the banner "text_thang.png", although their large effect pictures differ.
const char* GameUtils::getBannerImageName(EFFECT_TYPE effect) {
  return entryOf(kBannerImages, effect);
}

// Types not listed count as no win, so a new winning effect has to be added here by hand.
bool GameUtils::isWinEffect(EFFECT_TYPE effect) {
  switch (effect) {
    case EFFECT_NHAT:
    case EFFECT_U:
    case EFFECT_UTRON:
    case EFFECT_UDEN:
    case EFFECT_SANHRONG:
    case EFFECT_THANG:
    case EFFECT_SAMTHANHCONG:
      return true;
    default:
      return false;
  }
}

// A range test: it relies on the plays being numbered without a gap, and a type inserted between
// the two ends becomes a play as well.
bool GameUtils::isPlayEffect(EFFECT_TYPE effect) {
  return effect >= EFFECT_DOIHAI && effect <= EFFECT_BONDOITHONG;
}

// No type is in both this list and the one in isWinEffect; many are in neither, so a false here
// does not imply a win.
bool GameUtils::isCompensation(EFFECT_TYPE effect) {
  switch (effect) {
    case EFFECT_DEN:
    case EFFECT_DENLANG:
    case EFFECT_THOIHAI:
    case EFFECT_SAMTHATBAI:
    case EFFECT_PHASAN:
      return true;
    default:
      return false;
  }
}

// Games without a title picture of their own get "", which createGameLogo takes as a background
// without text.
const char* GameUtils::getGameLogoTextName(GAME_TYPE type) {
  switch (type) {
    case GAME_TYPE_TALA:
      return "logo_text_phom.png";
    case GAME_TYPE_TIEN_LEN_MIEN_NAM:
      return "logo_text_tlmn.png";
    case GAME_TYPE_XI_TO:
      return "logo_text_xito.png";
    case GAME_TYPE_SAM:
      return "logo_text_samloc.png";
    default:
      return "";
  }
}
