#pragma once
// The mail box: the player's inbox as a table of messages with their read state and date.
// Opening a message marks it read (on the server too) and pushes its detail screen; the
// list is asked for once per list screen, so coming back from a message keeps it.
#include <memory>
#include <vector>

#include "account/AccountScreen.h"
#include "engine/TableView.h"
#include "model/Message.h"

class MessageBoxScene : public AccountScreen,
                        public engine::ui::TableViewDataSource,
                        public engine::ui::TableViewDelegate {
 public:
  // Tags of a cell's parts, so that a reused cell is refilled in place.
  enum CellTag { TAG_ICON = 1, TAG_TITLE = 2, TAG_TYPE_NAME = 3, TAG_READ_STATE = 4, TAG_DATE = 5 };

  static engine::Scene* createScene(GAME_TYPE gameType);
  static MessageBoxScene* create(GAME_TYPE gameType);
  const char* typeName() const override { return "MessageBoxScene"; }

  void onReceivedMessageBoxInfo(const char* text) override;
  // True when no message of the list is unread (an empty list too).
  bool isReadAllMessage() const;
  // What a tap on the cell of message i does.
  void openMessage(size_t index);

  engine::Size cellSizeForTable(engine::ui::TableView* table) override;
  engine::ui::TableViewCell* tableCellAtIndex(engine::ui::TableView* table, ssize_t idx) override;
  ssize_t numberOfCellsInTableView(engine::ui::TableView* table) override;
  void tableCellTouched(engine::ui::TableView* table, engine::ui::TableViewCell* cell) override;

  // ---- state, for tests
  size_t getMessageCount() const { return messages.size(); }
  const Message* getMessage(size_t index) const {
    return index < messages.size() ? messages[index].get() : nullptr;
  }
  engine::ui::TableView* getTable() const { return table; }

 protected:
  MessageBoxScene();
  void createContent() override;

 private:
  std::vector<std::unique_ptr<Message>> messages;
  engine::ui::TableView* table = nullptr;
  engine::Size cellSize;
};
