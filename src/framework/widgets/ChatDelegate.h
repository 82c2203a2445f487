#pragma once
// What the chat panel reports to its room.
class ChatDelegate {
 public:
  // The player picked emotion emotionId (0 to 53).
  virtual void onSelectEmotion(int emotionId) = 0;
  // The player sent a non-empty text.
  virtual void onFinishEditChatMessage(const char* text) = 0;

 protected:
  ~ChatDelegate() = default;  // the panel never owns its delegate
};
