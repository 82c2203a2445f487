/*
 * Unpacks an API reply into an error code, an error key and a payload. Deserialize keeps the
 * payload in two forms, as a JSON value and as styled text. The maintenance and update methods
 * look their keys up in the stored value on each call, and fall back to false, a fixed text or an
 * empty string.
 */
#include "model/ResponseData.h"

#include "core/GlobalConstant.h"
#include "core/JsonRead.h"
#include "engine/Log.h"

namespace {

const char* const kMaintenanceText = "Hệ thống đang bảo trì. Xin bạn vui lòng hãy quay lại sau ít phút.";

// A text of the data object, "" when the data is not an object or the key holds no text.
std::string dataText(const Json::Value& data, const char* key) {
  if (!data.isObject()) return "";
  jsonread::Reader reader(data);
  std::string text;
  reader.read(key, text, "");
  return reader.ok() ? text : "";
}

}  // namespace

ResponseData::~ResponseData() {
  engine::log("ResponseData::~ResponseData");
}

void ResponseData::Deserialize(Json::Value& in) {
  jsonread::Reader reader(in);
  reader.read("error", errorCode, 0);
  reader.read("message", errorMessage, "");
  // When the code or the message cannot be read, the previous payload stays in both forms.
  if (!reader.ok()) return;
  Json::Value* value = reader.find("data");
  // Copied, so the payload outlives the parsed reply. Without the key it becomes JSON null, which
  // the isObject tests below turn away.
  data = value ? *value : Json::Value();
  dataContent = jsonread::writeStyled(data);
}

std::string ResponseData::getDisplayErrorMessage() const {
  return GlobalConstant::getDisplayErrorMessage(errorMessage.c_str());
}

bool ResponseData::isMaintainance() const {
  if (!data.isObject()) return false;
  jsonread::Reader reader(data);
  bool maintain = false;
  reader.read("isMaintain", maintain, false);
  return reader.ok() && maintain;
}

std::string ResponseData::getMaintainanceMessage() const {
  std::string text = dataText(data, "message");
  // An empty message is treated like a missing one.
  return text.empty() ? kMaintenanceText : text;
}

std::string ResponseData::getForceUpdateAppLink() const {
  return dataText(data, "download");
}
