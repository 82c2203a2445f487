#pragma once
// What the local player's betting actions may do, decided before anything is sent: a stake
// on a face with its fall-back to smaller chips, the withdrawal of all stakes ("Đặt Lại"),
// the double ("Gấp Đôi") with its top-up, and the banker button. Pure functions over the
// balance, the stake limit per face, the chip buttons' prices and my stakes; the room turns
// their outcome into chips, bookkeeping, sounds, toasts and commands.
//
// A chip of price q fits a face when q is above 0, the balance covers it (balance >= q) and
// my stake on the face with it stays within the limit (stake + q <= limit). A negative
// limit (the server's -1) caps nothing. Prices are compared widened to 64 bits.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Effects.h"
#include "games/baucua/BauCuaTypes.h"

namespace BauCua {

// The toasts of the betting actions.
struct BettingMessages {
  static const char* const NOT_ENOUGH_MONEY;     // a stake no chip can pay for
  static const char* const FACE_AT_LIMIT;        // a stake no chip fits under the limit
  static const char* const EVERY_FACE_AT_LIMIT;  // a double that every limit blocks
  static const char* const NO_STAKE_TO_DOUBLE;   // a double without any stake
  static const char* const NOT_ENOUGH_MONEY_FOR_BANKER;
};

// What the rules see of the room.
struct BettingTable {
  uint64_t balance = 0;         // my balance in the room's money type
  int64_t limit = 0;            // the most one player may have on one face; below 0: none
  std::vector<int32_t> prices;  // the chip buttons' prices in button order, smallest first
};

// My stakes on one face: their sum and the prices of my chips on it, in the square's order.
struct FaceStake {
  uint64_t stake = 0;
  std::vector<int32_t> chips;
};
using MyStakes = std::array<FaceStake, BAU_CUA_ITEM_COUNT>;

enum class ChipCheck { FITS, NOT_ENOUGH_MONEY, OVER_LIMIT };
// Whether one more chip of price fits a face holding stake. A price of 0 or less is no chip:
// it never fits and counts as not paid for.
ChipCheck checkChip(uint64_t balance, uint64_t stake, int64_t limit, int64_t price);
inline bool chipFits(uint64_t balance, uint64_t stake, int64_t limit, int64_t price) {
  return checkChip(balance, stake, limit, price) == ChipCheck::FITS;
}

// ---- A tap on a betting square ---------------------------------------------------------
struct StakeOutcome {
  bool ignored = true;          // a tap outside betting, by the banker or after my ring ran out
  int priceIndex = -1;          // the button whose chip is placed; -1 when none is
  const char* toast = nullptr;  // when nothing is placed although the tap counted
  // A placed chip plays SFX_BET_ORDER; a toast plays nothing.
  bool placed() const { return priceIndex >= 0; }
};
// The selected chip when it fits; otherwise the nearest smaller button (walking from the
// selected one toward the first) whose chip fits; otherwise the toast of the selected chip's
// refusal. The selection itself never changes.
StakeOutcome decideStake(int logicState, bool iAmBanker, bool ringRunning, const BettingTable& table,
                         int selectedIndex, uint64_t stakeOnFace);

// ---- "Đặt Lại" ---------------------------------------------------------------------------
struct RedoOutcome {
  bool ignored = true;     // outside betting: nothing happens
  std::vector<int> faces;  // the faces whose chips of mine go back, in face order
  uint64_t credit = 0;     // the sum of those stakes, credited to my balance
  bool send() const { return !faces.empty(); }
  SOUND_EFFECT sound() const { return send() ? SFX_BET_ORDER : SFX_SELECT; }
};
RedoOutcome decideRedo(int logicState, const MyStakes& mine);

// ---- "Gấp Đôi" ---------------------------------------------------------------------------
// One chip the double places: a copy of one of my chips on the face, or a new chip of a
// price button.
struct DoubleChip {
  enum Source { COPY_OF_MY_CHIP, FROM_BUTTON };
  Source source;
  int index;  // into the face's chip list (a copy) or into the price buttons
  int32_t price;
  bool operator==(const DoubleChip& other) const {
    return source == other.source && index == other.index && price == other.price;
  }
};
struct FaceDouble {
  BAU_CUA_ITEM face;
  std::vector<DoubleChip> chips;  // in placing order: the copies, then the top-up
  uint64_t stakeAfter = 0;
  std::vector<int32_t> prices() const;  // the placed chips' prices, for the face's port
};
struct DoubleOutcome {
  bool ignored = true;            // outside betting: nothing happens
  std::vector<FaceDouble> faces;  // faces that got chips, in face order
  uint64_t balanceAfter = 0;
  const char* toast = nullptr;  // when nothing was placed
  bool send() const { return !faces.empty(); }
  SOUND_EFFECT sound() const { return send() ? SFX_BET_ORDER : SFX_SELECT; }
};
// A top-up places at most this many new chips on one face; what a double can place is also
// bounded by the balance, the limit and the target, but never by more sprites than this.
constexpr int MAX_TOP_UP_CHIPS_PER_FACE = 100;
// For each face with a stake s, in face order, towards the target 2 × s: first a copy of
// each of my chips on it, highest price first, that fits; then, while short of the target,
// new chips from the last button to the first, each as often as it fits and keeps the stake
// within the target. The balance spent on one face is gone for the next.
DoubleOutcome decideDouble(int logicState, const BettingTable& table, const MyStakes& mine);

// ---- The banker button -------------------------------------------------------------------
enum class BankerAction {
  NONE,              // nothing to do (another player is the banker, or my exit is pending)
  ASK_EXIT_ZUBO,     // send "baucua.askExitZubo", mark the exit pending, disable the button
  ASK_BECOME_ZUBO,   // send "baucua.askBecomeZubo"
  NOT_ENOUGH_MONEY,  // toast NOT_ENOUGH_MONEY_FOR_BANKER
};
BankerAction decideBankerButton(bool roomHasBanker, bool iAmBanker, bool exitPending, uint64_t balance,
                                uint64_t minZuboRequire);

// ---- The command bodies (styled JSON) ------------------------------------------------------
// "baucua.bet": {"i": order, "m": price, "p": face}.
std::string betRequestJson(int orderId, int32_t price, int face);
// "baucua.redo": {"i": order}.
std::string redoRequestJson(int orderId);
// "baucua.double": {"i", "playerId", "listPorts"}, one port per face of the outcome with its
// chips grouped in runs of equal price.
std::string doubleRequestJson(uint64_t myPlayerId, int orderId, const DoubleOutcome& outcome);

}  // namespace BauCua
