// Every event the account screens handle, with arbitrary text, against the shop, the
// exchange, the cash-out screen and the cash-out confirmation.
#include "AccountEventsFeed.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool started = false;
  if (!started) {
    accountfuzz::start();
    started = true;
  }
  accountfuzz::feed(data, size);
  return 0;
}
