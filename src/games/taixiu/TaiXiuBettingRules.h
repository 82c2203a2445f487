#pragma once
// The betting rules of the Tài Xỉu table, as pure functions over numbers and the prices of
// the table's price buttons. The table applies what they decide: it lowers the local
// balance, places the chips, records the bet and sends the request.
//
// Every bet must leave enough: the price is positive, at most my Zubo balance B, and B minus
// the price is at least R, the Zubo the card room the table was opened from needs (its room
// price times the record's keep-money factor; 0 in the lobbies).
#include <cstdint>
#include <string>
#include <vector>

#include "games/taixiu/TaiXiuTypes.h"

namespace taixiu {

// The prices of the price buttons, in button order (the record's offered items).
using PriceList = std::vector<int64_t>;

// ---- toasts of refused taps
extern const char* const kLockedOnTaiText;    // "Bạn đang đặt cửa tài rồi."
extern const char* const kLockedOnXiuText;    // "Bạn đang đặt cửa xỉu rồi."
extern const char* const kNoBetToDoubleText;  // "Xin bạn vui lòng đặt cửa."
// The toast when no chip fits: in a lobby (room price below 1) that more cannot be bet;
// in a card room the Zubo needed to go on, the record's lowest price plus R.
std::string notEnoughMoneyText(int32_t roomPrice, int64_t lowestPrice, int64_t minRemain);

// Bets, doubles and withdrawals are taken only while the record is in the betting state
// and the betting ring of my avatar still runs.
bool isBettingWindowOpen(int state, bool ringRunning);

// Whether a bet of price leaves enough of balance (see above).
bool canAfford(uint64_t balance, int64_t price, int64_t minRemain);

// A number of chips of one price button.
struct ChipRun {
  int priceIndex = -1;
  uint64_t count = 0;
  bool operator==(const ChipRun& other) const {
    return priceIndex == other.priceIndex && count == other.count;
  }
};

// ---- a tap on TÀI or XỈU
enum class BetOutcome {
  Ignored,         // no price buttons: nothing at all
  LockedOnTai,     // I bet on TÀI and tapped XỈU: kLockedOnTaiText
  LockedOnXiu,     // I bet on XỈU and tapped TÀI: kLockedOnXiuText
  Placed,          // one chip of priceIndex is bet
  NotEnoughMoney,  // no chip fits: notEnoughMoneyText
};
struct BetDecision {
  BetOutcome outcome = BetOutcome::Ignored;
  int priceIndex = -1;  // the button whose price is bet (the selection itself stays)
  int64_t price = 0;
  uint64_t balanceAfter = 0;
};
// The selected button's price when it fits, else the first that fits going left from it.
// mySide is the record's side of my bet (TAI_XIU_PORT_NONE without one). Without buttons,
// without a selection or for a side that is none, nothing.
BetDecision decideBet(int side, int mySide, const PriceList& prices, int selectedIndex, uint64_t balance,
                      int64_t minRemain);

// ---- a tap on double
enum class DoubleOutcome {
  Ignored,         // no price buttons: nothing at all
  NoBet,           // kNoBetToDoubleText
  Placed,          // "zone.taixiu.double" with added
  NotEnoughMoney,  // nothing could be added: notEnoughMoneyText
};
struct DoublePlan {
  DoubleOutcome outcome = DoubleOutcome::Ignored;
  int side = TAI_XIU_PORT_NONE;  // TÀI when my TÀI total is above 0, else XỈU
  uint64_t baseBet = 0;          // my total on that side before the double
  // My chips staked again (indexes into myChipPrices), in the order they are staked.
  std::vector<size_t> restakedChips;
  // Then the chips from the price buttons, in this order.
  std::vector<ChipRun> topUps;
  uint64_t added = 0;  // the new total minus baseBet
  uint64_t balanceAfter = 0;
};
// First every chip of mine once, highest price first, when it fits; then, while my total is
// below twice the base, the price buttons from the last to the first, each as often as it
// fits and is still needed.
DoublePlan planDouble(uint64_t myTaiTotal, uint64_t myXiuTotal, const std::vector<int64_t>& myChipPrices,
                      const PriceList& prices, uint64_t balance, int64_t minRemain);

// ---- a tap on withdraw
// What a withdrawal hands back: my TÀI total when above 0, else my XỈU total; 0 when I have
// no bet (the tap then only sounds).
uint64_t withdrawalCredit(uint64_t myTaiTotal, uint64_t myXiuTotal);
// balance + amount, held at the largest amount instead of wrapping.
uint64_t addMoney(uint64_t balance, uint64_t amount);

// ---- reopening the table
// Whether the table opened or updated now shows only the final picture of the result (more
// than 2 seconds of the result phase have passed) rather than the shake and the reveal.
// countDown is the record's running countdown, receivedCountDown the one it received.
bool isResultPhaseOver(int state, int receivedCountDown, int countDown, int maxTime);
// The chips that show my bet again: highest price first, as many of each price as fit into
// what is still not shown of the bet.
std::vector<ChipRun> representBet(uint64_t myBet, const PriceList& prices);

}  // namespace taixiu
