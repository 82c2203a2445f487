/*
 * Checks the text helpers of GameUtils: money formats, number parsing, shortened names, random
 * numbers and API links. Where related functions differ only in detail, one row holds the input
 * and the result of each, so the differences can be read side by side. The link test changes the
 * shared API host and puts it back.
 */
#include <gtest/gtest.h>

#include "core/GameUtils.h"

namespace {

struct MoneyCase {
  uint64_t amount;
  const char* grouped;
  const char* shortMoney;
  const char* niceShort;
};

// Both short formats keep the grouped form up to 9,999, then switch to K, M and B. The first
// divides as a float and rounds to two decimals, the second drops the remainder: 99,999 gives
// "100.00 K" and "99 K". The unit is chosen from the amount before rounding, so 999,999 reads
// "1000.00 K" and not "1.00 M".
TEST(MoneyFormat, AllThreeFormats) {
  const MoneyCase cases[] = {
      {0, "0", "0", "0"},
      {7, "7", "7", "7"},
      {999, "999", "999", "999"},
      {1000, "1,000", "1,000", "1,000"},
      {9999, "9,999", "9,999", "9,999"},
      {10000, "10,000", "10.00 K", "10 K"},
      {12345, "12,345", "12.35 K", "12 K"},
      {99999, "99,999", "100.00 K", "99 K"},
      {999999, "999,999", "1000.00 K", "999 K"},
      {1000000, "1,000,000", "1.00 M", "1 M"},
      {1234567, "1,234,567", "1.23 M", "1 M"},
      {1500000, "1,500,000", "1.50 M", "1 M"},
      {1999999, "1,999,999", "2.00 M", "1 M"},
      {999999999, "999,999,999", "1000.00 M", "999 M"},  // the nearest float is 10^9
      {1000000000, "1,000,000,000", "1.00 B", "1 B"},
      {4294967296ull, "4,294,967,296", "4.29 B", "4 B"},
      {1000000000000ull, "1,000,000,000,000", "1000.00 B", "1000 B"},
      // 2^64 - 1 is 2^64 as a float; the quotient rounds to the float 18446743552.
      {UINT64_MAX, "18,446,744,073,709,551,615", "18446743552.00 B", "18446744073 B"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GameUtils::convertMoneyToString(c.amount), c.grouped) << c.amount;
    EXPECT_EQ(GameUtils::getShortDisplayMoney(c.amount), c.shortMoney) << c.amount;
    EXPECT_EQ(GameUtils::getNiceShortDisplayMoney(c.amount), c.niceShort) << c.amount;
  }
  // The largest amount has 20 digits and 6 commas, which makes this the longest grouped text.
  EXPECT_EQ(GameUtils::convertMoneyToString(UINT64_MAX).size(), 26u);
}

// A single character that is not a digit, a minus sign included, turns the whole result into 0.
// Otherwise the number is reduced modulo 2^32 and read as signed: 4294967303 - 4294967296 = 7, and
// 2147483648 becomes INT32_MIN. The reduction also holds for 2^64, which no 64-bit integer can
// store.
TEST(ConvertStringToLong, DigitsOnlyModulo2To32) {
  struct Case {
    const char* in;
    int32_t out;
  };
  const Case cases[] = {
      {"", 0},
      {"-5", 0},
      {"12a", 0},
      {"007", 7},
      {"2147483647", INT32_MAX},
      {"2147483648", INT32_MIN},
      {"4294967295", -1},
      {"4294967296", 0},
      {"4294967303", 7},
      {"18446744073709551616", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(GameUtils::convertStringToLong(c.in), c.out) << c.in;
}

// The limits are 6, 13 and 20 bytes, and text that fits is returned whole. Longer text is cut to
// 6, 10 or 17 bytes before the dots are added, so only the first form can exceed its limit. A cut
// inside a letter moves back to its first byte: byte 6 of "Nguyễn" lies in the ễ at bytes 5 to 7,
// which leaves "Nguy...".
TEST(ShortDisplayStrings, CutByBytesAtTheStartOfALetter) {
  struct Case {
    std::string in;
    std::string six, thirteen, twenty;
  };
  const std::string viet = "Nguy\xE1\xBB\x85n";  // "Nguyễn": 8 bytes, the 6th inside the ễ
  // "Người chơi Việt Nam": its 6th byte falls inside "ờ".
  const std::string player = "Ng\xC6\xB0\xE1\xBB\x9Di ch\xC6\xA1i Vi\xE1\xBB\x87t Nam";
  // "Trần Thị Hồng": its 10th byte falls inside "ị".
  const std::string name = "Tr\xE1\xBA\xA7n Th\xE1\xBB\x8B H\xE1\xBB\x93ng";
  const Case cases[] = {
      {"", "", "", ""},
      {"abcdef", "abcdef", "abcdef", "abcdef"},
      {"abcdefg", "abcdef...", "abcdefg", "abcdefg"},
      {"abcdefghijklm", "abcdef...", "abcdefghijklm", "abcdefghijklm"},
      {"abcdefghijklmn", "abcdef...", "abcdefghij...", "abcdefghijklmn"},
      {"abcdefghijklmnopqrst", "abcdef...", "abcdefghij...", "abcdefghijklmnopqrst"},
      {"abcdefghijklmnopqrstu", "abcdef...", "abcdefghij...", "abcdefghijklmnopq..."},
      {viet, "Nguy...", viet, viet},
      {player, "Ng\xC6\xB0...", "Ng\xC6\xB0\xE1\xBB\x9Di c...", "Ng\xC6\xB0\xE1\xBB\x9Di ch\xC6\xA1i Vi..."},
      {name, "Tr\xE1\xBA\xA7n...", "Tr\xE1\xBA\xA7n Th...", name},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GameUtils::getShortDisplayString(c.in), c.six) << c.in;
    EXPECT_EQ(GameUtils::getShort13DisplayString(c.in), c.thirteen) << c.in;
    EXPECT_EQ(GameUtils::getShort20DisplayString(c.in), c.twenty) << c.in;
  }
}

TEST(GameUtilsText, NullOrEmpty) {
  EXPECT_TRUE(GameUtils::isNullOrEmptyString(nullptr));
  EXPECT_TRUE(GameUtils::isNullOrEmptyString(""));
  EXPECT_FALSE(GameUtils::isNullOrEmptyString(" "));
}

TEST(GameUtilsText, RandomNumberStaysInHalfOpenRange) {
  // An empty range returns its lower bound.
  EXPECT_EQ(GameUtils::getRandomNumber(5, 5), 5);
  // The upper bound 7 is excluded, so 6 is the highest value expected. With 2000 even draws from
  // four values, missing either end is practically impossible.
  bool sawLow = false, sawHigh = false;
  for (int i = 0; i < 2000; ++i) {
    const int value = GameUtils::getRandomNumber(3, 7);
    ASSERT_GE(value, 3);
    ASSERT_LT(value, 7);
    sawLow |= value == 3;
    sawHigh |= value == 6;
  }
  EXPECT_TRUE(sawLow && sawHigh);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(GameUtils::getRandomNumber(0, 1), 0);
}

TEST(ApiLink, HostPortPathAndQuery) {
  const std::string saved = GameUtils::getApiHost();
  GameUtils::setApiHost("api.example.test");
  // The map sorts by key, so a comes before b in the link although b is listed first. Values are
  // inserted without escaping, as the blank in "x y" shows. A null and an empty map both leave out
  // the question mark.
  const std::map<std::string, std::string> query = {{"b", "2"}, {"a", "x y"}};
  const std::map<std::string, std::string> none;
  EXPECT_EQ(GameUtils::getApiLink("/game/bootstrap", nullptr), "http://api.example.test:9000/game/bootstrap");
  EXPECT_EQ(GameUtils::getApiLink("/game/bootstrap", &none), "http://api.example.test:9000/game/bootstrap");
  EXPECT_EQ(GameUtils::getApiLink("/auth/login", &query),
            "http://api.example.test:9000/auth/login?a=x y&b=2");
  // The checks above are EXPECT and not ASSERT, so a failing one does not return early and skip
  // this restore.
  GameUtils::setApiHost(saved);
}

}  // namespace
