/*
 * Character and string checks built on everyByte, which applies one test to each byte up to the
 * terminating zero. Null fails, but an empty string passes, since no byte can fail the test;
 * callers that need content must check for it themselves.
 */
#include "core/Validation.h"

#include <cstring>

namespace {

template <typename Test>
bool everyByte(const char* text, Test test) {
  if (text == nullptr) return false;
  for (const char* p = text; *p != '\0'; ++p) {
    if (!test(*p)) return false;
  }
  return true;
}

}  // namespace

bool Validation::isAlpha(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool Validation::isNumber(char c) {
  return c >= '0' && c <= '9';
}

bool Validation::isAlphaNumberic(char c) {
  return isAlpha(c) || isNumber(c);
}

bool Validation::isAlphaString(const char* text) {
  return everyByte(text, isAlpha);
}

bool Validation::isNumberString(const char* text) {
  return everyByte(text, isNumber);
}

bool Validation::isAlphaNumbericString(const char* text) {
  return everyByte(text, isAlphaNumberic);
}

bool Validation::isValidUserName(const char* text) {
  return isAlphaNumbericString(text);
}

bool Validation::isValidPassword(const char* text) {
  // strchr also finds the terminating zero of its list, so a zero byte is ruled out first.
  return everyByte(
      text, [](char c) { return isAlphaNumberic(c) || (c != '\0' && std::strchr("!#$%@", c) != nullptr); });
}

bool Validation::checkPasswordRequireCharAndNumber(const char* text) {
  if (text == nullptr) return false;
  // True when the text is neither all digits nor all letters: "abc1" passes, and so does "!!". An
  // empty text counts as both and fails.
  return !isNumberString(text) && !isAlphaString(text);
}

bool Validation::checkSimplePassword(const char* text) {
  // A repeated byte needs at least two: "aa" gives true, "a" and "aab" give false.
  if (text == nullptr || text[0] == '\0' || text[1] == '\0') return false;
  return everyByte(text, [first = text[0]](char c) { return c == first; });
}
