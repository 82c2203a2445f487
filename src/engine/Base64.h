#pragma once
// Base64 (RFC 4648, standard alphabet) for the packed payloads of the game server.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Decodes text into out. Line breaks (CR, LF) between characters are skipped; the
// padding "=" may be left out. Any other byte outside the alphabet, padding that is
// not at the end, or a length no encoder writes makes the whole text invalid: the
// result is false and out is left empty, never a partial decode.
bool base64Decode(const char* text, size_t length, std::vector<uint8_t>& out);
bool base64Decode(const std::string& text, std::vector<uint8_t>& out);

// Encodes with padding and without line breaks.
std::string base64Encode(const uint8_t* data, size_t length);
std::string base64Encode(const std::string& bytes);

}  // namespace engine
