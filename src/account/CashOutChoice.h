#pragma once
// What the player chose to cash out, copied out of the cash-out records: the confirmation
// screen and the success popup keep it, so a later cash-out reply that replaces the records
// leaves nothing dangling.
#include <cstdint>
#include <string>
#include <vector>

class CashOutCard;
class CashOutGood;

struct CashOutChoice {
  struct PriceRow {
    std::string name;
    uint64_t requireMoney = 0;
  };

  bool card = true;  // a prepaid card; otherwise goods
  // cards: the network
  int provider = -1;  // a CARD_PROVIDER
  std::string providerName;
  // the card package or the goods item
  int itemId = -1;
  std::string itemName;  // the card value, or the goods name
  uint64_t requireMoney = 0;
  std::string imageLink;  // goods only
  // Every package of the card group (whatever its status), or every goods item.
  std::vector<PriceRow> priceRows;

  // False, with a logged refusal, for a missing group or an index out of its list.
  static bool fromCard(const CashOutCard* group, int providerIndex, int packageIndex, CashOutChoice& out);
  static bool fromGood(const CashOutGood* group, int itemIndex, CashOutChoice& out);
};
