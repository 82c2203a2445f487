#pragma once
// The header of a card room: the back button (exit registration) and the chat button at the
// top corners, the table and money icons with the room's name and its configuration's name,
// and the chat panel the chat button opens.
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "games/cards/RoomJoin.h"

class ChatDelegate;

namespace cards {

class RoomHeader {
 public:
  static constexpr int Z_BUTTONS = 2;

  // Where the table icon goes: below the back button, or (a room that wants it so) right of
  // it on a screen at least 1.6 times as wide as high.
  enum class TableIconPlace { BELOW_BACK_BUTTON, BESIDE_BACK_BUTTON_WHEN_WIDE };

  // Builds the header from the join values (defaults when the join did not read).
  void build(engine::Node* room, const RoomJoin& join,
             TableIconPlace place = TableIconPlace::BELOW_BACK_BUTTON);
  // The chat panel, hidden, reporting to delegate.
  void createChatPanel(engine::Node* room, ChatDelegate* delegate, int zOrder);
  // The chat button: select sound, the panel shows.
  void openChat();
  // "exit_btn_select.png" while the player is registered to leave, "exit_btn.png" otherwise.
  void showExitRegistered(bool registered);

  engine::Sprite* getBackButton() const { return backButton; }
  engine::Sprite* getChatButton() const { return chatButton; }
  engine::Node* getChatPanel() const { return chatPanel; }

 private:
  engine::Sprite* backButton = nullptr;  // children of the room
  engine::Sprite* chatButton = nullptr;
  engine::Node* chatPanel = nullptr;
};

}  // namespace cards
