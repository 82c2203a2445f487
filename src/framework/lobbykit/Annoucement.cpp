/*
 * Reads the ticker's announcements from JSON; the items belong to the record and are deleted with
 * it.
 */
#include "framework/lobbykit/Annoucement.h"

#include "core/JsonRead.h"

void AnnoucementItem::Deserialize(Json::Value& in) {
  jsonread::Reader reader(in);
  reader.read("content", content, "");
  reader.read("priority", priority, 0);
}

Annoucement::~Annoucement() {
  jsonread::deleteAll(listItems);
}

void Annoucement::Deserialize(Json::Value& in) {
  jsonread::Reader reader(in);
  reader.read("scheduleTime", scheduleTime, 300);
  // isOutOfDate() measures scheduleTime against this lifetime.
  lifetime.markRead();
  reader.readArray("listAnnoucements", listItems);
}
