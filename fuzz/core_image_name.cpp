// Picture names from links: getImageNameFromUrl and tokenize over arbitrary text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/GameUtils.h"
#include "core/StringUtils.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::string name = GameUtils::getImageNameFromUrl(text.c_str());
  // The name is a piece of the link without "/" or "?".
  if (name.find_first_of("/?") != std::string::npos) std::abort();
  if (!name.empty() && text.find(name) == std::string::npos) std::abort();
  size_t total = 0;
  for (const std::string& token : tokenize(text, "/?&=")) {
    if (token.empty() || token.find_first_of("/?&=") != std::string::npos) std::abort();
    total += token.size();
  }
  if (total > text.size()) std::abort();
  return 0;
}
