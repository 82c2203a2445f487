#include "model/BuildSettings.h"

// Test values; they match the test servers only.
#ifndef GC_GAME_ID
#define GC_GAME_ID "TESTGAMEID0000000000000000000001"
#endif
#ifndef GC_PASSWORD_SUFFIX_1
#define GC_PASSWORD_SUFFIX_1 "TestSuffixPieceOne021"
#endif
#ifndef GC_PASSWORD_SUFFIX_2
#define GC_PASSWORD_SUFFIX_2 "PieceTwo011"
#endif

namespace buildsettings {

const std::string& applicationGameId() {
  static const std::string id = GC_GAME_ID;
  return id;
}

std::string gameServerPasswordSuffix() { return std::string(GC_PASSWORD_SUFFIX_1) + GC_PASSWORD_SUFFIX_2; }

}  // namespace buildsettings
