/*
 * Checks the rules by which fields are read from JSON and how faults are reported. A Reader works
 * on one object: an absent key gives the caller's default, a null gives zero, false or empty text,
 * and a value that cannot be converted fails the reader, which then assigns nothing more. Faults
 * show up in flags and return values, not as exceptions. Further tests cover parsing and writing
 * text, and CJsonSerializer, which fills a record from a text or from a value already parsed.
 */
#include "core/JsonRead.h"

#include <gtest/gtest.h>

#include <limits>
#include <type_traits>

#include "ModelTestUtil.h"
#include "model/Card.h"
#include "model/GameSetting.h"
#include "model/PlayerManager.h"

namespace {

using modeltest::parseOrDie;

// One scalar of each width read from {"k": <value>} (or {} when value is empty).
struct ScalarCase {
  const char* value;  // JSON text of the key's value; nullptr: key absent
  bool ok;
  int32_t asInt;
  uint64_t asUInt64;
  bool asBool;
  std::string asText;
};

// The absent case is handled apart because label takes a std::string, which cannot be built from a
// null pointer.
void PrintTo(const ScalarCase& c, std::ostream* os) {
  *os << (c.value ? modeltest::label(c.value) : "absent");
}

class ScalarReadTest : public ::testing::TestWithParam<ScalarCase> {};

TEST_P(ScalarReadTest, ReadsLikeTheRule) {
  const ScalarCase& c = GetParam();
  // The value is pasted into the text as it is, so a row must hold valid JSON, with its own quotes
  // for a text; otherwise parseOrDie throws.
  Json::Value root = parseOrDie(c.value ? std::string("{\"k\": ") + c.value + "}" : "{}");
  {
    // 77 is neither the default nor an expected result in any row, so a field left alone can be
    // told from an assigned one.
    int32_t i = 77;
    jsonread::Reader reader(root);
    reader.read("k", i, -1);
    EXPECT_EQ(reader.ok(), c.ok) << (c.value ? c.value : "(absent)");
    if (reader.ok()) {
      EXPECT_EQ(i, c.asInt);
    } else {
      EXPECT_EQ(i, 77) << "a failed read leaves the field as it was";
    }
  }
  {
    // The row's ok describes the int read only. Each block has its own reader, since a failed one
    // would assign nothing more, and compares the value only if its own read succeeded.
    uint64_t u = 77;
    jsonread::Reader reader(root);
    reader.read("k", u, 5);
    if (reader.ok()) {
      EXPECT_EQ(u, c.asUInt64);
    }
  }
  {
    // The field starts as true and its default is true, so the false expected for 0 and null can
    // only come from the value.
    bool b = true;
    jsonread::Reader reader(root);
    reader.read("k", b, true);
    if (reader.ok()) {
      EXPECT_EQ(b, c.asBool);
    }
  }
  {
    std::string t = "old";
    jsonread::Reader reader(root);
    reader.read("k", t, "dflt");
    if (reader.ok()) {
      EXPECT_EQ(t, c.asText);
    }
  }
}

// 2.5 is cut to 2 for the integers but kept whole as text. 4294967297 is 2^32 + 1 and would wrap
// to 1 in 32 bits, so the int read has to fail instead of returning a wrong number.
INSTANTIATE_TEST_SUITE_P(Values, ScalarReadTest,
                         ::testing::Values(
                             // absent: the defaults (-1, 5, true, "dflt")
                             ScalarCase{nullptr, true, -1, 5, true, "dflt"},
                             // present null: jsoncpp's conversion of null, not the default
                             ScalarCase{"null", true, 0, 0, false, ""},
                             ScalarCase{"7", true, 7, 7, true, "7"}, ScalarCase{"0", true, 0, 0, false, "0"},
                             ScalarCase{"true", true, 1, 1, true, "true"},
                             ScalarCase{"2.5", true, 2, 2, true, "2.5"},
                             // text where a number is read: a fault
                             ScalarCase{"\"12\"", false, 0, 0, false, "12"},
                             // beyond 32 bits: a fault for the int read
                             ScalarCase{"4294967297", false, 0, 4294967297ull, true, "4294967297"}));

TEST(JsonReadTest, WrongTypesAreFaultsNotExceptions) {
  struct Case {
    const char* json;
    const char* key;
    int kind;  // 0 int, 1 uint64, 2 bool, 3 text, 4 float
  };
  // The kind picks the variable, whose type decides how the value is read. Besides wrong types
  // there are numbers out of range: -1 for an unsigned field and 1e30 for an int.
  const Case cases[] = {
      {R"({"k": "x"})", "k", 0},  {R"({"k": -1})", "k", 1},      {R"({"k": "x"})", "k", 2},
      {R"({"k": [1]})", "k", 3},  {R"({"k": {}})", "k", 3},      {R"({"k": "1.5"})", "k", 4},
      {R"({"k": 1e30})", "k", 0}, {R"({"k": -0.5e30})", "k", 1},
  };
  for (const Case& c : cases) {
    Json::Value root = parseOrDie(c.json);
    // Created before the reader, so that it notices a fault raised later without being handed that
    // reader.
    jsonread::ReadCheck check;
    jsonread::Reader reader(root);
    int32_t i = 0;
    uint64_t u = 0;
    bool b = false;
    std::string t;
    float f = 0;
    EXPECT_NO_THROW({
      switch (c.kind) {
        case 0:
          reader.read(c.key, i, 0);
          break;
        case 1:
          reader.read(c.key, u, 0);
          break;
        case 2:
          reader.read(c.key, b, false);
          break;
        case 3:
          reader.read(c.key, t, "");
          break;
        default:
          reader.read(c.key, f, 0.f);
          break;
      }
    });
    EXPECT_FALSE(reader.ok()) << c.json;
    EXPECT_TRUE(check.failed()) << c.json;
    EXPECT_FALSE(jsonread::lastFault().empty());
  }
}

TEST(JsonReadTest, AfterAFaultNothingMoreIsAssigned) {
  Json::Value root = parseOrDie(R"({"a": 1, "b": "bad", "c": 3})");
  jsonread::Reader reader(root);
  // d starts at 9, not at its default of -1, so a stopped reader that still handed out defaults
  // would be caught.
  int a = 0, b = 0, c = 0, d = 9;
  reader.read("a", a, -1);
  reader.read("b", b, -1);
  reader.read("c", c, -1);
  reader.read("d", d, -1);  // absent, but the reader has stopped
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 0);
  EXPECT_EQ(c, 0);
  EXPECT_EQ(d, 9);
}

