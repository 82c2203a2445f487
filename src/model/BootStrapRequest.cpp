/*
 * Asks the API server for the bootstrap data: sendBootStrapRequest builds the GET request from the
 * four stored values and passes it on with the caller's target and callback.
 */
#include "model/BootStrapRequest.h"

#include "core/GameUtils.h"
#include "model/ApiRequest.h"

BootStrapRequest::BootStrapRequest(const std::string& gameIdValue, const std::string& cpidValue,
                                   const std::string& storeValue, const std::string& gameVersionValue)
    : gameId(gameIdValue), cpid(cpidValue), store(storeValue), gameVersion(gameVersionValue) {}

void BootStrapRequest::Serialize(Json::Value& out) {
  if (!gameId.empty()) out["gameId"] = gameId;
  if (!cpid.empty()) out["cpid"] = cpid;
  if (!store.empty()) out["store"] = store;
  if (!gameVersion.empty()) out["gameVersion"] = gameVersion;
}

engine::HttpRequest* BootStrapRequest::createHttpRequest() {
  // All four keys go into the query, even with an empty value: without a cpid the URL holds
  // "cpid=&store=", while Serialize leaves that key out of the body.
  const std::string url = GameUtils::getApiLink(PATH, nullptr) + "?" + "gameId=" + gameId + "&" +
                          "cpid=" + cpid + "&" + "store=" + store + "&" + "gameVersion=" + gameVersion;
  return apirequest::create(engine::HttpRequest::Type::GET, url, PATH, this);
}

void BootStrapRequest::sendBootStrapRequest(engine::Ref* target, engine::HttpResponseCallback callback) {
  apirequest::send(createHttpRequest(), target, std::move(callback));
}
