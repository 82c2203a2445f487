#pragma once
// The one place that reads JSON values into records. Every record's Deserialize is a list
// of reads through jsonread::Reader, which applies the client's reading rule:
//  - a scalar takes its default only when its key is absent; a key present with JSON null
//    reads as 0, false or "" (jsoncpp's conversion of null);
//  - an array is read only when its key holds a non-null array, one new element per entry;
//  - a child record is created only when its key's value is not null.
// jsoncpp throws when a value cannot be converted (text where a number is read, a negative
// number in an unsigned field, an array where an object is read). The reader catches that:
// the read fails, the field keeps the value it had, and every later read of the same
// record and of the records it is part of assigns nothing, so a record holds what was
// read before the fault. ReadCheck tells the caller that such a fault happened.
// A record's Deserialize uses one Reader for all its keys (shared reading code takes the
// Reader as a parameter), so that a fault stops the rest of the record.
#include <json/json.h>

#include <cstdint>
#include <string>
#include <vector>

namespace jsonread {

// Parses a whole document, comments allowed. Returns false and leaves root untouched when
// the text is not JSON (also for null or empty text and for nesting deeper than 1000).
bool parse(const char* begin, const char* end, Json::Value& root);
bool parse(const std::string& text, Json::Value& root);
bool parse(const char* text, Json::Value& root);

// The styled writer's text of a value (indented, one member per line).
std::string writeStyled(const Json::Value& value);

// Number of read faults so far on this thread. Readers compare it with the count they
// started at, so a fault inside a child record also stops its parents.
uint64_t faultCount();
// Description of the last read fault on this thread ("" when none).
const std::string& lastFault();

// Notes whether any read fault happens between its construction and failed().
class ReadCheck {
 public:
  ReadCheck() : start_(faultCount()) {}
  bool failed() const { return faultCount() != start_; }

 private:
  uint64_t start_;
};

class Reader {
 public:
  // A value that is neither an object nor null is a fault at once (nothing can be read).
  explicit Reader(Json::Value& object);
  // The reader only ever reads its value; children get it non-const because
  // IJsonSerializable::Deserialize takes it so.
  explicit Reader(const Json::Value& object) : Reader(const_cast<Json::Value&>(object)) {}

  // False once a read of this record or of any record read meanwhile has failed.
  bool ok() const { return faultCount() == start_; }

  // Whether the key is present with a value other than null.
  bool has(const char* key) const;

  void read(const char* key, int32_t& field, int32_t fallback);
  void read(const char* key, int64_t& field, int64_t fallback);
  void read(const char* key, uint64_t& field, uint64_t fallback);
  void read(const char* key, bool& field, bool fallback);
  void read(const char* key, float& field, float fallback);
  void read(const char* key, std::string& field, const char* fallback);

  // The key's value when present (null included), else nullptr; a fault when this reader
  // has already failed.
  Json::Value* find(const char* key);

  // A child record: an existing child is deleted first; a new one is created and read
  // when the key's value is not null, otherwise the pointer is left null.
  template <class T>
  void readChild(const char* key, T*& child) {
    if (!ok()) return;
    delete child;
    child = nullptr;
    Json::Value* value = find(key);
    if (value == nullptr || value->isNull()) return;
    child = new T();  // owned by the caller before it reads, so a fault leaks nothing
    child->Deserialize(*value);
  }

  // Appends one new element per entry of the key's array, in array order; an absent,
  // null or non-array value leaves the list as it was.
  template <class T>
  void readArray(const char* key, std::vector<T*>& list) {
    if (!ok()) return;
    Json::Value* value = find(key);
    if (value == nullptr || !value->isArray()) return;
    for (Json::Value& element : *value) {
      if (!ok()) return;
      list.push_back(new T());
      list.back()->Deserialize(element);
    }
  }

 private:
  // Runs convert on the key's value (or assigns fallback when absent), catching jsoncpp.
  template <class T, class Convert>
  void readScalar(const char* key, T& field, T fallback, Convert convert);

  Json::Value& object_;
  uint64_t start_;
};

// One key read by the reading rule outside a record (a field of an event's JSON): false
// when its value has the wrong type, the field then keeps its value.
template <class T, class F>
bool readKey(Json::Value& object, const char* key, T& field, F fallback) {
  Reader reader(object);
  reader.read(key, field, fallback);
  return reader.ok();
}
inline bool readKey(Json::Value& object, const char* key, std::string& field) {
  return readKey(object, key, field, "");
}

// Deletes every element of an owned list and empties it.
template <class T>
void deleteAll(std::vector<T*>& list) {
  for (T* element : list) delete element;
  list.clear();
}

}  // namespace jsonread
