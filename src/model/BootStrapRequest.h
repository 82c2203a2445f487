#pragma once
// The first API request: which game servers there are, and a few caches.
#include <string>

#include "core/IJsonSerializable.h"
#include "engine/HttpClient.h"

class BootStrapRequest : public IJsonSerializable {
 public:
  static constexpr const char* PATH = "/game/bootstrap";

  BootStrapRequest(const std::string& gameId, const std::string& cpid, const std::string& store,
                   const std::string& gameVersion);

  // "gameId", "cpid", "store", "gameVersion", each only when not empty.
  void Serialize(Json::Value& out) override;
  void Deserialize(Json::Value& in) override { (void)in; }

  // The GET request: the values in the query as they are, the JSON body as well.
  engine::HttpRequest* createHttpRequest();
  void sendBootStrapRequest(engine::Ref* target, engine::HttpResponseCallback callback);

 private:
  std::string gameId;
  std::string cpid;
  std::string store;
  std::string gameVersion;
};
