#pragma once
// The character rules of the account text fields. ASCII only: bytes from 0x80 up are
// neither letters nor digits, so any Vietnamese letter fails these tests.

class Validation {
 public:
  static bool isAlpha(char c);
  static bool isNumber(char c);
  static bool isAlphaNumberic(char c);

  // False for null; true when every byte passes, so "" is true.
  static bool isAlphaString(const char* text);
  static bool isNumberString(const char* text);
  static bool isAlphaNumbericString(const char* text);

  static bool isValidUserName(const char* text);
  // Letters, digits and ! # $ % @ only; "" passes, null does not.
  static bool isValidPassword(const char* text);
  // False when the text is all digits or all letters ("" included).
  static bool checkPasswordRequireCharAndNumber(const char* text);
  // True (too simple) for two or more bytes that all equal the first.
  static bool checkSimplePassword(const char* text);
};
