#pragma once
// Reading helpers of the Bầu Cua records on top of the client's JSON reader.
#include <vector>

#include "core/JsonRead.h"

namespace BauCua {

// Whether the key holds a non-null array (what decides if a list of the board is replaced).
bool holdsArray(jsonread::Reader& reader, const char* key);

// Replaces out by the integers of the key's array, in order, when the key holds a non-null
// array, and says whether it did. Each entry reads as a scalar does (null reads 0); an entry
// that is not a number is a read fault of the reader, and out is then left as it was.
bool readIntArray(jsonread::Reader& reader, const char* key, std::vector<int>& out);

}  // namespace BauCua
