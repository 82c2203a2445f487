#pragma once
// The shop catalogue: three ways to top up and how long the catalogue stays fresh.
#include <cstdint>
#include <string>
#include <vector>

#include "core/IJsonSerializable.h"
#include "model/Lifetime.h"
#include "model/OfferGroup.h"
#include "model/ShopItems.h"

class PrepaidCard : public OfferGroup<PrepaidCardItem> {
 public:
  ~PrepaidCard() override;
  std::vector<PrepaidCardItem*> getListPackages() const { return packages; }
  std::vector<PrepaidCardProvider*> getListCardProviders() const { return providers; }

 protected:
  void readMore(jsonread::Reader& reader) override { reader.readArray("listProviders", providers); }

 private:
  std::vector<PrepaidCardProvider*> providers;
};

class SMS : public OfferGroup<SMSItem> {
 public:
  std::vector<SMSItem*> getListSMSItems() const { return packages; }
};

class InApp : public OfferGroup<InAppItem> {
 public:
  std::vector<InAppItem*> getListInAppItems() const { return packages; }
  // Packages whose status is not -1.
  int getTotalAvailableItem() const;
  // Styled JSON {"listPackages": [product ids of the offered packages]} for the store's
  // price query; the list stays null when nothing is offered.
  std::string getJsonListAvailablePackages() const;
};

class ShoppingConfig : public IJsonSerializable {
 public:
  ShoppingConfig() = default;
  ~ShoppingConfig() override;
  void Deserialize(Json::Value& in) override;

  PrepaidCard* getPrepaidCard() const { return prepaidCard; }  // each may be null
  SMS* getSMS() const { return sms; }
  InApp* getInApp() const { return inApp; }
  bool isOutOfDate() const { return lifetime.isOutOfDate(scheduleTime); }

 private:
  uint64_t scheduleTime = 300;
  Lifetime lifetime;
  PrepaidCard* prepaidCard = nullptr;
  SMS* sms = nullptr;
  InApp* inApp = nullptr;
};
