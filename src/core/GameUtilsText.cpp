#include <algorithm>
#include <cinttypes>
#include <cstdio>

#include "core/GameUtils.h"
#include "core/StringUtils.h"
#include "core/Validation.h"
#include "engine/Clock.h"

#ifndef GC_API_HOST
#define GC_API_HOST "127.0.0.1"
#endif

namespace {

std::string& apiHost() {
  static std::string host = GC_API_HOST;
  return host;
}

// Limits count bytes; the cut backs off to the start of a letter, so a name is never left
// ending in half of a multi-byte letter (invalid text on screen).
std::string shortened(const std::string& text, size_t limit, size_t kept) {
  if (text.size() <= limit) return text;
  while (kept > 0 && (static_cast<unsigned char>(text[kept]) & 0xC0) == 0x80) --kept;
  return text.substr(0, kept) + "...";
}

}  // namespace

bool GameUtils::isNullOrEmptyString(const char* text) {
  return text == nullptr || text[0] == '\0';
}

int GameUtils::getRandomNumber(int a, int b) {
  if (a == b) return a;
  // a + (r mod (b - a)) with r >= 0: the span's sign does not change the remainder.
  const int64_t span = b > a ? int64_t{b} - a : int64_t{a} - b;
  const int high = static_cast<int>(std::min<int64_t>(span - 1, INT32_MAX));
  return static_cast<int>(a + int64_t{engine::Random::range(0, high)});
}

int32_t GameUtils::convertStringToLong(const std::string& text) {
  return static_cast<int32_t>(static_cast<uint32_t>(convertStringToULL(text)));
}

std::string GameUtils::convertMoneyToString(uint64_t amount) {
  char digits[21];
  const int length = std::snprintf(digits, sizeof digits, "%" PRIu64, amount);
  std::string text;
  text.reserve(26);
  for (int i = 0; i < length; ++i) {
    if (i > 0 && (length - i) % 3 == 0) text += ',';
    text += digits[i];
  }
  return text;
}

std::string GameUtils::getShortDisplayMoney(uint64_t amount) {
  // The quotient is taken in 32-bit floats, as the screens have always shown it.
  const float value = static_cast<float>(amount);
  if (amount <= 9999u) return convertMoneyToString(amount);
  if (amount <= 999999u) return format("%.2f K", static_cast<double>(value / 1000.0f));
  if (amount <= 999999999u) return format("%.2f M", static_cast<double>(value / 1000000.0f));
  return format("%.2f B", static_cast<double>(value / 1000000000.0f));
}

std::string GameUtils::getNiceShortDisplayMoney(uint64_t amount) {
  if (amount <= 9999u) return convertMoneyToString(amount);
  if (amount <= 999999u) return format("%" PRIu64 " K", amount / 1000u);
  if (amount <= 999999999u) return format("%" PRIu64 " M", amount / 1000000u);
  return format("%" PRIu64 " B", amount / 1000000000u);
}

std::string GameUtils::getShortDisplayString(const std::string& text) {
  return shortened(text, 6, 6);
}

std::string GameUtils::getShort13DisplayString(const std::string& text) {
  return shortened(text, 13, 10);
}

std::string GameUtils::getShort20DisplayString(const std::string& text) {
  return shortened(text, 20, 17);
}

std::string GameUtils::getApiLink(const std::string& path, const std::map<std::string, std::string>* query) {
  std::string link = std::string("http") + "://" + apiHost() + ":" + "9000" + path;
  if (query != nullptr && !query->empty()) link += to_query_params(*query);
  return link;
}

void GameUtils::setApiHost(const std::string& host) {
  apiHost() = host;
}

const std::string& GameUtils::getApiHost() {
  return apiHost();
}
