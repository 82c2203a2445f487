#pragma once
// One SMS command template: the text to send and where to send it.
#include <string>

#include "core/IJsonSerializable.h"

class SMSSyntax : public IJsonSerializable {
 public:
  SMSSyntax() = default;
  void Deserialize(Json::Value& in) override;

  const std::string& getNumber() const { return number; }
  const std::string& getCommand() const { return command; }
  const std::string& getProviderImage() const { return providerImage; }

 private:
  std::string number;
  std::string command;
  std::string providerImage;
};
