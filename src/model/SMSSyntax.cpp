/*
 * Reads an SMS command template from JSON, a missing text becoming an empty string.
 */
#include "model/SMSSyntax.h"

#include "core/JsonRead.h"

void SMSSyntax::Deserialize(Json::Value& in) {
  jsonread::Reader reader(in);
  reader.read("number", number, "");
  reader.read("command", command, "");
  reader.read("providerImage", providerImage, "");
}
