/*
 * Pins the tables that turn sound, effect and game type numbers into file names and classes. The
 * tests keep their expected values in local arrays and cast plain integers to the enums, so a
 * value that gets renumbered shows up as a wrong name. Numbers without an entry must give an empty
 * string rather than null, because EXPECT_STREQ tells the two apart, and must be false for the
 * three class checks.
 */
#include <gtest/gtest.h>

#include "core/GameUtils.h"

namespace {

TEST(SoundEffects, EveryValueHasItsFile) {
  // The position is the enum's numeric value, so the order matters as much as the names. Two
  // values may share a file: sfx_back.mp3 stands at both 0 and 12.
  const char* files[] = {
      "sfx_back.mp3",           "sfx_bonus.mp3",       "sfx_exit_room.mp3",  "sfx_playing_card.mp3",
      "sfx_popup_close.mp3",    "sfx_popup_open.mp3",  "sfx_select.mp3",     "sfx_showdown_card.mp3",
      "sfx_shuffling_card.mp3", "sfx_throw_card.mp3",  "sfx_habai.mp3",      "sfx_anbai.mp3",
      "sfx_back.mp3",           "sfx_guibai.mp3",      "sfx_mom.mp3",        "sfx_win.mp3",
      "sfx_levelup.mp3",        "sfx_lose.mp3",        "sfx_shake_bowl.mp3", "sfx_bet_order.mp3",
      "sfx_open_bowl.mp3",      "sfx_show_result.mp3", "sfx_tik_tok.mp3",    "sfx_push1.mp3",
      "sfx_push2.mp3",
  };
  // The bound is the number of entries in files and has to change with it: a larger one reads past
  // the array, a smaller one leaves entries unchecked.
  for (int i = 0; i < 25; ++i) {
    EXPECT_STREQ(GameUtils::getSoundEffectFileName(static_cast<SOUND_EFFECT>(i)), files[i]) << i;
  }
  // 25 is the first value past the table and -1 the last one before it, so both edges of the range
  // check are covered.
  EXPECT_STREQ(GameUtils::getSoundEffectFileName(static_cast<SOUND_EFFECT>(25)), "");
  EXPECT_STREQ(GameUtils::getSoundEffectFileName(static_cast<SOUND_EFFECT>(-1)), "");
}

// An empty image or banner means that the effect has no such picture: rows 17 to 21 have no
// banner, rows 25 to 28 no image.
struct EffectRow {
  const char* image;
  const char* banner;
  // No row sets more than one of these, and many set none. The class does not follow from the
  // picture: row 24 shows text_thang.png like row 15, yet only row 15 is a win.
  bool win, play, compensation;
};

TEST(EffectTypes, EveryValueHasItsPicturesAndClass) {
  const EffectRow rows[] = {
      {"fx_hoa.png", "text_hoa.png", false, false, false},
      {"fx_nhat.png", "text_nhat.png", true, false, false},
      {"fx_nhi.png", "text_nhi.png", false, false, false},
      {"fx_ba.png", "text_ba.png", false, false, false},
      {"fx_bet.png", "text_bet.png", false, false, false},
      {"fx_mom.png", "text_mom.png", false, false, false},
      {"fx_cong.png", "text_cong.png", false, false, false},
      {"fx_den.png", "text_den.png", false, false, true},
      {"fx_denlang.png", "text_denlang.png", false, false, true},
      {"fx_thoihai.png", "text_thoihai.png", false, false, true},
      {"fx_u.png", "text_u.png", true, false, false},
      {"fx_utron.png", "text_utron.png", true, false, false},
      {"fx_uden.png", "text_uden.png", true, false, false},
      {"fx_sanhrong.png", "text_sanhrong.png", true, false, false},
      {"fx_toitrang.png", "text_toitrang.png", false, false, false},
      {"fx_thang.png", "text_thang.png", true, false, false},
      {"fx_thua.png", "text_thua.png", false, false, false},
      {"fx_doihai.png", "", false, true, false},
      {"fx_bahai.png", "", false, true, false},
      {"fx_tuquy.png", "", false, true, false},
      {"fx_badoithong.png", "", false, true, false},
      {"fx_bondoithong.png", "", false, true, false},
      {"fx_samthanhcong.png", "text_samthanhcong.png", true, false, false},
      {"fx_samthatbai.png", "text_samthatbai.png", false, false, true},
      {"fx_chansamthanhcong.png", "text_thang.png", false, false, false},
      {"", "text_baosam.png", false, false, false},
      {"", "text_tailuot.png", false, false, false},
      {"", "text_phasan.png", false, false, true},
      {"", "text_xinlang.png", false, false, false},
  };
  // Row i belongs to enum value i, so a new effect needs its row at the matching position and a
  // higher bound.
  for (int i = 0; i < 29; ++i) {
    const auto effect = static_cast<EFFECT_TYPE>(i);
    EXPECT_STREQ(GameUtils::getEffectImageName(effect), rows[i].image) << i;
    EXPECT_STREQ(GameUtils::getBannerImageName(effect), rows[i].banner) << i;
    EXPECT_EQ(GameUtils::isWinEffect(effect), rows[i].win) << i;
    EXPECT_EQ(GameUtils::isPlayEffect(effect), rows[i].play) << i;
    EXPECT_EQ(GameUtils::isCompensation(effect), rows[i].compensation) << i;
  }
  for (int outside : {-1, 29, 100}) {
    const auto effect = static_cast<EFFECT_TYPE>(outside);
    EXPECT_STREQ(GameUtils::getEffectImageName(effect), "");
    EXPECT_STREQ(GameUtils::getBannerImageName(effect), "");
    EXPECT_FALSE(GameUtils::isWinEffect(effect) || GameUtils::isPlayEffect(effect) ||
                 GameUtils::isCompensation(effect));
  }
}

TEST(GameLogos, LogoTextByGameType) {
  struct Case {
    int type;
    const char* name;
  };
  // Types without a logo text give an empty name, both inside the known range, such as 2 and 3,
  // and outside it at -1.
  const Case cases[] = {
      {-1, ""},
      {0, "logo_text_phom.png"},
      {1, "logo_text_tlmn.png"},
      {2, ""},
      {3, ""},
      {4, "logo_text_xito.png"},
      {5, "logo_text_samloc.png"},
      {6, ""},
      {7, ""},
      {8, ""},
  };
  for (const auto& c : cases) {
    EXPECT_STREQ(GameUtils::getGameLogoTextName(static_cast<GAME_TYPE>(c.type)), c.name) << c.type;
  }
}

}  // namespace
