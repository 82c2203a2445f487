/*
 * Checks the character classes over the whole byte range, then runs one table of texts through the
 * string rules. Each row holds the answers of seven rules for the same text, so a change to one
 * rule shows which kinds of text it affects.
 */
#include <gtest/gtest.h>

#include "core/Validation.h"

namespace {

TEST(Validation, CharacterClassesAreAsciiOnly) {
  // Bytes from 128 up become negative where char is signed, and must still be neither letter nor
  // digit.
  for (int b = 0; b < 256; ++b) {
    const char c = static_cast<char>(b);
    const bool letter = (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z');
    const bool digit = b >= '0' && b <= '9';
    EXPECT_EQ(Validation::isAlpha(c), letter) << b;
    EXPECT_EQ(Validation::isNumber(c), digit) << b;
    EXPECT_EQ(Validation::isAlphaNumberic(c), letter || digit) << b;
  }
}

// The rows are filled by position, so the order of these fields must match the column heads in the
// table.
struct StringCase {
  const char* text;
  bool alpha, number, alphaNumber, userName, password, charAndNumber, simple;
};

TEST(Validation, StringRules) {
  // Null fails each rule, while empty text passes those that only look for a wrong character. The
  // c&n column holds for text that is neither all letters nor all digits, so "!#$%@" passes with
  // neither. The simple column needs one character repeated at least twice: "##" counts, "a" does
  // not.
  const StringCase cases[] = {
      // text          alpha  number alnum  user   pass   c&n    simple
      {nullptr, false, false, false, false, false, false, false},
      {"", true, true, true, true, true, false, false},
      {"abc", true, false, true, true, true, false, false},
      {"123", false, true, true, true, true, false, false},
      {"abc123", false, false, true, true, true, true, false},
      {"abc#1", false, false, false, false, true, true, false},
      {"!#$%@", false, false, false, false, true, true, false},
      {"ab c", false, false, false, false, false, true, false},
      {"a&b", false, false, false, false, false, true, false},
      {"aaaa", true, false, true, true, true, false, true},
      {"aaab", true, false, true, true, true, false, false},
      {"a", true, false, true, true, true, false, false},
      {"1111", false, true, true, true, true, false, true},
      {"##", false, false, false, false, true, true, true},
      {"Nguy\xE1\xBB\x85n", false, false, false, false, false, true, false},  // Nguyễn
  };
  for (const auto& c : cases) {
    // Streaming a null char pointer is undefined, so the label stands in for it.
    const char* label = c.text ? c.text : "(null)";
    EXPECT_EQ(Validation::isAlphaString(c.text), c.alpha) << label;
    EXPECT_EQ(Validation::isNumberString(c.text), c.number) << label;
    EXPECT_EQ(Validation::isAlphaNumbericString(c.text), c.alphaNumber) << label;
    EXPECT_EQ(Validation::isValidUserName(c.text), c.userName) << label;
    EXPECT_EQ(Validation::isValidPassword(c.text), c.password) << label;
    EXPECT_EQ(Validation::checkPasswordRequireCharAndNumber(c.text), c.charAndNumber) << label;
    EXPECT_EQ(Validation::checkSimplePassword(c.text), c.simple) << label;
  }
}

}  // namespace
