/*
 * Fills a friend record from four JSON keys, passing an empty string or false as each default, and
 * duplicates it field by field on the heap for the caller to own.
 */
#include "account/FacebookUserInfo.h"

#include "core/JsonRead.h"

void FacebookUserInfo::Deserialize(Json::Value& in) {
  jsonread::Reader reader(in);
  reader.read("name", name, "");
  reader.read("id", id, "");
  reader.read("picture", picture, "");
  reader.read("installed", installed, false);
}

FacebookUserInfo* FacebookUserInfo::copy() const {
  auto* same = new FacebookUserInfo();
  same->name = name;
  same->id = id;
  same->picture = picture;
  same->installed = installed;
  return same;
}
