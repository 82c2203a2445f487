/*
 * Reads one inbox message from JSON, with a fallback value for each key.
 */
#include "model/Message.h"

#include "core/JsonRead.h"

void Message::Deserialize(Json::Value& in) {
  jsonread::Reader reader(in);
  reader.read("_id", id, "");
  reader.read("title", title, "");
  reader.read("msgType", msgType, -1);
  reader.read("typeName", typeName, "");
  // 0 already means text, so a missing content type falls back to -1.
  reader.read("contentType", contentType, -1);
  reader.read("content", content, "");
  reader.read("isRead", read, false);
  reader.read("availableTime", availableTime, 0);
  reader.read("expireTime", expireTime, 0);
  reader.read("createTime", createTime, 0);
}
