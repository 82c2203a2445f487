#pragma once
// The sides and the game states of Tài Xỉu, the dice game the server runs for everybody at
// once: bets in Zubo on TÀI (high) or XỈU (low), the server evens out the sides, rolls
// three dice and pays the winners.

// A betting side; also the winning side of a roll.
enum TAI_XIU_PORT {
  TAI_XIU_PORT_NONE = -1,  // no side, no result
  TAI_XIU_PORT_XIU = 0,    // dice sum 3 to 10
  TAI_XIU_PORT_TAI = 1,    // dice sum 11 and above
};

// The game states of a Tài Xỉu record; -1 before the first record.
constexpr int TAI_XIU_STATE_NONE = -1;
constexpr int TAI_XIU_STATE_BETTING = 1;    // bets accepted while the countdown runs
constexpr int TAI_XIU_STATE_BALANCING = 2;  // the server evens out the sides; refunds follow
constexpr int TAI_XIU_STATE_RESULT = 3;     // dice shown, winnings paid

inline bool isTaiXiuSide(int port) {
  return port == TAI_XIU_PORT_XIU || port == TAI_XIU_PORT_TAI;
}
