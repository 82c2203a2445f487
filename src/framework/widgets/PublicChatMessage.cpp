/*
 * Builds the JSON of a public chat message and hands it to the native helper. The builders are
 * separate from the senders, so a message can be made without being sent.
 */
#include "framework/widgets/PublicChatMessage.h"

#include <json/json.h>

#include "core/JsonRead.h"
#include "core/NativeHelper.h"
#include "core/StringUtils.h"

namespace PublicChatMessage {

namespace {

// The id goes into the JSON as a string, unlike msgType and emotionId, which stay numbers.
std::string playerIdText(int64_t playerId) {
  return format("%ld", static_cast<long>(playerId));
}

}  // namespace

std::string emotionJson(int emotionId, int64_t playerId) {
  Json::Value message(Json::objectValue);
  message["msgType"] = 1;
  message["emotionId"] = emotionId;
  message["playerId"] = playerIdText(playerId);
  return jsonread::writeStyled(message);
}

std::string textJson(const std::string& text, int64_t playerId) {
  Json::Value message(Json::objectValue);
  message["msgType"] = 2;
  message["msg"] = text;
  message["playerId"] = playerIdText(playerId);
  return jsonread::writeStyled(message);
}

void sendEmotion(int emotionId, int64_t playerId) {
  // The temporary string lives until this call returns, so the pointer is good only during the
  // call.
  NativeHelper::sendPublicMessage(emotionJson(emotionId, playerId).c_str());
}

void sendText(const std::string& text, int64_t playerId) {
  NativeHelper::sendPublicMessage(textJson(text, playerId).c_str());
}

}  // namespace PublicChatMessage
