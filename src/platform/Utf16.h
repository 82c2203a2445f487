#pragma once
// UTF-8 <-> UTF-16 for Java strings. Java's own "modified UTF-8" (JNI's NewStringUTF and
// GetStringUTFChars) writes characters above U+FFFF as two 3-byte surrogates and NUL as
// two bytes, so the bridge converts through real UTF-16 instead.
#include <string>
#include <string_view>

namespace platform {

// Decodes UTF-8 into UTF-16: characters above U+FFFF become surrogate pairs. Ill-formed
// input (stray continuation bytes, truncated sequences, overlong forms, encoded
// surrogates, values above U+10FFFF) becomes U+FFFD, one per maximal ill-formed part,
// and decoding goes on with the next byte that could start a character.
std::u16string utf8ToUtf16(std::string_view utf8);

// Encodes UTF-16 as UTF-8: surrogate pairs become one 4-byte character, a surrogate
// without its partner becomes U+FFFD.
std::string utf16ToUtf8(std::u16string_view utf16);

}  // namespace platform
