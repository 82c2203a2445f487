#pragma once
// The public chat messages a room sends for its chat panel: an emotion (type 1) or a text
// (type 2), with the local player's id as decimal text, as styled JSON through the Java
// part.
#include <cstdint>
#include <string>

namespace PublicChatMessage {

std::string emotionJson(int emotionId, int64_t playerId);
std::string textJson(const std::string& text, int64_t playerId);
void sendEmotion(int emotionId, int64_t playerId);
void sendText(const std::string& text, int64_t playerId);

}  // namespace PublicChatMessage
