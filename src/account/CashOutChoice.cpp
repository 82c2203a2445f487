/*
 * Turns a selection made by list index into a self-contained record of ids, names and prices. Both
 * functions check the indexes, fill a local record and assign it to the output last, so a refused
 * selection leaves the caller's record as it was.
 */
#include "account/CashOutChoice.h"

#include "engine/Log.h"
#include "model/CashOut.h"

bool CashOutChoice::fromCard(const CashOutCard* group, int providerIndex, int packageIndex,
                             CashOutChoice& out) {
  // A null group becomes empty lists, so the range check below refuses it without a separate test.
  // With three providers, index 2 passes and index 3 is refused.
  const std::vector<PrepaidCardProvider*> providers =
      group ? group->getListCardProviders() : std::vector<PrepaidCardProvider*>();
  const std::vector<CashOutCardItem*> packages =
      group ? group->getListPackages() : std::vector<CashOutCardItem*>();
  if (providerIndex < 0 || static_cast<size_t>(providerIndex) >= providers.size() || packageIndex < 0 ||
      static_cast<size_t>(packageIndex) >= packages.size()) {
    engine::log("CashOutChoice: no such card (network %d, package %d)", providerIndex, packageIndex);
    return false;
  }
  CashOutChoice choice;
  choice.card = true;
  const PrepaidCardProvider* provider = providers[static_cast<size_t>(providerIndex)];
  const CashOutCardItem* package = packages[static_cast<size_t>(packageIndex)];
  choice.provider = provider->getProvider();
  choice.providerName = provider->getProviderName();
  choice.itemId = package->getId();
  choice.itemName = package->getDisplayMoney();
  choice.requireMoney = package->getRequireMoney();
  // All rows are copied, not just the chosen one, because the confirmation screen lists the whole
  // group's prices.
  for (const CashOutCardItem* row : packages)
    choice.priceRows.push_back({row->getDisplayMoney(), row->getRequireMoney()});
  out = choice;
  return true;
}

bool CashOutChoice::fromGood(const CashOutGood* group, int itemIndex, CashOutChoice& out) {
  const std::vector<CashOutGoodItem*> items = group ? group->getListItems() : std::vector<CashOutGoodItem*>();
  if (itemIndex < 0 || static_cast<size_t>(itemIndex) >= items.size()) {
    engine::log("CashOutChoice: no such goods item (%d)", itemIndex);
    return false;
  }
  CashOutChoice choice;
  // Must be cleared because the record starts as a card; the provider stays -1 and its name empty
  // for goods.
  choice.card = false;
  const CashOutGoodItem* item = items[static_cast<size_t>(itemIndex)];
  choice.itemId = item->getId();
  choice.itemName = item->getGoodName();
  choice.requireMoney = item->getRequireMoney();
  choice.imageLink = item->getImageLink();
  for (const CashOutGoodItem* row : items)
    choice.priceRows.push_back({row->getGoodName(), row->getRequireMoney()});
  out = choice;
  return true;
}
