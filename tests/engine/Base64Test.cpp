/*
 * Checks the engine's Base64 encoder and decoder against known pairs, the 256 byte values, loosely
 * wrapped text and malformed text. The decoded helper turns the decoder's byte vector into a
 * string that compares directly with a literal, and passes the success flag out through an
 * optional pointer.
 */
#include <gtest/gtest.h>

#include "engine/Base64.h"

namespace {

std::string decoded(const std::string& text, bool* ok = nullptr) {
  std::vector<uint8_t> bytes;
  const bool result = engine::base64Decode(text, bytes);
  if (ok) *ok = result;
  return std::string(bytes.begin(), bytes.end());
}

TEST(Base64, Rfc4648Vectors) {
  struct Case {
    const char* plain;
    const char* encoded;
  };
  const Case cases[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(engine::base64Encode(std::string(c.plain)), c.encoded);
    bool ok = false;
    EXPECT_EQ(decoded(c.encoded, &ok), c.plain);
    EXPECT_TRUE(ok) << c.encoded;
  }
}

TEST(Base64, EveryByteValueRoundTrips) {
  std::string bytes;
  for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
  // Dropping 0 to 3 leading bytes gives lengths 256, 255, 254 and 253, which leave 1, 0, 2 and 1
  // bytes in the last group, so both padding lengths and no padding occur.
  for (size_t cut = 0; cut < 4; ++cut) {
    const std::string part = bytes.substr(cut);
    EXPECT_EQ(decoded(engine::base64Encode(part)), part);
  }
}

TEST(Base64, OptionalPaddingAndLineBreaks) {
  EXPECT_EQ(decoded("Zg"), "f");
  EXPECT_EQ(decoded("Zm8"), "fo");
  EXPECT_EQ(decoded("Zm9v\r\nYmFy\n"), "foobar");
  EXPECT_EQ(decoded("Zm9vYg=\n="), "foob");
}

TEST(Base64, InvalidTextGivesNothing) {
  const char* cases[] = {
      "Zm9v YmFy", "Zm9v*mFy", "Zg=a",       "Zg==Zg==",     "Z",     "Zm9vY", "Zg===",
      "=",         "====",     "Zm9v\tYmFy", "Zm9vYmFy\x80", "Zm8==",
  };
  for (const char* text : cases) {
    bool ok = true;
    EXPECT_EQ(decoded(text, &ok), "") << text;
    EXPECT_FALSE(ok) << text;
  }
  std::vector<uint8_t> bytes;
  // The explicit length 9 keeps the NUL inside the string; without it the text would end at Zm9v,
  // which is valid.
  EXPECT_FALSE(engine::base64Decode(std::string("Zm9v\0YmFy", 9), bytes));
  EXPECT_TRUE(bytes.empty());
}

}  // namespace
