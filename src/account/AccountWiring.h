#pragma once
// The account screens' part of the start-up wiring: the shop, cash-out and exchange behind
// the framework's screen factory, the lobbies' account buttons opening them, and the
// cash-out screen handing custom errors to its pushed confirmation.
struct ScreenFactory;

namespace account {

void registerAccountScreens(ScreenFactory& factory);

}  // namespace account
