#pragma once
// Values the build fixes for this app: CMake cache variables GC_GAME_ID, GC_PASSWORD_SUFFIX_1
// and GC_PASSWORD_SUFFIX_2. The repo holds test values; a release build passes its own with -D.
// They are secrets: never logged.
#include <string>

namespace buildsettings {

// The application game id sent to the API server (32 upper-case letters and digits).
const std::string& applicationGameId();

// The suffix of the game-server password digest: a 21-character piece then an
// 11-character piece, joined at run time.
std::string gameServerPasswordSuffix();

}  // namespace buildsettings
