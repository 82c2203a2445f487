/*
 * Turns bytes into base64 text and back. Encoding takes three bytes at a time; decoding maps each
 * character through a table built at compile time and gathers four sextets into three bytes. At a
 * group boundary a fast loop runs as long as it meets plain characters, and what it cannot handle
 * falls to the per-character code, which deals with line breaks, padding and errors. Both share
 * the output and the input index.
 */
#include "engine/Base64.h"

#include <array>

namespace engine {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The three markers all lie above 63, so one comparison with 64 tells sextets from everything
// else.
constexpr uint8_t kInvalid = 0xFF;
constexpr uint8_t kSkip = 0xFE;  // line breaks
constexpr uint8_t kPad = 0xFD;

constexpr std::array<uint8_t, 256> makeTable() {
  std::array<uint8_t, 256> table{};
  for (auto& entry : table) entry = kInvalid;
  for (uint8_t i = 0; i < 64; ++i) table[static_cast<uint8_t>(kAlphabet[i])] = i;
  table['\r'] = kSkip;
  table['\n'] = kSkip;
  table['='] = kPad;
  return table;
}

constexpr std::array<uint8_t, 256> kTable = makeTable();

}  // namespace

bool base64Decode(const char* text, size_t length, std::vector<uint8_t>& out) {
  out.clear();
  // A null pointer is accepted only as empty text.
  if (text == nullptr) return length == 0;
  // Room for the whole groups plus a partial one, so the pushes below need no reallocation.
  out.reserve(length / 4 * 3 + 3);
  uint32_t group = 0;
  int held = 0;     // sextets in the current group
  int padding = 0;  // "=" seen so far; only "=" and line breaks may follow the first
  const auto* in = reinterpret_cast<const uint8_t*>(text);
  for (size_t i = 0; i < length; ++i) {
    // Fast path: four alphabet characters at a group boundary make three bytes at once.
    while (held == 0 && padding == 0 && i + 4 <= length) {
      const uint32_t a = kTable[in[i]], b = kTable[in[i + 1]], c = kTable[in[i + 2]], d = kTable[in[i + 3]];
      // Each marker has its top bit set and sextets stay below 64, so the OR reaches 64 as soon as
      // one of the four is not a sextet.
      if ((a | b | c | d) >= 64) break;
      const uint32_t quad = (a << 18) | (b << 12) | (c << 6) | d;
      out.push_back(static_cast<uint8_t>(quad >> 16));
      out.push_back(static_cast<uint8_t>(quad >> 8));
      out.push_back(static_cast<uint8_t>(quad));
      i += 4;
    }
    // The fast loop may have used up the text, and in[i] would then lie past its end.
    if (i >= length) break;
    const uint8_t code = kTable[in[i]];
    if (code < 64) {
      if (padding > 0) {
        out.clear();
        return false;
      }
      group = (group << 6) | code;
      if (++held == 4) {
        out.push_back(static_cast<uint8_t>(group >> 16));
        out.push_back(static_cast<uint8_t>(group >> 8));
        out.push_back(static_cast<uint8_t>(group));
        group = 0;
        held = 0;
      }
    } else if (code == kSkip) {
      continue;
    } else if (code == kPad) {
      // Only counted here; whether the number fits the last group is judged after the loop.
      ++padding;
    } else {
      out.clear();
      return false;
    }
  }
  // What is left must be a final group of 2 or 3 sextets, padded to 4 or not at all.
  const bool tailOk = (held == 0 && padding == 0) || (held == 2 && (padding == 0 || padding == 2)) ||
                      (held == 3 && (padding == 0 || padding == 1));
  if (!tailOk) {
    out.clear();
    return false;
  }
  if (held == 2) {
    // Two sextets are 12 bits, of which the upper 8 are the byte. "Zg" gives 25 and 32, so group
    // is 25 * 64 + 32 = 1632, and shifting by 4 leaves 102, the letter f.
    out.push_back(static_cast<uint8_t>(group >> 4));
  } else if (held == 3) {
    // Three sextets are 18 bits: two bytes and 2 bits left over.
    out.push_back(static_cast<uint8_t>(group >> 10));
    out.push_back(static_cast<uint8_t>(group >> 2));
  }
  return true;
}

bool base64Decode(const std::string& text, std::vector<uint8_t>& out) {
  return base64Decode(text.data(), text.size(), out);
}

std::string base64Encode(const uint8_t* data, size_t length) {
  std::string text;
  // Rounds up to whole groups: 4 bytes give 6 / 3 * 4 = 8 characters.
  text.reserve((length + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 3 <= length; i += 3) {
    const uint32_t group = (uint32_t{data[i]} << 16) | (uint32_t{data[i + 1]} << 8) | data[i + 2];
    text += kAlphabet[(group >> 18) & 63];
    text += kAlphabet[(group >> 12) & 63];
    text += kAlphabet[(group >> 6) & 63];
    text += kAlphabet[group & 63];
  }
  const size_t rest = length - i;
  if (rest > 0) {
    // Missing bytes count as zero bits. One byte left over gives two characters and "==", two give
    // three characters and "=".
    uint32_t group = uint32_t{data[i]} << 16;
    if (rest == 2) group |= uint32_t{data[i + 1]} << 8;
    text += kAlphabet[(group >> 18) & 63];
    text += kAlphabet[(group >> 12) & 63];
    text += rest == 2 ? kAlphabet[(group >> 6) & 63] : '=';
    text += '=';
  }
  return text;
}

std::string base64Encode(const std::string& bytes) {
  return base64Encode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

}  // namespace engine
