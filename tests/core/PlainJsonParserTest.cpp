#include "core/PlainJsonParser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../fuzz/PlainJsonFeed.h"
#include "core/JsonRead.h"
#include "support/FuzzCorpus.h"

namespace {

bool agrees(const std::string& text) {
  return plainjsonfuzz::agrees(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

bool quickAccepts(const std::string& text, Json::Value& root) {
  return jsonread::parsePlain(text.data(), text.data() + text.size(), root);
}

// Plain JSON: the quick reader takes it, and its tree equals jsoncpp's, types included.
TEST(PlainJsonParser, PlainTextGivesJsoncppsTree) {
  const std::vector<std::string> texts = {
      R"({"a":1,"b":[true,false,null],"c":{"d":"e"}})",
      " \t\r\n{ \"a\" : [ ] , \"b\" : { } } \n",
      "{}",
      "[]",
      "0",
      "-0",
      "17",
      "-17",
      "9223372036854775807",   // the largest int64
      "-9223372036854775808",  // the smallest int64
      "9223372036854775808",   // above int64: uint64
      "18446744073709551615",  // the largest uint64
      "1.5",
      "-0.0",
      "2.5e10",
      "1E-5",
      "123456789.123456789e-3",
      R"("plain")",
      R"("esc \" \\ \/ \b \f \n \r \t")",
      R"("\u0041\u00e9\u1ea1\uFFFF")",  // one, two and three UTF-8 bytes
      R"("\u0000 inside")",
      "\"Tiến Lên ạ\"",  // raw UTF-8
      std::string("\"raw \x01 control\""),
      std::string("\"not utf-8 \xff\xfe\""),
      R"({"k":1,"k":{"x":2}})",  // a repeated key takes its last value
      R"({"k":{"x":2},"k":3})",
      R"({"":""})",
      R"({"ke\u0079":"v"})",  // an escaped key
      R"({"listPlayers":[{"userInfo":{"playerId":11,"playerName":"Toi","totalChip":50000}}]})",
      R"([[[[[[[[[[1]]]]]]]]]])",
  };
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    Json::Value quick;
    EXPECT_TRUE(quickAccepts(text, quick));
    EXPECT_TRUE(agrees(text));
  }
}

// What is not plain JSON goes to jsoncpp: the quick reader leaves the value alone, and the
// reading entry answers as jsoncpp does (accepting some of these, refusing others).
TEST(PlainJsonParser, OtherTextIsLeftToJsoncpp) {
  const std::vector<std::string> texts = {
      "",
      "   ",
      R"({"a":1} // a comment)",
      R"({/* comment */"a":1})",
      R"({"a":1} trailing)",
      "{} {}",
      "01",
      "1.",
      ".5",
      "+1",
      "-",
      "1e",
      "18446744073709551616",  // past uint64: jsoncpp makes it a double
      "-9223372036854775809",
      "1e400",
      "-1e400",
      "1e-400",
      R"("\ud83d\ude00")",  // a surrogate pair
      R"("\udc00")",        // a lone low surrogate
      R"("\ud800")",
      R"("\x")",
      R"("\u12")",
      R"("\u12G4")",
      "\"unterminated",
      R"({"a":1,})",
      "[1,]",
      "[1 2]",
      R"({"a" 1})",
      R"({a:1})",
      "{'a':1}",
      "NaN",
      "Infinity",
      "tru",
      "nul",
      "\xEF\xBB\xBF{}",  // a byte-order mark
      std::string("{}\0tail", 7),
      std::string(600, '[') + std::string(600, ']'),    // deeper than the quick reader goes
      std::string(2000, '[') + std::string(2000, ']'),  // deeper than jsoncpp goes
  };
  for (const std::string& text : texts) {
    SCOPED_TRACE(text.substr(0, 40));
    Json::Value quick("kept");
    EXPECT_FALSE(quickAccepts(text, quick));
    EXPECT_EQ(quick, Json::Value("kept"));
    EXPECT_TRUE(agrees(text));
  }
}

TEST(PlainJsonParser, NullOrReversedRangeIsRefused) {
  Json::Value root("kept");
  const char text[] = "{}";
  EXPECT_FALSE(jsonread::parsePlain(nullptr, nullptr, root));
  EXPECT_FALSE(jsonread::parsePlain(text + 2, text, root));
  EXPECT_EQ(root, Json::Value("kept"));
}

TEST(PlainJsonParser, CorpusAgreesWithJsoncpp) {
  const std::vector<testsupport::CorpusFile> corpus = testsupport::fuzzCorpus("core_plain_json");
  ASSERT_FALSE(corpus.empty());
  for (const testsupport::CorpusFile& file : corpus) {
    SCOPED_TRACE(file.name);
    EXPECT_TRUE(agrees(file.bytes));
  }
}

}  // namespace
