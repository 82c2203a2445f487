#pragma once
// A text the game server pushes to the screen (game event 200).
#include <string>

#include "core/IJsonSerializable.h"

class PushInfo : public IJsonSerializable {
 public:
  PushInfo() = default;
  void Deserialize(Json::Value& in) override;

  const std::string& getMessageId() const { return messageId; }
  const std::string& getTitle() const { return title; }
  const std::string& getBody() const { return body; }
  const std::string& getData() const { return data; }

 private:
  std::string messageId;
  std::string title;
  std::string body;
  std::string data;
};
