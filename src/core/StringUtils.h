#pragma once
// Text helpers shared by the screens and records. Every length here counts bytes.
#include <cstdarg>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

// printf into a std::string; the result is whole, however long. A null fmt gives "".
std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string format_arg_list(const char* fmt, va_list args) __attribute__((format(printf, 1, 0)));

// Removes every leading and trailing byte that occurs in chars.
std::string trim(const std::string& text, const std::string& chars);

// The decimal value modulo 2^64 when every byte is a digit; otherwise 0 ("" gives 0).
uint64_t convertStringToULL(const std::string& text);

// The maximal runs of bytes that are not delimiters, in order; never an empty token.
std::vector<std::string> tokenize(const std::string& text, const std::string& delimiters);

// "?k1=v1&k2=v2" in key order, nothing escaped; "" for an empty map.
std::string to_query_params(const std::map<std::string, std::string>& params);
