/*
 * Plain records of what the shop sells, filled through Deserialize and afterwards read through
 * const getters. PrepaidCardItem holds the keys common to card and SMS packages, and SMSItem adds
 * its own to them by inheritance. InAppItem stands apart and has the one value that is set later
 * than the rest, the local price. The defaults give a record defined values before it has been
 * read.
 */
#pragma once
// The packages of the shop: by prepaid card, by SMS and from the in-app store, and the
// mobile networks of the prepaid cards.
#include <cstdint>
#include <string>
#include <vector>

#include "core/IJsonSerializable.h"
#include "core/JsonRead.h"
#include "model/SMSSyntax.h"

class PrepaidCardItem : public IJsonSerializable {
 public:
  PrepaidCardItem() = default;
  void Deserialize(Json::Value& in) override;

  int getId() const { return id; }
  int getStatus() const { return status; }
  int getPrice() const { return price; }
  const std::string& getDisplayPrice() const { return displayPrice; }
  int getMoneyType() const { return moneyType; }  // the MONEY_TYPE credited
  uint64_t getAmount() const { return amount; }
  const std::string& getDisplayTitle() const { return displayTitle; }
  int getSaleOff() const { return saleOff; }
  const std::string& getDisplaySaleOff() const { return displaySaleOff; }

 protected:
  // The fields below are private, so a derived class such as SMSItem can fill them only through
  // this method, handing over the Reader it works with.
  void readPackageKeys(jsonread::Reader& reader);

 private:
  int id = -1;
  int status = -1;
  int price = 0;
  std::string displayPrice;
  int moneyType = -1;
  // Unsigned and 64 bits wide, so an amount above 2147483647, the limit of a 32-bit int like
  // price, still fits.
  uint64_t amount = 0;
  std::string displayTitle;
  int saleOff = 0;
  std::string displaySaleOff;
};

// An SMS package: the prepaid-card package keys, a picture and the SMS texts to send.
class SMSItem : public PrepaidCardItem {
 public:
  SMSItem() = default;
  // Overrides a virtual destructor, so deleting an SMSItem through a PrepaidCardItem pointer also
  // runs this one.
  ~SMSItem() override;
  void Deserialize(Json::Value& in) override;

  const std::string& getImageName() const { return imageName; }
  // Refers to the item's own list, so the reference is good only while the item lives.
  const std::vector<SMSSyntax*>& getListSyntaxs() const { return listSyntaxs; }

 private:
  std::string imageName;
  std::vector<SMSSyntax*> listSyntaxs;
};

class PrepaidCardProvider : public IJsonSerializable {
 public:
  PrepaidCardProvider() = default;
  void Deserialize(Json::Value& in) override;

  int getProvider() const { return provider; }  // a CARD_PROVIDER
  int getStatus() const { return status; }
  bool isDefault() const { return defaultProvider; }
  const std::string& getImageName() const { return imageName; }
  const std::string& getProviderName() const { return providerName; }

 private:
  int provider = -1;
  int status = -1;
  bool defaultProvider = false;
  std::string imageName;
  std::string providerName;
};

class InAppItem : public IJsonSerializable {
 public:
  InAppItem() = default;
  void Deserialize(Json::Value& in) override;

  int getId() const { return id; }
  int getStatus() const { return status; }  // -1: not offered
  int getMoneyType() const { return moneyType; }
  uint64_t getAmount() const { return amount; }
  const std::string& getPackageName() const { return packageName; }  // the store's product id
  const std::string& getDisplayTitle() const { return displayTitle; }
  const std::string& getDisplayPrice() const { return displayPrice; }
  int getSaleOff() const { return saleOff; }
  const std::string& getDisplaySaleOff() const { return displaySaleOff; }
  const std::string& getImageName() const { return imageName; }
  // The store's own price text, once the store has answered.
  void setLocalPrice(const char* price) { localPrice = price ? price : ""; }
  const std::string& getLocalPrice() const { return localPrice; }

 private:
  int id = -1;
  // Starts as not offered: InApp leaves an item with -1 out of its count and out of the price
  // query.
  int status = -1;
  int moneyType = -1;
  uint64_t amount = 0;
  std::string packageName;
  std::string displayTitle;
  std::string displayPrice;
  int saleOff = 0;
  std::string displaySaleOff;
  std::string imageName;
  // Stays empty until the store answers, and a null price empties it again. It is separate from
  // displayPrice, which setLocalPrice leaves as it was.
  std::string localPrice;
};
