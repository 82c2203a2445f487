// UTF-8 <-> UTF-16 conversion of the Java bridge over arbitrary bytes and code units.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/Utf16.h"

namespace {

bool wellFormed(const std::u16string& units) {
  for (size_t i = 0; i < units.size(); ++i) {
    if (units[i] >= 0xD800 && units[i] <= 0xDBFF) {
      if (i + 1 >= units.size() || units[i + 1] < 0xDC00 || units[i + 1] > 0xDFFF) return false;
      ++i;
    } else if (units[i] >= 0xDC00 && units[i] <= 0xDFFF) {
      return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  // Bytes as UTF-8: the result is well-formed and survives a round trip unchanged.
  const std::u16string units = platform::utf8ToUtf16(bytes);
  if (!wellFormed(units)) std::abort();
  const std::string utf8 = platform::utf16ToUtf8(units);
  if (platform::utf8ToUtf16(utf8) != units) std::abort();
  // Well-formed input comes back byte for byte.
  if (units.find(u'\xFFFD') == std::u16string::npos && utf8 != bytes) std::abort();
  // Bytes as UTF-16 units: the UTF-8 made from them reads back well-formed.
  std::u16string raw;
  for (size_t i = 0; i + 1 < size; i += 2) raw.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
  const std::u16string back = platform::utf8ToUtf16(platform::utf16ToUtf8(raw));
  if (!wellFormed(back) || back.size() > raw.size()) std::abort();
  if (wellFormed(raw) && back != raw) std::abort();
  return 0;
}
