#pragma once
// Pushed over the cash-out screen once the player has chosen a card or goods: the prices of
// the chosen group, a summary of the account and the reward, the one-time password box and
// the cash-out command. The server's confirmation opens the success popup.
#include "account/AccountScreen.h"
#include "account/CashOutChoice.h"
#include "engine/EditBox.h"
#include "engine/TableView.h"

class CashOutConfirmScene : public AccountScreen,
                            public engine::ui::TableViewDataSource,
                            public engine::ui::TableViewDelegate,
                            public engine::ui::EditBoxDelegate {
 public:
  static constexpr int Z_ORDER_SUCCESS = 10;

  // Exactly one of the groups is given; the choice is copied out of it. Null, with a logged
  // refusal, when the group or an index is missing.
  static engine::Scene* createScene(GAME_TYPE gameType, const CashOutCard* cardGroup,
                                    const CashOutGood* goodGroup, int providerIndex, int itemIndex);
  static CashOutConfirmScene* create(GAME_TYPE gameType, const CashOutCard* cardGroup,
                                     const CashOutGood* goodGroup, int providerIndex, int itemIndex);
  const char* typeName() const override { return "CashOutConfirmScene"; }

  void onSuccessCashOut(const char* text) override;

  void buttonRegisterOtpClicked();
  void buttonCancelClicked();
  void buttonSubmitClicked();

  engine::Size cellSizeForTable(engine::ui::TableView* table) override;
  engine::ui::TableViewCell* tableCellAtIndex(engine::ui::TableView* table, ssize_t idx) override;
  ssize_t numberOfCellsInTableView(engine::ui::TableView* table) override;
  void tableCellTouched(engine::ui::TableView*, engine::ui::TableViewCell*) override {}
  void editBoxEditingDidBegin(engine::ui::EditBox* box) override;
  void editBoxEditingDidEnd(engine::ui::EditBox* box) override;
  void editBoxTextChanged(engine::ui::EditBox* box, const std::string& text) override;
  void editBoxReturn(engine::ui::EditBox* box) override;

  // ---- state, for tests
  const CashOutChoice& getChoice() const { return choice; }
  engine::ui::TableView* getPriceTable() const { return priceTable; }
  engine::ui::EditBox* getOtpBox() const { return otpBox; }
  engine::Label* getNoteLabel() const { return noteLabel; }
  engine::Sprite* getOtpButton() const { return otpButton; }
  engine::Sprite* getCancelButton() const { return cancelButton; }
  engine::Sprite* getSubmitButton() const { return submitButton; }
  engine::ui::Scale9Sprite* getSummaryBox() const { return summaryBox; }

 protected:
  explicit CashOutConfirmScene(const CashOutChoice& chosen);
  void createContent() override;
  void onNodeClicked(engine::Node* node) override;

 private:
  void createPriceTable();
  void createSummary();
  void createBottomButtons();
  static bool isPhoneActivated();

  CashOutChoice choice;
  engine::ui::Scale9Sprite* panel = nullptr;
  engine::ui::Scale9Sprite* summaryBox = nullptr;
  engine::ui::TableView* priceTable = nullptr;
  engine::Size rowSize;
  engine::ui::EditBox* otpBox = nullptr;
  engine::Label* noteLabel = nullptr;
  engine::Sprite* otpButton = nullptr;
  engine::Sprite* cancelButton = nullptr;
  engine::Sprite* submitButton = nullptr;
};
