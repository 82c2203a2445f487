/*
 * Packs a record as a JSON request and hands it to the HTTP client, with create() and send() used
 * as a pair that passes on one reference.
 */
#include "model/ApiRequest.h"

#include "core/CJsonSerializer.h"
#include "engine/Log.h"

namespace apirequest {

engine::HttpRequest* create(engine::HttpRequest::Type type, const std::string& url, const std::string& path,
                            IJsonSerializable* body) {
  auto* request = new engine::HttpRequest();
  request->setRequestType(type);
  request->setUrl(url);
  request->setTag(path);
  request->setHeaders({"Content-Type: application/json; charset=utf-8"});
  std::string text;
  CJsonSerializer::Serialize(body, text);
  request->setRequestData(text.data(), text.size());
  return request;
}

void send(engine::HttpRequest* request, engine::Ref* target, engine::HttpResponseCallback callback) {
  request->setResponseCallback(target, std::move(callback));
  engine::log("HTTP request %s - body of %zu bytes", request->getTag().c_str(),
              request->getRequestData().size());
  engine::HttpClient::getInstance()->send(request);
  // Comes last because it may drop the final reference; neither this function nor the caller may
  // touch the request afterwards.
  request->release();
}

}  // namespace apirequest
