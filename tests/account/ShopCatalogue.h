/*
 * Builds shop catalogue JSON by plain string concatenation. Package and provider lists go into
 * group(), and the groups go into catalogue(), whose text the shop tests send as the shopping-info
 * event. Nothing is escaped or checked, so each piece must already be valid JSON. The lists are
 * comma-separated objects without their surrounding brackets, which group() adds.
 */
#pragma once
// Shop catalogues for the tests, built from the parts that matter to each case.
#include <string>

namespace accounttest {

// Empty packages still give "listPackages":[], while empty providers leave the listProviders key
// out altogether. name is put between quotes as it is, so a quote or backslash in it would break
// the JSON.
inline std::string group(int status, bool isDefault, const std::string& name, const std::string& packages,
                         const std::string& providers = "") {
  std::string json = R"({"id":1,"status":)" + std::to_string(status) + R"(,"isDefault":)" +
                     (isDefault ? "true" : "false") + R"(,"displayName":")" + name + R"(","listPackages":[)" +
                     packages + "]";
  if (!providers.empty()) json += R"(,"listProviders":[)" + providers + "]";
  return json + "}";
}

inline std::string catalogue(const std::string& prepaid, const std::string& sms, const std::string& inApp) {
  std::string json = "{";
  // An empty value leaves its key out. json starts with the brace, so a size above 1 means a
  // member is already there and a comma is due: catalogue("", x, "") gives {"sms":x}.
  auto add = [&json](const char* key, const std::string& value) {
    if (value.empty()) return;
    if (json.size() > 1) json += ",";
    json += std::string("\"") + key + "\":" + value;
  };
  add("prepaidCard", prepaid);
  add("sms", sms);
  add("inApp", inApp);
  return json + "}";
}

constexpr const char* kPrepaidPackages =
    R"({"id":1,"status":1,"displayPrice":"10.000","displayTitle":"100","saleOff":0},)"
    R"({"id":2,"status":1,"displayPrice":"20.000","displayTitle":"220","saleOff":10,"displaySaleOff":"+10%"})";
constexpr const char* kThreeProviders =
    R"({"provider":0,"status":1,"imageName":"viettelCard.png","providerName":"Viettel"},)"
    R"({"provider":1,"status":1,"isDefault":true,"imageName":"vinaCard.png","providerName":"Vina"},)"
    R"({"provider":2,"status":1,"imageName":"mobiCard.png","providerName":"Mobi"})";
// Statuses 1, 0 and -1 in one list, so a test can tell an active package from one that is shown
// inactive and one that is left out.
constexpr const char* kSmsPackages =
    R"({"id":1,"status":1,"displayPrice":"15.000","displayTitle":"150","imageName":"SMS15K.png",)"
    R"("listSyntaxs":[{"number":"8785","command":"NAP15","providerImage":"viettelCard.png"}]},)"
    R"({"id":2,"status":0,"displayPrice":"30.000","displayTitle":"300","imageName":"SMS30K.png"},)"
    R"({"id":3,"status":-1,"displayPrice":"50.000","displayTitle":"500","imageName":"SMS50K.png"})";
constexpr const char* kInAppPackages =
    R"({"id":1,"status":1,"moneyType":1,"packageName":"zubo.small","displayTitle":"100","displayPrice":"0,99 $"},)"
    R"({"id":2,"status":0,"moneyType":0,"packageName":"chip.small","displayTitle":"5K","displayPrice":"1,99 $"},)"
    R"({"id":3,"status":-1,"moneyType":1,"packageName":"zubo.gone","displayTitle":"1K","displayPrice":"9,99 $"})";

}  // namespace accounttest
