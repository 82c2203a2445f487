/*
 * Fills the four texts from a JSON object by key, each with a default.
 */
#include "framework/widgets/PushInfo.h"

#include "core/JsonRead.h"

void PushInfo::Deserialize(Json::Value& in) {
  jsonread::Reader reader(in);
  reader.read("messageId", messageId, "");
  reader.read("title", title, "");
  reader.read("body", body, "");
  reader.read("data", data, "");
}
