// Base64 decoding against a plain reference decoder on arbitrary text: both accept the
// same texts and give the same bytes; a refused text leaves nothing behind.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/Base64.h"

namespace {

int sextet(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

// Drop line breaks, strip trailing padding, then decode the rest strictly.
bool reference(const std::string& text, std::vector<uint8_t>& out) {
  out.clear();
  std::string s;
  for (char c : text) {
    if (c != '\r' && c != '\n') s += c;
  }
  size_t padding = 0;
  while (padding < s.size() && s[s.size() - 1 - padding] == '=') ++padding;
  const std::string body = s.substr(0, s.size() - padding);
  for (char c : body) {
    if (sextet(c) < 0) return false;
  }
  const size_t rest = body.size() % 4;
  if (rest == 1) return false;
  if (padding != 0 && !((rest == 2 && padding == 2) || (rest == 3 && padding == 1))) return false;
  uint32_t group = 0;
  int held = 0;
  for (char c : body) {
    group = (group << 6) | static_cast<uint32_t>(sextet(c));
    if (++held == 4) {
      out.push_back(static_cast<uint8_t>(group >> 16));
      out.push_back(static_cast<uint8_t>(group >> 8));
      out.push_back(static_cast<uint8_t>(group));
      group = 0;
      held = 0;
    }
  }
  if (held == 2) out.push_back(static_cast<uint8_t>(group >> 4));
  if (held == 3) {
    out.push_back(static_cast<uint8_t>(group >> 10));
    out.push_back(static_cast<uint8_t>(group >> 2));
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<uint8_t> decoded, expected;
  const bool ok = engine::base64Decode(text, decoded);
  const bool expectedOk = reference(text, expected);
  if (ok != expectedOk || (ok && decoded != expected) || (!ok && !decoded.empty())) std::abort();
  return 0;
}
