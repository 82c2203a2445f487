/*
 * Feeds packed texts to the payload reader and checks what comes back or which error is thrown,
 * then checks how a picture name is cut out of a URL. Good payloads are made here with zlib and
 * the engine's Base64 encoder, and the broken ones are mostly derived from them. The size cap is
 * global state in GameUtils, so the fixture puts the default back after each test.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <random>

#include "core/GameUtils.h"
#include "engine/Base64.h"

namespace {

// size goes in as the room available and comes out as the length used, so the string must be cut
// to it.
std::string zlibCompress(const std::string& text) {
  uLongf size = compressBound(text.size());
  std::string out(size, '\0');
  EXPECT_EQ(compress2(reinterpret_cast<Bytef*>(&out[0]), &size, reinterpret_cast<const Bytef*>(text.data()),
                      text.size(), Z_DEFAULT_COMPRESSION),
            Z_OK);
  out.resize(size);
  return out;
}

std::string packed(const std::string& text) {
  return engine::base64Encode(zlibCompress(text));
}

// Text that compresses, but not to nothing: JSON-like records with varying numbers.
std::string largeJson(size_t bytes) {
  // The fixed seed gives the same text on each run and platform. Whole records are added, so the
  // result can be longer than asked for.
  std::mt19937 random(42);
  std::string text = "[";
  while (text.size() < bytes) {
    text += "{\"id\":" + std::to_string(random() % 100000) + ",\"name\":\"player" +
            std::to_string(random() % 977) + "\",\"money\":" + std::to_string(random()) + "},";
  }
  // Replaces the last comma. For a size of 1 the loop never runs and the text is just "]", which
  // will do because the reader does not parse the JSON.
  text.back() = ']';
  return text;
}

// Only PayloadError is caught; another exception type escapes and fails the test. "no error"
// matches none of the expected messages.
std::string errorOf(const std::string& text) {
  try {
    GameUtils::decompressZlibBase64(text.c_str());
  } catch (const PayloadError& error) {
    return error.what();
  }
  return "no error";
}

class DecompressTest : public ::testing::Test {
 protected:
  void TearDown() override { GameUtils::setMaxDecompressedSize(GameUtils::kDefaultMaxDecompressedSize); }
};

TEST_F(DecompressTest, RoundTripsPayloadsOfEverySize) {
  for (size_t size : {size_t{1}, size_t{100}, size_t{32767}, size_t{32768}, size_t{32769}, size_t{300000}}) {
    const std::string json = largeJson(size);
    EXPECT_EQ(GameUtils::decompressZlibBase64(packed(json).c_str()), json) << size;
  }
  // Packed empty text is still a complete zlib stream, so it succeeds, while an empty payload is
  // refused below.
  EXPECT_EQ(GameUtils::decompressZlibBase64(packed("").c_str()), "");
  const std::string vietnamese = "{\"msg\":\"Tài khoản không tồn tại\"}";
  EXPECT_EQ(GameUtils::decompressZlibBase64(packed(vietnamese).c_str()), vietnamese);
}

TEST_F(DecompressTest, AcceptsLineBrokenBase64) {
  const std::string json = largeJson(2000);
  std::string text = packed(json);
  // Each break takes two characters, so breaks go in at 76, 154, 232 and so on, leaving lines of
  // 76.
  for (size_t at = 76; at < text.size(); at += 78) text.insert(at, "\r\n");
  EXPECT_EQ(GameUtils::decompressZlibBase64(text.c_str()), json);
}

TEST_F(DecompressTest, UnreadablePayloadsThrowPayloadError) {
  const std::string good = packed(largeJson(5000));
  const std::string zlibBytes = zlibCompress(largeJson(5000));
  struct Case {
    const char* label;
    std::string text;
    const char* messageStart;
  };
  // The number is zlib's code: -5 (Z_BUF_ERROR) where the input stops before the stream ends, -3
  // (Z_DATA_ERROR) where the bytes are not valid. The last four bytes are the checksum, so cutting
  // them counts as a stop. In the last case the two header bytes are kept, and 0xff then announces
  // a reserved deflate block type.
  const Case cases[] = {
      {"empty text", "", "Exception during zlib decompression: (-5)"},
      {"not Base64", "this is {not} base64!", "Exception during Base64 decoding"},
      {"Base64 with a bad byte in the middle", good.substr(0, 40) + "*" + good.substr(40),
       "Exception during Base64 decoding"},
      {"Base64 with a blank", good.substr(0, 40) + " " + good.substr(40), "Exception during Base64 decoding"},
      {"padding in the middle", "QQ==" + good, "Exception during Base64 decoding"},
      {"impossible length", good + "A", "Exception during Base64 decoding"},
      {"truncated zlib stream", engine::base64Encode(zlibBytes.substr(0, zlibBytes.size() / 2)),
       "Exception during zlib decompression: (-5)"},
      {"stream without its checksum", engine::base64Encode(zlibBytes.substr(0, zlibBytes.size() - 4)),
       "Exception during zlib decompression: (-5)"},
      {"plain text as Base64", engine::base64Encode(std::string("{\"a\":1}")),
       "Exception during zlib decompression: (-3)"},
      {"corrupted deflate data", engine::base64Encode(zlibBytes.substr(0, 2) + std::string(200, '\xff')),
       "Exception during zlib decompression: (-3)"},
  };
  for (const auto& c : cases) {
    // rfind from position 0 can match only at the start, so this is a prefix test; the rest of the
    // message may vary.
    EXPECT_EQ(errorOf(c.text).rfind(c.messageStart, 0), 0u) << c.label << ": " << errorOf(c.text);
  }
  // Tested apart from the table because errorOf takes a std::string, which cannot be made from
  // null.
  EXPECT_THROW(GameUtils::decompressZlibBase64(nullptr), PayloadError);
  // A failed payload leaves nothing behind for the next one.
  EXPECT_EQ(GameUtils::decompressZlibBase64(packed("{\"a\":1}").c_str()), "{\"a\":1}");
}

TEST_F(DecompressTest, PayloadErrorIsARuntimeError) {
  EXPECT_THROW(GameUtils::decompressZlibBase64("!"), std::runtime_error);
}

TEST_F(DecompressTest, OutputCapStopsABombAsUnreadable) {
  // 64 MiB of zeros packs into about 64 KiB.
  const std::string bomb = packed(std::string(64u << 20, '\0'));
  // The packed text is small, so the refusal below comes from the size of the output and not of
  // the input.
  EXPECT_LT(bomb.size(), 200000u);
  EXPECT_EQ(errorOf(bomb).rfind("Exception during zlib decompression: output larger than 16777216 bytes", 0),
            0u)
      << errorOf(bomb);

  GameUtils::setMaxDecompressedSize(1000);
  const std::string json = largeJson(1000);
  // The cap is inclusive: 1000 bytes pass and 1001 are refused.
  EXPECT_EQ(GameUtils::decompressZlibBase64(packed(json.substr(0, 1000)).c_str()), json.substr(0, 1000));
  EXPECT_THROW(GameUtils::decompressZlibBase64(packed(json.substr(0, 1001)).c_str()), PayloadError);
}

TEST_F(DecompressTest, BytesAfterTheStreamEndAreIgnored) {
  // The appended bytes follow the checksum, where the stream is already complete.
  const std::string bytes = zlibCompress("{\"a\":1}") + "trailing";
  EXPECT_EQ(GameUtils::decompressZlibBase64(engine::base64Encode(bytes).c_str()), "{\"a\":1}");
}

TEST(ImageNameFromUrl, LastPathPartWithoutQuery) {
  struct Case {
    const char* url;
    const char* name;
  };
  const Case cases[] = {
      {"http://cdn.example.test/a/b/pic.png?v=2", "pic.png"},
      {"pic.png", "pic.png"},
      {"", ""},
      {"///", ""},
      {"http://h/a/b/", "b"},
      {"http://h/a/?", ""},
      {"http://h/a/pic.png?", "pic.png"},
      {"http://h/a/??x", "x"},
      {"http://h/a/pic.png?x=1?y=2", "pic.png"},
  };
  for (const auto& c : cases) EXPECT_EQ(GameUtils::getImageNameFromUrl(c.url), c.name) << c.url;
  EXPECT_EQ(GameUtils::getImageNameFromUrl(nullptr), "");
}

}  // namespace
