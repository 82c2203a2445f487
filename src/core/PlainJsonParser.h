#pragma once
// A quick reader for the common case: text that is plain JSON (no comments, nothing after
// the value, integers within 64 bits, no surrogate escapes, nesting of at most 512). It
// builds the jsoncpp tree in place, member by member, without the copies jsoncpp's own
// reader makes of every member, which is most of a game event's cost. It declines anything
// else and leaves the caller's value untouched; jsonread::parse then hands the text to
// jsoncpp, so what is accepted and the tree it gives never depend on which reader ran.
#include <json/json.h>

namespace jsonread {

// True with the whole document in root; false (root untouched) when the text is not plain
// JSON as described above.
bool parsePlain(const char* begin, const char* end, Json::Value& root);

}  // namespace jsonread
