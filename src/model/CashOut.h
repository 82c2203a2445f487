/*
 * Models the two cash-out lists as offer groups that differ in their item type. OfferGroup
 * supplies the packages, and CashOutCard adds card providers through the readMore override. The
 * list getters return new vectors holding the same item pointers.
 */
#pragma once
// What the player can receive for his balance: prepaid cards and goods.
#include <cstdint>
#include <string>
#include <vector>

#include "model/OfferGroup.h"
#include "model/ShopItems.h"

// One prepaid card on offer. The price is a number to reckon with, while the card's value is kept
// as text to show.
class CashOutCardItem : public IJsonSerializable {
 public:
  CashOutCardItem() = default;
  void Deserialize(Json::Value& in) override;

  int getId() const { return id; }
  int getStatus() const { return status; }
  uint64_t getRequireMoney() const { return requireMoney; }            // balance the card costs
  const std::string& getDisplayMoney() const { return displayMoney; }  // card value
  int getMoneyType() const { return moneyType; }
  const std::string& getImageLink() const { return imageLink; }

 private:
  int id = -1;
  int status = -1;
  uint64_t requireMoney = 0;
  std::string displayMoney;
  int moneyType = -1;
  std::string imageLink;
};

// One article on offer. It has a name, which a card lacks, and its price is held in 32 bits
// instead of 64.
class CashOutGoodItem : public IJsonSerializable {
 public:
  CashOutGoodItem() = default;
  void Deserialize(Json::Value& in) override;

  int getId() const { return id; }
  int getStatus() const { return status; }
  uint32_t getRequireMoney() const { return requireMoney; }  // the low 32 bits of the value sent
  const std::string& getDisplayMoney() const { return displayMoney; }
  int getMoneyType() const { return moneyType; }  // the MONEY_TYPE paid
  const std::string& getGoodName() const { return goodName; }
  const std::string& getImageLink() const { return imageLink; }

 private:
  int id = -1;
  int status = -1;
  uint32_t requireMoney = 0;
  std::string displayMoney;
  int moneyType = -1;
  std::string goodName;
  std::string imageLink;
};

class CashOutCard : public OfferGroup<CashOutCardItem> {
 public:
  ~CashOutCard() override;
  // Changing the returned vector leaves the group as it is, but changing an item through its
  // pointer does not.
  std::vector<CashOutCardItem*> getListPackages() const { return packages; }
  std::vector<PrepaidCardProvider*> getListCardProviders() const { return providers; }

 protected:
  // Extends the group's read with the one key that the goods do not have.
  void readMore(jsonread::Reader& reader) override { reader.readArray("listProviders", providers); }

 private:
  // Owned here and deleted by the destructor, so pointers from getListCardProviders must not be
  // used after that.
  std::vector<PrepaidCardProvider*> providers;
};

class CashOutGood : public OfferGroup<CashOutGoodItem> {
 public:
  std::vector<CashOutGoodItem*> getListItems() const { return packages; }
};
