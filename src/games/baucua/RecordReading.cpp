#include "games/baucua/RecordReading.h"

namespace BauCua {

bool holdsArray(jsonread::Reader& reader, const char* key) {
  const Json::Value* value = reader.find(key);
  return value != nullptr && value->isArray();
}

bool readIntArray(jsonread::Reader& reader, const char* key, std::vector<int>& out) {
  Json::Value* array = reader.find(key);
  if (array == nullptr || !array->isArray()) return false;
  std::vector<int> read;
  read.reserve(array->size());
  // One entry at a time through the reading rule, so that its conversion and its fault are
  // the reader's own; the one holder serves every entry.
  Json::Value holder(Json::objectValue);
  Json::Value& slot = holder["entry"];
  for (const Json::Value& entry : *array) {
    slot = entry;
    int value = 0;
    if (!jsonread::readKey(holder, "entry", value, 0)) return false;
    read.push_back(value);
  }
  out.swap(read);
  return true;
}

}  // namespace BauCua
