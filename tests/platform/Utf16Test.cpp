/*
 * Checks the conversion between UTF-8 and UTF-16 in both directions. Two tables pin down exact
 * results, with bad input turned into U+FFFD and not rejected. Two exhaustive loops then cover the
 * code points outside the surrogate range and the two-byte inputs, by converting there and back.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/Utf16.h"

namespace {

using platform::utf16ToUtf8;
using platform::utf8ToUtf16;

// One decoding row; the name labels a failure and also becomes part of the test's name.
struct Utf8Case {
  const char* name;
  std::string utf8;
  std::u16string utf16;
};

class Utf8ToUtf16 : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8ToUtf16, Decodes) {
  EXPECT_EQ(utf8ToUtf16(GetParam().utf8), GetParam().utf16) << GetParam().name;
}

// The replacement character, a single UTF-16 unit, expected wherever input is malformed.
const std::u16string R(1, u'\xFFFD');

// The number of marks follows a rule: a cut-off sequence that was valid so far gives one mark,
// while bytes that cannot belong together give one each. So E1 BA at the end gives one, but E0 80
// AF gives three, because 80 may not follow E0. The split literals stop a hex escape from
// swallowing the letter b as another digit.
INSTANTIATE_TEST_SUITE_P(
    Table, Utf8ToUtf16,
    ::testing::Values(Utf8Case{"empty", "", u""}, Utf8Case{"ascii", "zone.ping", u"zone.ping"},
                      Utf8Case{"nul kept", std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
                      Utf8Case{"vietnamese", "Tiến Lên", u"Ti\u1EBFn L\u00EAn"},
                      Utf8Case{"two byte edge", "\xC2\x80\xDF\xBF", u"\u0080\u07FF"},
                      Utf8Case{"three byte edge", "\xE0\xA0\x80\xEF\xBF\xBF", u"\u0800\uFFFF"},
                      Utf8Case{"emoji is a surrogate pair", "\xF0\x9F\x98\x80", u"\xD83D\xDE00"},
                      Utf8Case{"highest code point", "\xF4\x8F\xBF\xBF", u"\xDBFF\xDFFF"},
                      Utf8Case{"stray continuation",
                               "a\x80"
                               "b",
                               u"a" + R + u"b"},
                      Utf8Case{"invalid bytes", "\xFF\xFE", R + R},
                      Utf8Case{"c0 c1 never valid", "\xC0\xAF", R + R},
                      Utf8Case{"overlong three byte", "\xE0\x80\xAF", R + R + R},
                      Utf8Case{"overlong four byte", "\xF0\x80\x80\xAF", R + R + R + R},
                      Utf8Case{"encoded surrogate", "\xED\xA0\x80", R + R + R},
                      Utf8Case{"above U+10FFFF", "\xF4\x90\x80\x80", R + R + R + R},
                      Utf8Case{"f5 lead", "\xF5\x80", R + R},
                      Utf8Case{"truncated at end", "ok\xE1\xBA", u"ok" + R},
                      Utf8Case{"truncated emoji at end", "\xF0\x9F\x98", R},
                      Utf8Case{"truncated then ascii", "\xE1\xBAx", R + u"x"},
                      Utf8Case{"truncated then a full character", "\xC3\xE1\xBA\xBF", R + u"\u1EBF"}),
    [](const ::testing::TestParamInfo<Utf8Case>& info) {
      std::string name = info.param.name;
      for (char& c : name) {
        // Test names may hold only letters, digits and underscores, so "two byte edge" becomes
        // "two_byte_edge". The cast is needed because isalnum is undefined for negative char
        // values.
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      }
      return name;
    });

struct Utf16Case {
  const char* name;
  std::u16string utf16;
  std::string utf8;
};

class Utf16ToUtf8 : public ::testing::TestWithParam<Utf16Case> {};

TEST_P(Utf16ToUtf8, Encodes) {
  EXPECT_EQ(utf16ToUtf8(GetParam().utf16), GetParam().utf8) << GetParam().name;
}

// An unpaired surrogate becomes EF BF BD, the UTF-8 form of U+FFFD. With two highs and a low, the
// first high stands alone and the second pairs with the low.
INSTANTIATE_TEST_SUITE_P(
    Table, Utf16ToUtf8,
    ::testing::Values(Utf16Case{"empty", u"", ""}, Utf16Case{"ascii", u"abc", "abc"},
                      Utf16Case{"nul kept", std::u16string(u"a\0b", 3), std::string("a\0b", 3)},
                      Utf16Case{"vietnamese", u"Ti\u1EBFn L\u00EAn", "Tiến Lên"},
                      Utf16Case{"pair", u"\xD83D\xDE00", "\xF0\x9F\x98\x80"},
                      Utf16Case{"lone high",
                                u"a\xD83D"
                                u"b",
                                "a\xEF\xBF\xBD"
                                "b"},
                      Utf16Case{"lone high at end", u"a\xD83D", "a\xEF\xBF\xBD"},
                      Utf16Case{"lone low", u"\xDE00x", "\xEF\xBF\xBDx"},
                      Utf16Case{"reversed pair", u"\xDE00\xD83D", "\xEF\xBF\xBD\xEF\xBF\xBD"},
                      Utf16Case{"two highs then low", u"\xD83D\xD83D\xDE00", "\xEF\xBF\xBD\xF0\x9F\x98\x80"}),
    [](const ::testing::TestParamInfo<Utf16Case>& info) {
      std::string name = info.param.name;
      for (char& c : name) {
        // The same renaming as in the first table; the results must stay unique within the suite.
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      }
      return name;
    });

TEST(Utf16, EveryCodePointRoundTrips) {
  for (char32_t cp = 0; cp <= 0x10FFFF; ++cp) {
    // Surrogates are not characters by themselves and would come back as U+FFFD, so they cannot
    // round-trip.
    if (cp >= 0xD800 && cp <= 0xDFFF) continue;
    std::u16string units;
    if (cp >= 0x10000) {
      // For U+1F600 the offset is F600: its upper bits 3D give D83D, and its lower ten bits 200
      // give DE00.
      units.push_back(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
      units.push_back(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
    } else {
      units.push_back(static_cast<char16_t>(cp));
    }
    std::string utf8 = utf16ToUtf8(units);
    // Fatal, so a broken converter stops at the first code point instead of reporting a million.
    ASSERT_EQ(utf8ToUtf16(utf8), units) << std::hex << static_cast<uint32_t>(cp);
  }
}

TEST(Utf16, ArbitraryBytesNeverBreakTheDecoder) {
  // Every two-byte input: the output stays well-formed UTF-16 and re-encodes cleanly.
  for (int a = 0; a < 256; ++a) {
    for (int b = 0; b < 256; ++b) {
      std::string bytes{static_cast<char>(a), static_cast<char>(b)};
      std::u16string units = utf8ToUtf16(bytes);
      // Two bytes give at most one unit each, as with two ASCII letters or two bad bytes.
      ASSERT_LE(units.size(), 2u);
      std::string again = utf16ToUtf8(units);
      // A lone surrogate in the first result would return as U+FFFD and fail here.
      ASSERT_EQ(utf8ToUtf16(again), units);
    }
  }
}

}  // namespace
