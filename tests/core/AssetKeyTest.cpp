/*
 * Checks the XOR step applied to asset bytes: the key is two pieces joined, repeated over the
 * data, and applying it twice gives the original back.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "core/GameUtils.h"

namespace {

TEST(AssetKey, PiecesHaveTheirLengths) {
  EXPECT_EQ(std::strlen(GameUtils::ENCRYPT_KEY_1), 12u);
  EXPECT_EQ(std::strlen(GameUtils::ENCRYPT_KEY_2), 7u);
}

TEST(AssetKey, XorRepeatsTheJoinedKey) {
  const std::string key = std::string(GameUtils::ENCRYPT_KEY_1) + GameUtils::ENCRYPT_KEY_2;
  // 100 bytes cover five full rounds of the 19-character key plus five more, so the wrap-around is
  // exercised.
  std::vector<uint8_t> bytes(100);
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 7);
  const std::vector<uint8_t> original = bytes;
  GameUtils::unscrambleAssetBytes(bytes.data(), bytes.size());
  for (size_t j = 0; j < bytes.size(); ++j) {
    ASSERT_EQ(bytes[j], original[j] ^ static_cast<uint8_t>(key[j % 19])) << j;
  }
  GameUtils::unscrambleAssetBytes(bytes.data(), bytes.size());
  EXPECT_EQ(bytes, original);
  // A null pointer with length zero must be accepted as nothing to do.
  GameUtils::unscrambleAssetBytes(nullptr, 0);
}

}  // namespace
