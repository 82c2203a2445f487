/*
 * Pins down the string helpers by example, above all at their edges: null and empty input, long
 * output, overflow and repeated separators. The helpers are free functions and the cases share no
 * state.
 */
#include <gtest/gtest.h>

#include "core/StringUtils.h"

namespace {

TEST(Format, PrintsLikePrintf) {
  EXPECT_EQ(format("%s-%d-%.2f", "ab", 7, 1.5), "ab-7-1.50");
  EXPECT_EQ(format(nullptr), "");
  EXPECT_EQ(format("%s", ""), "");
}

TEST(Format, KeepsLongTextsWhole) {
  // The lengths lie on both sides of 256, and the brackets add two more, so 255 also yields 257
  // characters.
  for (size_t length : {255u, 256u, 257u, 10000u}) {
    const std::string text(length, 'x');
    EXPECT_EQ(format("%s", text.c_str()), text) << length;
    EXPECT_EQ(format("<%s>", text.c_str()), "<" + text + ">") << length;
  }
}

TEST(Trim, RemovesListedBytesAtBothEnds) {
  const std::string blanks = " \t\r\n";
  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      {"  ab c \n", "ab c"}, {" \t", ""}, {"", ""}, {"abc", "abc"}, {"\r\nx\r\n", "x"}, {"a  b", "a  b"},
  };
  for (const auto& c : cases) EXPECT_EQ(trim(c.in, blanks), c.out) << '"' << c.in << '"';
}

TEST(ConvertStringToULL, DigitsOnlyWithWrapAround) {
  struct Case {
    std::string in;
    uint64_t out;
  };
  // Anything but digits gives 0, the same as a real zero. Too large a number is not refused but
  // taken modulo 2^64, so 2^64 + 1 gives 1. The last text has an explicit length to keep its NUL
  // byte, and is split so that the 3 does not join the octal escape.
  const Case cases[] = {
      {"", 0},
      {"-5", 0},
      {"12a", 0},
      {" 1", 0},
      {"1 ", 0},
      {"+1", 0},
      {"007", 7},
      {"0", 0},
      {"18446744073709551615", UINT64_MAX},
      {"18446744073709551616", 0},  // 2^64 wraps to 0
      {"18446744073709551617", 1},
      {std::string("12\0"
                   "3",
                   4),
       0},
  };
  for (const auto& c : cases) EXPECT_EQ(convertStringToULL(c.in), c.out) << c.in;
}

TEST(Tokenize, DropsEmptyTokens) {
  using V = std::vector<std::string>;
  EXPECT_EQ(tokenize("a/b//c/", "/"), (V{"a", "b", "c"}));
  EXPECT_EQ(tokenize("///", "/"), V{});
  EXPECT_EQ(tokenize("", "/"), V{});
  EXPECT_EQ(tokenize("abc", "/"), V{"abc"});
  // Each character of the second argument separates on its own, in any mix.
  EXPECT_EQ(tokenize(" a,b ;c", " ,;"), (V{"a", "b", "c"}));
  EXPECT_EQ(tokenize("abc", ""), V{"abc"});
}

TEST(ToQueryParams, KeyOrderNothingEscaped) {
  EXPECT_EQ(to_query_params({}), "");
  // The pairs come out sorted by key, not in the order given.
  EXPECT_EQ(to_query_params({{"b", "2"}, {"a", "x y"}}), "?a=x y&b=2");
  EXPECT_EQ(to_query_params({{"B", "1"}, {"a", "&="}}), "?B=1&a=&=");  // byte order: upper case first
}

}  // namespace
