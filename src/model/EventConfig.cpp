/*
 * Reads the promotional events, which the config owns and deletes. Deserialize also marks the time
 * of reading, and isOutOfDate later judges that mark against scheduleTime.
 */
#include "model/EventConfig.h"

#include "core/JsonRead.h"

void EventItem::Deserialize(Json::Value& in) {
  jsonread::Reader reader(in);
  reader.read("id", id, 0);
  reader.read("name", name, "");
  reader.read("eventType", eventType, 0);
  reader.read("imageLink", imageLink, "");
  reader.read("extraInfo", extraInfo, "");
}

EventConfig::~EventConfig() {
  jsonread::deleteAll(listEvents);
}

void EventConfig::Deserialize(Json::Value& in) {
  jsonread::Reader reader(in);
  reader.read("scheduleTime", scheduleTime, 1800);
  lifetime.markRead();
  reader.readArray("listEvents", listEvents);
}
