/*
 * Reads what the shop offers from JSON: prepaid cards, SMS packages, card providers and in-app
 * items. SMS packages take the prepaid card's keys through readPackageKeys, then add an image and
 * a list of SMS syntaxes, which they own and delete. In-app items read their own set of keys,
 * which has a display price but no numeric one.
 */
#include "model/ShopItems.h"

void PrepaidCardItem::Deserialize(Json::Value& in) {
  jsonread::Reader reader(in);
  readPackageKeys(reader);
}

// Takes the caller's reader so that SMSItem::Deserialize can go on with its own keys on the same
// object. A key added here is read for both kinds of package.
void PrepaidCardItem::readPackageKeys(jsonread::Reader& reader) {
  reader.read("id", id, -1);
  reader.read("status", status, -1);
  reader.read("price", price, 0);
  reader.read("displayPrice", displayPrice, "");
  // 0 is the chip currency, so a missing money type falls back to -1 instead.
  reader.read("moneyType", moneyType, -1);
  reader.read("amount", amount, 0);
  reader.read("displayTitle", displayTitle, "");
  reader.read("saleOff", saleOff, 0);
  reader.read("displaySaleOff", displaySaleOff, "");
}

SMSItem::~SMSItem() {
  jsonread::deleteAll(listSyntaxs);
}

void SMSItem::Deserialize(Json::Value& in) {
  jsonread::Reader reader(in);
  readPackageKeys(reader);
  reader.read("imageName", imageName, "");
  reader.readArray("listSyntaxs", listSyntaxs);
}

void PrepaidCardProvider::Deserialize(Json::Value& in) {
  jsonread::Reader reader(in);
  reader.read("provider", provider, -1);
  reader.read("status", status, -1);
  reader.read("isDefault", defaultProvider, false);
  reader.read("imageName", imageName, "");
  reader.read("providerName", providerName, "");
}

// Does not go through readPackageKeys, so a change to a key they share, such as "saleOff", has to
// be made in both places.
void InAppItem::Deserialize(Json::Value& in) {
  jsonread::Reader reader(in);
  reader.read("id", id, -1);
  reader.read("status", status, -1);
  reader.read("moneyType", moneyType, -1);
  reader.read("amount", amount, 0);
  reader.read("packageName", packageName, "");
  reader.read("displayTitle", displayTitle, "");
  reader.read("displayPrice", displayPrice, "");
  reader.read("saleOff", saleOff, 0);
  reader.read("displaySaleOff", displaySaleOff, "");
  reader.read("imageName", imageName, "");
}
