/*
 * Holds one inbox message as plain values: Deserialize fills them and the getters hand them out.
 * Only the read mark has a setter, and setting it changes this object alone.
 */
#pragma once
// One message of the player's inbox.
#include <cstdint>
#include <string>

#include "core/IJsonSerializable.h"

class Message : public IJsonSerializable {
 public:
  Message() = default;
  void Deserialize(Json::Value& in) override;

  const std::string& getId() const { return id; }
  const std::string& getTitle() const { return title; }
  int getType() const { return msgType; }
  const std::string& getTypeName() const { return typeName; }
  int getContentType() const { return contentType; }  // 0 text, 1 HTML, 2 a link to open
  const std::string& getContent() const { return content; }
  bool isRead() const { return read; }
  void setIsRead(bool value) { read = value; }
  uint64_t getAvailableTime() const { return availableTime; }
  uint64_t getExpireTime() const { return expireTime; }
  uint64_t getCreateTime() const { return createTime; }  // milliseconds since 1970-01-01 UTC

 private:
  std::string id;
  std::string title;
  int msgType = -1;
  std::string typeName;
  // -1 is none of the known content types, so a message that was never filled is not taken for
  // text.
  int contentType = -1;
  std::string content;
  bool read = false;
  // The times are unsigned: subtracting a later one from an earlier one wraps to a huge number, so
  // compare them instead.
  uint64_t availableTime = 0;
  uint64_t expireTime = 0;
  uint64_t createTime = 0;
};
