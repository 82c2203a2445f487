#pragma once
// The step a Tá Lả seat is in or has just finished ("cardAction" of the board). A move the
// client sends carries the value of the finished move.
namespace TaLa {

enum PLAY_CARD_ACTION {
  ACTION_NONE = 0,
  ACTION_NEED_TO_GET_CARD = 1,
  ACTION_GET_CARD = 2,
  ACTION_SCORE_CARD = 3,
  ACTION_NEED_TO_THROW_CARD = 4,
  ACTION_THROW_CARD = 5,
  ACTION_NEED_TO_SHOW_CARD = 6,
  ACTION_SHOW_CARD = 7,
  ACTION_NEED_TO_APPEND_CARD = 8,
  ACTION_APPEND_CARD = 9,
  ACTION_PASS = 10,
  ACTION_UNSHOWN = 11,
  ACTION_PERFECT_ENDING = 12,
  ACTION_PERFECT_ENDING_ROUND = 13,
  ACTION_PERFECT_ENDING_COMPENSATE = 14,
  ACTION_PERFECT_ENDING_ROUND_2 = 15,
  ACTION_COMPENSATE = 16,
  ACTION_SHOW_RESULT = 17,
  ACTION_END_GAME = 18,
};

// Ù in any of its forms.
inline bool isPerfectEndingAction(int action) {
  return action >= ACTION_PERFECT_ENDING && action <= ACTION_PERFECT_ENDING_ROUND_2;
}
// The seat's game is over: an Ù, a compensation or the ordinary end.
inline bool isEndingAction(int action) {
  return (action >= ACTION_PERFECT_ENDING && action <= ACTION_COMPENSATE) || action == ACTION_END_GAME;
}
// A finished move the room animates or settles: every value from 2 up except the waiting
// steps (4, 6, 8) and the endings; unknown values above 18 count as moves.
inline bool isReplayActionValue(int action) {
  if (action < ACTION_GET_CARD) return false;
  if (action == ACTION_NEED_TO_THROW_CARD || action == ACTION_NEED_TO_SHOW_CARD ||
      action == ACTION_NEED_TO_APPEND_CARD || action == ACTION_END_GAME)
    return false;
  return action < ACTION_PERFECT_ENDING || action > ACTION_COMPENSATE;
}

}  // namespace TaLa
