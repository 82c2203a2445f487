#pragma once
// The top-up shop: up to three tabs, one per way to buy that the held catalogue offers
// (prepaid cards typed in by the player, SMS packages sent through the phone, packages of
// the phone's app store). The catalogue is the base screen's; the shop reads it each time it
// needs it and keeps no pointer into it. Purchases are settled by the server or the store.
//
// Sources: ShoppingScene.cpp (frame, tabs, events, touches), ShoppingPrepaidPanel.cpp,
// ShoppingSmsPanel.cpp, ShoppingInAppPanel.cpp (the three panels).
#include <vector>

#include "account/AccountScreen.h"
#include "engine/EditBox.h"
#include "engine/PageView.h"
#include "engine/TableView.h"

namespace engine {
namespace ui {
class Button;
}
}  // namespace engine

class ShoppingScene : public AccountScreen,
                      public engine::ui::TableViewDataSource,
                      public engine::ui::EditBoxDelegate {
 public:
  static engine::Scene* createScene(GAME_TYPE gameType);
  static ShoppingScene* create(GAME_TYPE gameType);
  const char* typeName() const override { return "ShoppingScene"; }

  // ---- events
  void onReceivedShoppingInfo(const char* text) override;
  void onSuccessShopping(const char* text) override;
  void onFailShopping(const char* text) override;
  void onSuccessGetInAppInfo(const char* text) override;

  // ---- tabs and buttons
  void reloadAllTab(bool byUser);
  void buttonPreviousClicked();
  void buttonNextClicked();
  void buttonSubmitCardClicked();
  void buttonSMSClicked(engine::Node* picture);
  void touchInAppEvent(engine::Ref* sender, engine::ui::TouchEventType type);

  // ---- table views and edit boxes
  engine::Size cellSizeForTable(engine::ui::TableView* table) override;
  engine::ui::TableViewCell* tableCellAtIndex(engine::ui::TableView* table, ssize_t idx) override;
  ssize_t numberOfCellsInTableView(engine::ui::TableView* table) override;
  void editBoxEditingDidBegin(engine::ui::EditBox* box) override;
  void editBoxEditingDidEnd(engine::ui::EditBox* box) override;
  void editBoxTextChanged(engine::ui::EditBox* box, const std::string& text) override;
  void editBoxReturn(engine::ui::EditBox* box) override;

  // ---- state, for tests
  engine::Sprite* getPrepaidCardTab() const { return prepaidCardTab; }
  engine::Sprite* getSmsTab() const { return smsTab; }
  engine::Sprite* getInAppTab() const { return inAppTab; }
  engine::Node* getPrepaidCardPanel() const { return prepaidCardPanel; }
  engine::Node* getSmsPanel() const { return smsPanel; }
  engine::Node* getInAppPanel() const { return inAppPanel; }
  bool isInAppPriceAsked() const { return inAppPriceAsked; }
  engine::ui::TableView* getPrepaidTable() const { return prepaidTable; }
  engine::ui::TableView* getSmsTable() const { return smsTable; }
  engine::Label* getSaleOffColumnLabel() const { return saleOffColumn; }
  engine::ui::PageView* getProviderPages() const { return providerPages; }
  engine::Sprite* getPreviousArrow() const { return previousArrow; }
  engine::Sprite* getNextArrow() const { return nextArrow; }
  engine::ui::EditBox* getSerialBox() const { return serialBox; }
  engine::ui::EditBox* getCodeBox() const { return codeBox; }
  engine::Sprite* getSubmitButton() const { return submitButton; }
  const std::vector<engine::Sprite*>& getSmsPictures() const { return smsPictures; }
  const std::vector<engine::ui::Button*>& getInAppButtons() const { return inAppButtons; }

 protected:
  ShoppingScene();
  void resetState() override;
  void createContent() override;
  bool hasFreshEntryData() const override;
  void showHeldEntryData() override { reloadAllTab(false); }
  void onNodeClicked(engine::Node* node) override;
  void onTabShown(engine::Sprite* tab) override;

 private:
  void createPrepaidCardGUI();
  void createSmsGUI();
  void reloadDataForPrepaidCardGUI();
  void reloadDataForSMSGUI();
  void reloadDataForInAppGUI();
  void showPrepaidCardInput(bool shown);
  engine::ui::TableViewCell* prepaidCell(engine::ui::TableView* table, ssize_t idx);
  engine::ui::TableViewCell* smsCell(engine::ui::TableView* table, ssize_t idx);
  void showProviderPage(int index);

  engine::Sprite* prepaidCardTab = nullptr;
  engine::Sprite* smsTab = nullptr;
  engine::Sprite* inAppTab = nullptr;
  engine::Node* prepaidCardPanel = nullptr;
  engine::Node* smsPanel = nullptr;
  engine::Node* inAppPanel = nullptr;
  bool inAppPriceAsked = false;
  bool inAppGridBuilt = false;  // the store's prices have come and the grid is shown

  // prepaid cards
  engine::ui::Scale9Sprite* prepaidBackground = nullptr;
  engine::ui::Scale9Sprite* packageArea = nullptr;
  engine::Label* saleOffColumn = nullptr;
  engine::ui::TableView* prepaidTable = nullptr;
  engine::ui::PageView* providerPages = nullptr;
  engine::Sprite* previousArrow = nullptr;
  engine::Sprite* nextArrow = nullptr;
  engine::ui::EditBox* serialBox = nullptr;
  engine::ui::EditBox* codeBox = nullptr;
  engine::Sprite* submitButton = nullptr;
  engine::Size prepaidCellSize;

  // SMS
  engine::ui::Scale9Sprite* smsLeftArea = nullptr;
  engine::ui::Scale9Sprite* smsRightArea = nullptr;
  engine::ui::TableView* smsTable = nullptr;
  engine::Label* smsHeading = nullptr;
  std::vector<engine::Sprite*> smsPictures;
  engine::Size smsCellSize;

  // in-app
  std::vector<engine::ui::Button*> inAppButtons;
};
