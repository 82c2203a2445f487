/*
 * Picks the in-app packages on offer, builds the price query from them, and reads and frees the
 * catalogue. ShoppingConfig owns its three parts and PrepaidCard its providers, so pointers from
 * their getters die with them.
 */
#include "model/ShoppingConfig.h"

PrepaidCard::~PrepaidCard() {
  jsonread::deleteAll(providers);
}

int InApp::getTotalAvailableItem() const {
  int total = 0;
  for (const InAppItem* item : packages) {
    // Statuses 1, -1 and 0 give 2, because 0 counts as offered.
    if (item->getStatus() != -1) ++total;
  }
  return total;
}

std::string InApp::getJsonListAvailablePackages() const {
  Json::Value names;  // stays null until the first append makes it an array
  for (const InAppItem* item : packages) {
    if (item->getStatus() != -1) names.append(item->getPackageName());
  }
  Json::Value query;
  query["listPackages"] = names;
  return jsonread::writeStyled(query);
}

ShoppingConfig::~ShoppingConfig() {
  delete prepaidCard;
  delete sms;
  delete inApp;
}

void ShoppingConfig::Deserialize(Json::Value& in) {
  jsonread::Reader reader(in);
  reader.read("scheduleTime", scheduleTime, 300);
  lifetime.markRead();
  reader.readChild("prepaidCard", prepaidCard);
  reader.readChild("sms", sms);
  reader.readChild("inApp", inApp);
}
