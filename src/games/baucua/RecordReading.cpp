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
  for (const Json::Value& entry : *array) {
    // One entry through the reading rule, so that its conversion and its fault are the
    // reader's own.
    Json::Value holder(Json::objectValue);
    holder["entry"] = entry;
    int value = 0;
    if (!jsonread::readKey(holder, "entry", value, 0)) return false;
    read.push_back(value);
  }
  out.swap(read);
  return true;
}

}  // namespace BauCua
