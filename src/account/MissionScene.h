#pragma once
// The missions: two tabs of tables, the premium-currency missions ("Nhận Zubo", shown
// first) and the chip missions ("Nhập Chip"), each row with the mission, its reward and
// either its state or a button that leads to where the mission is done. The list is the
// one GameBaseLayer holds; the screen asks for it when none is held or it is out of date.
#include <vector>

#include "account/AccountScreen.h"
#include "engine/Button.h"
#include "engine/TableView.h"

class MissionItem;

class MissionScene : public AccountScreen,
                     public engine::ui::TableViewDataSource,
                     public engine::ui::TableViewDelegate {
 public:
  static constexpr int Z_ORDER_SMS_DIALOG = 5;
  // Children of a cell, by tag.
  enum CellPart { CELL_NAME = 1, CELL_REWARD, CELL_ICON, CELL_EXECUTE, CELL_STATE };

  static engine::Scene* createScene(GAME_TYPE gameType);
  static MissionScene* create(GAME_TYPE gameType);
  const char* typeName() const override { return "MissionScene"; }

  void onReceivedMissionInfo(const char* text) override;
  int onCompleteMission(const char* text) override;
  void onSuccessActivateTel(const char* text) override;

  // ---- tables
  engine::Size cellSizeForTable(engine::ui::TableView* table) override;
  engine::ui::TableViewCell* tableCellAtIndex(engine::ui::TableView* table, ssize_t idx) override;
  ssize_t numberOfCellsInTableView(engine::ui::TableView* table) override;
  void tableCellTouched(engine::ui::TableView* table, engine::ui::TableViewCell* cell) override;

  // The execute button of a row: the action of the mission type it carries.
  void buttonExecuteClicked(int missionType);

  // ---- state, for tests
  engine::Sprite* getVipTab() const { return vipTab; }
  engine::Sprite* getChipTab() const { return chipTab; }
  engine::Node* getVipPanel() const { return vipPanel; }
  engine::Node* getChipPanel() const { return chipPanel; }
  engine::ui::TableView* getVipTable() const { return vipTable; }
  engine::ui::TableView* getChipTable() const { return chipTable; }

 protected:
  MissionScene();
  void createContent() override;
  bool hasFreshEntryData() const override;
  void showHeldEntryData() override;
  void onNodeClicked(engine::Node* node) override;

 private:
  engine::Node* createPanel(engine::ui::TableView*& table);
  void showPanel(bool premium);
  void reloadTables();
  // The missions a table shows (none while no list is held).
  std::vector<MissionItem*> missionsOf(const engine::ui::TableView* table) const;
  engine::ui::TableViewCell* createCell();
  void fillCell(engine::ui::TableViewCell* cell, const MissionItem& mission);

  engine::Sprite* vipTab = nullptr;
  engine::Sprite* chipTab = nullptr;
  engine::Node* vipPanel = nullptr;
  engine::Node* chipPanel = nullptr;
  engine::ui::TableView* vipTable = nullptr;
  engine::ui::TableView* chipTable = nullptr;
  engine::Size cellSize;
};
