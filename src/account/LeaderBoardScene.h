#pragma once
// The leaderboard: three rankings the server sends on every entry (the richest in Zubo, the
// richest in chips, the latest cash-outs), each a table on its own panel with a tab in the
// header for every ranking the reply carries.
#include <memory>

#include "account/AccountScreen.h"
#include "engine/TableView.h"
#include "model/LeaderBoard.h"

class LeaderBoardScene : public AccountScreen,
                         public engine::ui::TableViewDataSource,
                         public engine::ui::TableViewDelegate {
 public:
  enum Board { ZUBO = 0, CHIP = 1, CASH_OUT = 2, BOARD_COUNT = 3 };
  // Tags of a row's parts, so that a reused cell is refilled in place.
  enum CellTag {
    TAG_RANK_ICON = 1,
    TAG_RANK_NUMBER = 2,  // inside the rank icon
    TAG_AVATAR = 3,       // the clipping node; the avatar picture inside it has tag 3 too
    TAG_NAME = 4,
    TAG_LEVEL = 5,
    TAG_AMOUNT = 6,
    TAG_BORDER = 7,
    // cash-out rows
    TAG_ITEM = 7,
    TAG_TIME = 8,
  };

  static engine::Scene* createScene(GAME_TYPE gameType);
  static LeaderBoardScene* create(GAME_TYPE gameType);
  const char* typeName() const override { return "LeaderBoardScene"; }

  void onReceivedLeaderBoardInfo(const char* text) override;

  engine::Size cellSizeForTable(engine::ui::TableView* table) override;
  engine::ui::TableViewCell* tableCellAtIndex(engine::ui::TableView* table, ssize_t idx) override;
  ssize_t numberOfCellsInTableView(engine::ui::TableView* table) override;
  void tableCellTouched(engine::ui::TableView*, engine::ui::TableViewCell*) override {}

  // ---- state, for tests
  const LeaderBoard* getBoard(Board board) const { return boards[board].get(); }
  engine::Node* getPanel(Board board) const { return panels[board]; }
  engine::ui::TableView* getTable(Board board) const { return tables[board]; }
  // Null until the reply carries the ranking.
  engine::Sprite* getTab(Board board) const { return boardTabs[board]; }

 protected:
  LeaderBoardScene();
  void resetState() override;
  void createContent() override;
  void onTabShown(engine::Sprite* tab) override;

 private:
  void createTableGUI();
  void createTableChipGUI();
  void createTableCashOutGUI();
  engine::Node* createPanel(Board board, const char* const headings[3], const float headingX[3],
                            bool visible);
  Board boardOf(const engine::ui::TableView* table) const;
  void fillRankRow(engine::ui::TableViewCell* cell, Board board, size_t row, const LeaderBoardItem& item);
  void fillCashOutRow(engine::ui::TableViewCell* cell, const LeaderBoardItem& item);

  std::unique_ptr<LeaderBoard> boards[BOARD_COUNT];
  engine::Node* panels[BOARD_COUNT] = {};
  engine::ui::TableView* tables[BOARD_COUNT] = {};
  engine::Sprite* boardTabs[BOARD_COUNT] = {};
  engine::Size rowSize;
};