TEST(JsonReadTest, ValueThatIsNotAnObjectIsAFault) {
  // These texts are valid JSON, so parsing succeeds and the fault appears only when a key is
  // looked up.
  for (const char* text : {"[1, 2]", "5", "\"text\"", "true"}) {
    Json::Value root = parseOrDie(text);
    jsonread::Reader reader(root);
    int x = 4;
    EXPECT_NO_THROW(reader.read("x", x, -1));
    EXPECT_FALSE(reader.ok()) << text;
    EXPECT_EQ(x, 4);
  }
  // A default-constructed Json::Value is null.
  Json::Value null;
  jsonread::Reader reader(null);
  int x = 4;
  reader.read("x", x, -1);
  EXPECT_TRUE(reader.ok()) << "null reads as an empty object";
  EXPECT_EQ(x, -1);
}

TEST(JsonReadTest, FloatsBeyondTheirRangeBecomeInfinite) {
  // 1e300 fits a double but not a float, whose largest value is about 3.4e38. Unlike an integer
  // out of range, this is no fault, and the sign is kept. 0.25 is exact in binary, so it can be
  // compared directly.
  Json::Value root = parseOrDie(R"({"big": 1e300, "small": -1e300, "plain": 0.25})");
  jsonread::Reader reader(root);
  float big = 0, small = 0, plain = 0;
  reader.read("big", big, 0.f);
  reader.read("small", small, 0.f);
  reader.read("plain", plain, 0.f);
  EXPECT_TRUE(reader.ok());
  EXPECT_EQ(big, std::numeric_limits<float>::infinity());
  EXPECT_EQ(small, -std::numeric_limits<float>::infinity());
  EXPECT_EQ(plain, 0.25f);
}

