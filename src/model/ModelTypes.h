#pragma once
// Enumerations of the records shared by the lobby, the rooms and the account screens.

// The two currencies: chips (basic rooms) and Zubo, the premium currency (VIP rooms).
enum MONEY_TYPE {
  MONEY_TYPE_CHIP = 0,
  MONEY_TYPE_ZUBO = 1,
};

// What the lobby does with a room tile.
enum ROOM_STATE {
  ROOM_STATE_HIDDEN = -1,
  ROOM_STATE_DISABLED = 0,  // shown greyed, not selectable
  ROOM_STATE_OPEN = 1,
};
