/*
 * Parses plain JSON by recursive descent with a single cursor that only moves forward. document()
 * starts value(), which picks a routine by the first byte; object() and array() call value() again
 * for their contents, writing straight into the tree. Any doubt returns false, and that result
 * passes up through all callers without rewinding the cursor. parsePlain builds into a local value
 * and swaps it out only after the whole text has been accepted.
 */
#include "core/PlainJsonParser.h"

#include <charconv>
#include <cstdint>
#include <string>
#include <system_error>

namespace jsonread {
namespace {

// Deep enough for every payload the server sends; deeper text goes to jsoncpp, which
// refuses nesting past 1000.
constexpr int kMaxDepth = 512;

// Meant for one document() call per instance. It holds pointers into the caller's text, which must
// stay alive and unchanged while parsing runs.
class PlainParser {
 public:
  PlainParser(const char* begin, const char* end) : at_(begin), end_(end) {}

  bool document(Json::Value& root) {
    // The outermost container gets depth 1, so 512 nested arrays are accepted and the 513th is
    // declined.
    if (!value(root, 0)) return false;
    skipSpaces();
    return at_ == end_;  // anything after the value: jsoncpp decides what it means
  }

 private:
  void skipSpaces() {
    while (at_ != end_ && (*at_ == ' ' || *at_ == '\n' || *at_ == '\r' || *at_ == '\t')) ++at_;
  }

  bool take(char c) {
    skipSpaces();
    if (at_ == end_ || *at_ != c) return false;
    ++at_;
    return true;
  }

  // The length test comes first so that the comparison cannot run past end_. What follows the word
  // is not examined here: in "truex" the x is left over and makes the caller decline.
  bool literal(const char* word, size_t length) {
    if (static_cast<size_t>(end_ - at_) < length) return false;
    for (size_t i = 0; i < length; ++i)
      if (at_[i] != word[i]) return false;
    at_ += length;
    return true;
  }

  bool value(Json::Value& out, int depth) {
    skipSpaces();
    if (at_ == end_) return false;
    switch (*at_) {
      case '{':
        return object(out, depth + 1);
      case '[':
        return array(out, depth + 1);
      case '"': {
        const char* begin = nullptr;
        const char* end = nullptr;
        if (!string(begin, end)) return false;
        // Json::Value copies the bytes, so the view may point into scratch_ even though a later
        // string overwrites it.
        out = Json::Value(begin, end);
        return true;
      }
      case 't':
        if (!literal("true", 4)) return false;
        out = Json::Value(true);
        return true;
      case 'f':
        if (!literal("false", 5)) return false;
        out = Json::Value(false);
        return true;
      case 'n':
        if (!literal("null", 4)) return false;
        out = Json::Value();
        return true;
      default:
        // Any other first byte lands here, and number() declines it unless it is a digit or a
        // minus sign.
        return number(out);
    }
  }

  bool object(Json::Value& out, int depth) {
    if (depth > kMaxDepth) return false;
    ++at_;  // '{'
    out = Json::Value(Json::objectValue);
    skipSpaces();
    // An empty object is recognised only before the loop. After a comma a key is required, so
    // {"a":1,} is declined.
    if (at_ != end_ && *at_ == '}') {
      ++at_;
      return true;
    }
    for (;;) {
      skipSpaces();
      const char* keyBegin = nullptr;
      const char* keyEnd = nullptr;
      if (at_ == end_ || *at_ != '"' || !string(keyBegin, keyEnd)) return false;
      // The key may be a view into scratch_. demand() stores it in the object before value() runs,
      // so an escaped string inside the value cannot damage it.
      if (!take(':')) return false;
      // A repeated key takes its last value, as jsoncpp does.
      if (!value(*out.demand(keyBegin, keyEnd), depth)) return false;
      skipSpaces();
      if (at_ == end_) return false;
      if (*at_ == '}') {
        ++at_;
        return true;
      }
      if (*at_ != ',') return false;
      ++at_;
    }
  }

  bool array(Json::Value& out, int depth) {
    if (depth > kMaxDepth) return false;
    ++at_;  // '['
    out = Json::Value(Json::arrayValue);
    skipSpaces();
    if (at_ != end_ && *at_ == ']') {
      ++at_;
      return true;
    }
    for (;;) {
      // A null element is appended first and then parsed in place, which saves copying a finished
      // subtree. In [1,] the value() call after the comma meets the bracket and fails.
      if (!value(out.append(Json::Value()), depth)) return false;
      skipSpaces();
      if (at_ == end_) return false;
      if (*at_ == ']') {
        ++at_;
        return true;
      }
      if (*at_ != ',') return false;
      ++at_;
    }
  }

  // The string at the cursor, its quotes stripped: a view of the text itself when it holds
  // no escape, else the decoded bytes in scratch_ (valid until the next escaped string).
  // Raw bytes, control characters included, are kept as jsoncpp keeps them.
  bool string(const char*& begin, const char*& end) {
    ++at_;  // '"'
    const char* start = at_;
    while (at_ != end_ && *at_ != '"' && *at_ != '\\') ++at_;
    if (at_ == end_) return false;
    if (*at_ == '"') {
      begin = start;
      // end points at the closing quote, which is thus excluded, while the cursor moves past it.
      end = at_++;
      return true;
    }
    // The first backslash ends the quick scan. The bytes before it are copied, and the cursor
    // still stands on the backslash, so the loop below decodes it.
    scratch_.assign(start, at_);
    while (at_ != end_) {
      const char c = *at_++;
      if (c == '"') {
        begin = scratch_.data();
        end = scratch_.data() + scratch_.size();
        return true;
      }
      if (c != '\\') {
        scratch_ += c;
        continue;
      }
      if (at_ == end_) return false;
      switch (*at_++) {
        case '"':
          scratch_ += '"';
          break;
        case '\\':
          scratch_ += '\\';
          break;
        case '/':
          scratch_ += '/';
          break;
        case 'b':
          scratch_ += '\b';
          break;
        case 'f':
          scratch_ += '\f';
          break;
        case 'n':
          scratch_ += '\n';
          break;
        case 'r':
          scratch_ += '\r';
          break;
        case 't':
          scratch_ += '\t';
          break;
        case 'u':
          if (!codePoint()) return false;
          break;
        default:
          return false;
      }
    }
    // The text ended before a closing quote.
    return false;
  }

