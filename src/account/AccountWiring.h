#pragma once
// The account screens' part of the start-up wiring: the shop, cash-out and exchange behind
// the framework's screen factory, the cash-out screen handing custom errors to its pushed
// confirmation, and the profile, leaderboard and mail screens.
struct ScreenFactory;

namespace account {

void registerAccountScreens(ScreenFactory& factory);
// The information screen behind the factory, and the lobby's information, leaderboard and
// mail buttons (the lobby seams' other screens are kept).
void registerProfileAndMailScreens(ScreenFactory& factory);

}  // namespace account
