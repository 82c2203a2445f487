#pragma once
// How the REST requests go out: one HTTP request per send, JSON body, tagged by path.
#include <string>

#include "core/IJsonSerializable.h"
#include "engine/HttpClient.h"

namespace apirequest {

// A new request (one reference, the caller's) to url with the record's styled JSON body,
// the JSON content-type header and the path as tag.
engine::HttpRequest* create(engine::HttpRequest::Type type, const std::string& url, const std::string& path,
                            IJsonSerializable* body);

// Sets the reply target and callback, hands the request to the client and drops the
// caller's reference. Logs the tag and the body length only: bodies carry secrets.
void send(engine::HttpRequest* request, engine::Ref* target, engine::HttpResponseCallback callback);

}  // namespace apirequest