  // \uXXXX outside the surrogates, written as UTF-8; surrogates go to jsoncpp, which pairs
  // them or keeps a lone low one as it is.
  bool codePoint() {
    if (end_ - at_ < 4) return false;
    unsigned int cp = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = *at_++;
      // The first hex digit is the most significant: each round moves the earlier ones up four
      // bits.
      cp <<= 4;
      if (c >= '0' && c <= '9')
        cp |= static_cast<unsigned int>(c - '0');
      else if (c >= 'a' && c <= 'f')
        cp |= static_cast<unsigned int>(c - 'a' + 10);
      else if (c >= 'A' && c <= 'F')
        cp |= static_cast<unsigned int>(c - 'A' + 10);
      else
        return false;
    }
    if (cp >= 0xD800 && cp <= 0xDFFF) return false;
    if (cp < 0x80) {
      scratch_ += static_cast<char>(cp);
    } else if (cp < 0x800) {
      scratch_ += static_cast<char>(0xC0 | (cp >> 6));
      scratch_ += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      scratch_ += static_cast<char>(0xE0 | (cp >> 12));
      scratch_ += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      scratch_ += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return true;
  }

  static bool isDigit(char c) { return c >= '0' && c <= '9'; }

  // JSON's number grammar only. Integers read as jsoncpp types them: int64 when they fit,
  // uint64 above, anything larger declined; the rest as the nearest double, declined when
  // out of range.
  bool number(Json::Value& out) {
    const char* start = at_;
    const bool negative = at_ != end_ && *at_ == '-';
    if (negative) ++at_;
    if (at_ == end_ || !isDigit(*at_)) return false;
    // A leading zero stands alone. In 012 the number ends after the 0, and the caller declines on
    // meeting the 1.
    if (*at_ == '0') {
      ++at_;
    } else {
      while (at_ != end_ && isDigit(*at_)) ++at_;
    }
    const char* integerEnd = at_;
    bool integral = true;
    if (at_ != end_ && *at_ == '.') {
      integral = false;
      ++at_;
      if (at_ == end_ || !isDigit(*at_)) return false;
      while (at_ != end_ && isDigit(*at_)) ++at_;
    }
    if (at_ != end_ && (*at_ == 'e' || *at_ == 'E')) {
      integral = false;
      ++at_;
      if (at_ != end_ && (*at_ == '+' || *at_ == '-')) ++at_;
      if (at_ == end_ || !isDigit(*at_)) return false;
      while (at_ != end_ && isDigit(*at_)) ++at_;
    }
    // The sign is skipped here because integer() expects digits only and gets the sign as a flag.
    if (integral) return integer(start + (negative ? 1 : 0), integerEnd, negative, out);
    double real = 0;
    const std::from_chars_result read = std::from_chars(start, at_, real);
    // The conversion must succeed and also end exactly where the grammar scan ended. 1e999 fails
    // with a range error.
    if (read.ec != std::errc() || read.ptr != at_) return false;
    out = Json::Value(real);
    return true;
  }

  static bool integer(const char* digits, const char* end, bool negative, Json::Value& out) {
    uint64_t magnitude = 0;
    for (const char* p = digits; p != end; ++p) {
      const uint64_t digit = static_cast<uint64_t>(*p - '0');
      // Tests for overflow before multiplying. With magnitude 1844674407370955161 a final 5 gives
      // exactly UINT64_MAX and passes, while a 6 is declined.
      if (magnitude > (UINT64_MAX - digit) / 10) return false;
      magnitude = magnitude * 10 + digit;
    }
    if (negative) {
      // The negative range reaches one further than the positive, so -9223372036854775808 is
      // accepted.
      if (magnitude > static_cast<uint64_t>(INT64_MAX) + 1) return false;
      // The subtraction is done unsigned, where wrapping is defined: for 5 it gives 2^64 - 5,
      // which converts to -5. Negating a signed value would overflow for the smallest int64.
      out = Json::Value(static_cast<Json::Int64>(0 - magnitude));
    } else if (magnitude <= static_cast<uint64_t>(INT64_MAX)) {
      out = Json::Value(static_cast<Json::Int64>(magnitude));
    } else {
      out = Json::Value(static_cast<Json::UInt64>(magnitude));
    }
    return true;
  }

  // The next unread byte; it may equal end_, so it is compared with end_ before being read.
  const char* at_;
  const char* end_;
  // One buffer serves every escaped string, keys and values alike.
  std::string scratch_;
};

}  // namespace

bool parsePlain(const char* begin, const char* end, Json::Value& root) {
  if (begin == nullptr || end == nullptr || end < begin) return false;
  Json::Value parsed;
  PlainParser parser(begin, end);
  if (!parser.document(parsed)) return false;
  root.swap(parsed);
  return true;
}

}  // namespace jsonread
