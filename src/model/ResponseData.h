#pragma once
// The envelope of every API reply: an error code, an error key and the payload.
#include <string>

#include "core/IJsonSerializable.h"

class ResponseData : public IJsonSerializable {
 public:
  ResponseData() = default;
  ~ResponseData() override;
  void Deserialize(Json::Value& in) override;

  bool isSuccess() const { return errorCode == 0; }
  int getErrorCode() const { return errorCode; }
  const std::string& getErrorMessage() const { return errorMessage; }  // an error key
  std::string getDisplayErrorMessage() const;
  const std::string& getDataContent() const { return dataContent; }  // styled text of "data"

  bool isNeedForceUpdate() const { return errorMessage == "game_out_date"; }
  // The data object's "isMaintain"; false when the data is not an object.
  bool isMaintainance() const;
  // The data object's "message", or the fixed maintenance text when there is none.
  std::string getMaintainanceMessage() const;
  // The data object's "download" store link, "" when there is none.
  std::string getForceUpdateAppLink() const;

 private:
  int errorCode = 0;
  std::string errorMessage;
  std::string dataContent = "null\n";
  Json::Value data;
};