TEST(JsonReadTest, ParseRejectsWhatIsNotJson) {
  // Holds 42 so that a failed parse which cleared or partly filled the root would show.
  Json::Value root(42);
  for (const char* text : {"", "{", "not json", "{\"a\": }", "{\"a\" 1}"}) {
    EXPECT_FALSE(jsonread::parse(std::string(text), root)) << text;
    EXPECT_EQ(root, Json::Value(42)) << "root untouched";
  }
  EXPECT_FALSE(jsonread::parse(static_cast<const char*>(nullptr), root));
  // The brackets are closed again in the call, so depth alone is the reason for the refusal.
  const std::string deep(5000, '[');
  EXPECT_FALSE(jsonread::parse(deep + std::string(5000, ']'), root)) << "nesting beyond the limit";
}

TEST(JsonReadTest, ParseAllowsComments) {
  Json::Value root;
  // The newline ends the first comment; without it the object would be part of that comment.
  ASSERT_TRUE(jsonread::parse(std::string("// note\n{\"a\": /* one */ 1}"), root));
  EXPECT_EQ(root["a"].asInt(), 1);
}

TEST(JsonReadTest, WriteStyledParsesBack) {
  Json::Value value;
  value["b"] = 2;
  value["a"]["x"] = "y";
  const std::string text = jsonread::writeStyled(value);
  EXPECT_NE(text.find('\n'), std::string::npos) << "one member per line";
  EXPECT_EQ(parseOrDie(text), value);
}

}  // namespace

namespace {

// These are checked at compile time, so a change that makes one of the records copyable stops the
// build. A plain copy of a record that owns children would leave two owners for the same objects.
static_assert(!std::is_copy_constructible_v<Card> && !std::is_copy_assignable_v<Card>,
              "records are not copied");
static_assert(!std::is_copy_constructible_v<GameSetting>, "records own their children");
static_assert(!std::is_copy_constructible_v<PlayerManager>, "records own their seats");

TEST(CJsonSerializerTest, FailuresLeaveTheRecordOrReportTheFault) {
  Card card(7);
  std::string empty;
  EXPECT_FALSE(CJsonSerializer::Deserialize(&card, empty));
  EXPECT_FALSE(CJsonSerializer::Deserialize(&card, static_cast<const char*>(nullptr)));
  std::string broken = "{\"id\": 3";
  EXPECT_FALSE(CJsonSerializer::Deserialize(&card, broken));
  EXPECT_EQ(card.getCardId(), 7) << "untouched when the text is not JSON";
  std::string wrongShape = "[3]";
  // This text parses, so the failure comes from reading the record. The id is not checked
  // afterwards, because a failed read may leave a record partly changed.
  EXPECT_FALSE(CJsonSerializer::Deserialize(&card, wrongShape));
  std::string good = "{\"id\": 3}";
  // A missing record is refused even when the text is good.
  EXPECT_FALSE(CJsonSerializer::Deserialize(nullptr, good));
  EXPECT_TRUE(CJsonSerializer::Deserialize(&card, good));
  EXPECT_EQ(card.getCardId(), 3);
  // A string literal selects the const char* overload, while the calls above with std::string
  // variables use the other one.
  EXPECT_TRUE(CJsonSerializer::Deserialize(&card, "{\"id\": 9}"));
  EXPECT_EQ(card.getCardId(), 9);

  Json::Value parsed = parseOrDie(R"({"card": {"id": 11}, "bad": {"id": [1]}})");
  // DeserializeValue skips the parsing, so a record can be read from one member of a larger
  // document.
  EXPECT_TRUE(CJsonSerializer::DeserializeValue(&card, parsed["card"]));
  EXPECT_EQ(card.getCardId(), 11);
  EXPECT_FALSE(CJsonSerializer::DeserializeValue(&card, parsed["bad"]));
  EXPECT_FALSE(CJsonSerializer::DeserializeValue(nullptr, parsed["card"]));
}

}  // namespace
