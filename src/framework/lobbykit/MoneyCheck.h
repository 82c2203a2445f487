#pragma once
// The lobbies' money check before a matching request: the player's balance in a room's
// currency against the room's minimum.
#include <cstdint>

namespace lobbykit {

// The held public profile's Zubo for money type 1, its chips for any other type; 0 without
// a profile.
uint64_t balanceOf(int moneyType);

// The balance against the room's minimum as signed numbers: a negative minimum lets every
// balance in, and a balance beyond 32 bits is never cut down.
bool isEnoughMoney(uint64_t balance, int32_t minRequire);

}  // namespace lobbykit
