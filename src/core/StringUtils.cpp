/*
 * Byte-based text helpers that keep no state between calls. format only wraps its arguments in a
 * va_list, and format_arg_list does the work; convertStringToULL relies on Validation for its
 * digit check.
 */
#include "core/StringUtils.h"

#include <cstdio>

#include "core/Validation.h"

std::string format(const char* fmt, ...) {
  if (fmt == nullptr) return "";
  va_list args;
  va_start(args, fmt);
  std::string result = format_arg_list(fmt, args);
  va_end(args);
  return result;
}

std::string format_arg_list(const char* fmt, va_list args) {
  if (fmt == nullptr) return "";
  // Most texts fit the first buffer; a longer one is formatted again at the size reported.
  char buffer[256];
  va_list copy;
  // vsnprintf uses up the list it is given, so each of the two passes works on its own copy of
  // args.
  va_copy(copy, args);
  const int needed = std::vsnprintf(buffer, sizeof buffer, fmt, copy);
  va_end(copy);
  if (needed < 0) return "";
  // needed leaves out the terminating zero: 255 bytes still fit, 256 take the second pass.
  if (static_cast<size_t>(needed) < sizeof buffer) return std::string(buffer, static_cast<size_t>(needed));
  // The extra byte is room for the terminator vsnprintf writes; resize removes it again.
  std::string result(static_cast<size_t>(needed) + 1, '\0');
  va_copy(copy, args);
  std::vsnprintf(&result[0], result.size(), fmt, copy);
  va_end(copy);
  result.resize(static_cast<size_t>(needed));
  return result;
}

std::string trim(const std::string& text, const std::string& chars) {
  const size_t first = text.find_first_not_of(chars);
  if (first == std::string::npos) return "";
  const size_t last = text.find_last_not_of(chars);
  return text.substr(first, last - first + 1);
}

uint64_t convertStringToULL(const std::string& text) {
  // isNumberString stops at the first zero byte and would accept "12" followed by a zero and
  // letters, hence the separate search.
  if (!Validation::isNumberString(text.c_str()) || text.find('\0') != std::string::npos) return 0;
  uint64_t value = 0;
  for (char c : text) value = value * 10u + static_cast<uint64_t>(c - '0');  // wraps modulo 2^64
  return value;
}

std::vector<std::string> tokenize(const std::string& text, const std::string& delimiters) {
  std::vector<std::string> tokens;
  size_t start = text.find_first_not_of(delimiters);
  // start is always on a non-delimiter, so no token is empty: "a,,b" split at "," gives "a", then
  // jumps to "b".
  while (start != std::string::npos) {
    const size_t end = text.find_first_of(delimiters, start);
    tokens.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = text.find_first_not_of(delimiters, end);
  }
  return tokens;
}

std::string to_query_params(const std::map<std::string, std::string>& params) {
  std::string query;
  for (const auto& [key, value] : params) {
    // query is empty only before the first pair, even if a key is empty, because "?" has been
    // added by then.
    query += query.empty() ? "?" : "&";
    query += key;
    query += "=";
    query += value;
  }
  return query;
}
