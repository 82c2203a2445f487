#pragma once
// What the framework installs at start-up. src/app calls installFrameworkHooks once, after
// filling the screen factory and before the launch; tests call it in their fixtures.
#include "core/AppLifecycle.h"

// Fills the framework's slots of `screens` (the log-in state's clearUserInfo, the loading
// indicator, the Tài Xỉu close, the rooms of RoomRegistry among the connected rooms and, when the factory has
// a log-in screen, the automatic log-in screen) where they are empty, hands them to AppLifecycle, makes the
// base screen the keeper of the device description and of the game-settings question of the core, and
// attaches the HTTP client to the frame loop.
void installFrameworkHooks(AppLifecycleScreens screens = AppLifecycleScreens());

// Only the HTTP step (again after a director reset).
void attachHttpClientToDirector();
