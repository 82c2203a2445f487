#pragma once
// Enumerations that the whole client shares.

enum GAME_TYPE {
  GAME_TYPE_NONE = -1,
  GAME_TYPE_TALA = 0,
  GAME_TYPE_TIEN_LEN_MIEN_NAM = 1,
  GAME_TYPE_BA_CAY = 2,
  GAME_TYPE_MAU_BINH = 3,
  GAME_TYPE_XI_TO = 4,
  GAME_TYPE_SAM = 5,
  GAME_TYPE_LIENG = 6,
  GAME_TYPE_XI_DZACH = 7,
  GAME_TYPE_BAU_CUA = 8,
};

// The mobile networks of the prepaid cards.
enum CARD_PROVIDER {
  CARD_PROVIDER_VIETTEL = 0,
  CARD_PROVIDER_VINA = 1,
  CARD_PROVIDER_MOBI = 2,
};
