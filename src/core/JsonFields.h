#pragma once
// Reading one key of a JSON object the way every record of the client reads it: the
// default only when the key is absent, JSON null as ""/false/0, and a value of the
// wrong kind as a failed read (false), never an exception.
#include <json/json.h>

#include <string>

namespace jsonfields {

bool readText(const Json::Value& object, const char* key, std::string& out, const char* fallback = "");
bool readBool(const Json::Value& object, const char* key, bool& out, bool fallback = false);
bool readInt(const Json::Value& object, const char* key, int& out, int fallback = 0);

// Parses a whole document; false (and root untouched) when the text is not JSON.
bool parseDocument(const std::string& text, Json::Value& root);

}  // namespace jsonfields
