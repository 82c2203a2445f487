/*
 * Converts text between UTF-8 and UTF-16 in one forward pass each way, putting U+FFFD in place of
 * ill-formed input instead of reporting an error. utf8ToUtf16 takes the sequence length and the
 * limits of the second byte from the lead byte, then gathers six bits from each further byte.
 * utf16ToUtf8 joins surrogate pairs into one code point and leaves the byte layout to appendUtf8.
 * Nothing is kept between calls, so a character split over two calls is not joined.
 */
#include "platform/Utf16.h"

#include <cstdint>

namespace platform {
namespace {

constexpr char16_t kReplacement = 0xFFFD;

bool inRange(unsigned char byte, unsigned char low, unsigned char high) {
  return byte >= low && byte <= high;
}

// Does not check cp: callers must pass no surrogate and nothing above U+10FFFF. U+20AC takes the
// three-byte branch and gives E2 82 AC.
void appendUtf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

}  // namespace

std::u16string utf8ToUtf16(std::string_view utf8) {
  std::u16string out;
  // Enough for any input: each unit written uses up at least one byte, and a four-byte character
  // gives only two units.
  out.reserve(utf8.size());
  size_t i = 0;
  const size_t n = utf8.size();
  while (i < n) {
    const unsigned char lead = static_cast<unsigned char>(utf8[i]);
    if (lead < 0x80) {
      out.push_back(lead);
      ++i;
      continue;
    }
    // Length and the allowed range of the second byte, which rules out overlong forms,
    // encoded surrogates (ED A0..BF) and values above U+10FFFF (F4 90..).
    size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;
    uint32_t cp = 0;
    if (inRange(lead, 0xC2, 0xDF)) {
      length = 2;
      cp = lead & 0x1F;
    } else if (inRange(lead, 0xE0, 0xEF)) {
      length = 3;
      cp = lead & 0x0F;
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (inRange(lead, 0xF0, 0xF4)) {
      length = 4;
      cp = lead & 0x07;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      out.push_back(kReplacement);  // stray continuation byte, C0, C1, F5..FF
      ++i;
      continue;
    }
    size_t taken = 1;
    bool complete = true;
    for (; taken < length; ++taken) {
      if (i + taken >= n) {
        complete = false;
        break;
      }
      const unsigned char next = static_cast<unsigned char>(utf8[i + taken]);
      const bool ok = taken == 1 ? inRange(next, low, high) : inRange(next, 0x80, 0xBF);
      if (!ok) {
        complete = false;
        break;
      }
      cp = (cp << 6) | (next & 0x3F);
    }
    // E2 82 41 stops with taken at 2, so it gives one U+FFFD and then "A". The lead byte always
    // counts, so the loop moves on.
    i += taken;  // a broken sequence ends before the byte that broke it
    if (!complete) {
      out.push_back(kReplacement);
      continue;
    }
    if (cp >= 0x10000) {
      // U+1F600 leaves F600 here, which splits into D83D and DE00.
      cp -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(cp));
    }
  }
  return out;
}

std::string utf16ToUtf8(std::u16string_view utf16) {
  std::string out;
  // Three bytes per unit is the worst case; a pair needs four for two units.
  out.reserve(utf16.size() * 3);
  for (size_t i = 0; i < utf16.size(); ++i) {
    const uint32_t unit = utf16[i];
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
        utf16[i + 1] <= 0xDFFF) {
      const uint32_t cp = 0x10000 + ((unit - 0xD800) << 10) + (static_cast<uint32_t>(utf16[i + 1]) - 0xDC00);
      appendUtf8(out, cp);
      ++i;
    } else if (unit >= 0xD800 && unit <= 0xDFFF) {
      appendUtf8(out, kReplacement);
    } else {
      appendUtf8(out, unit);
    }
  }
  return out;
}

}  // namespace platform
