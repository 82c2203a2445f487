/*
 * Gives the rest of the program the values fixed by the build, after checking at compile time that
 * each has its expected length.
 */
#include "model/BuildSettings.h"

// Set by the build (CMake cache variables GC_GAME_ID, GC_PASSWORD_SUFFIX_1, GC_PASSWORD_SUFFIX_2).
#if !defined(GC_GAME_ID) || !defined(GC_PASSWORD_SUFFIX_1) || !defined(GC_PASSWORD_SUFFIX_2)
#error "GC_GAME_ID, GC_PASSWORD_SUFFIX_1 and GC_PASSWORD_SUFFIX_2 come from the build"
#endif
// sizeof a string literal counts the closing zero, so 33 means 32 characters; a value of another
// length stops the build.
static_assert(sizeof(GC_GAME_ID) == 33, "the game id has 32 characters");
static_assert(sizeof(GC_PASSWORD_SUFFIX_1) == 22, "the first suffix piece has 21 characters");
static_assert(sizeof(GC_PASSWORD_SUFFIX_2) == 12, "the second suffix piece has 11 characters");

namespace buildsettings {

const std::string& applicationGameId() {
  static const std::string id = GC_GAME_ID;
  return id;
}

std::string gameServerPasswordSuffix() {
  return std::string(GC_PASSWORD_SUFFIX_1) + GC_PASSWORD_SUFFIX_2;
}

}  // namespace buildsettings
