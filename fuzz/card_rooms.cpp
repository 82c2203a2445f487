// Every room of the room registry through a random stay: its events (player lists, packed
// boards, private cards, chat, exit answers, restarts, results), settings replaced while
// seated, and taps on its nodes.
#include "CardRoomsFeed.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  cardroomsfuzz::feed(data, size);
  return 0;
}
